#pragma once
// One item category of a dress-up stage: its row of the stage sheet, its
// thumbnails, and what a choice does to the girl (park the layers it replaces,
// move the target layer, swap its image, play an effect).

#include "game/app/ItemPattern.h"
#include "game/dressup/PagerButtons.h"
#include "game/dressup/ThumbnailSet.h"

#include <engine/Sprite.h>

#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace game {

// How the thumbnails of an open category are presented.
enum class Presentation {
    Box,    // all thumbnails at fixed points in a fixed box; the category bar stays
    List,   // all thumbnails at fixed points on the item panel
    Pager,  // one page of thumbnails at the page points, with next and previous buttons
};

// When a category's effect plays relative to the choice.
enum class EffectTiming { None, BeforeMove, AfterSwap };

struct PagerDef {
    int pages = 1;
    int itemsPerPage = 1;                      // page k shows items (k-1)*n+1 .. k*n that exist
    std::span<const engine::Vec2> pagePoints;  // the same on every page, in item order
    std::span<const engine::Vec2> openPoints;  // opening places items 1, 2 ... here
};

// One category row of a stage sheet. Layers are named by their index in the stage's layer table.
struct CategoryDef {
    Presentation mode = Presentation::Box;
    ItemPattern thumbnails;                      // thumbnail images, in creation order
    float thumbnailScale = 0.0f;                 // uniform scale after creation; 0: keep the factors
    std::span<const engine::Vec2> points{};      // box and list: thumbnail i at points[i]
    PagerDef pager{};                            // pager only
    int target = 0;                              // the layer that shows the chosen item
    std::string_view appliedPattern{};           // image applied, numbered as the thumbnails; empty: the thumbnail's own
    std::span<const char* const> appliedImages{};  // image applied per item, when no pattern fits
    std::optional<engine::Vec2> layerPoint{};    // where a choice moves the target layer; none: it stays
    std::span<const engine::Vec2> itemLayerPoints{};  // per item, instead of layerPoint
    std::span<const int> parks{};                // layers a choice parks first
    EffectTiming effect = EffectTiming::None;
};

class DressupCategory {
public:
    using EffectFn = std::function<void(int item)>;

    explicit DressupCategory(const CategoryDef& def) : def_(&def) {}

    // The create operation: thumbnails made and parked; `layers` is the stage's layer table.
    void create(engine::Node& layer, std::span<engine::Sprite* const> layers, const WindowFactors& f);
    // The hide operation: every thumbnail parked.
    void hide();
    // Box and list: every thumbnail at its point.
    void place();
    // Pager opening: the first items at the opening points.
    void placeOpening();
    // The page display for page k: thumbnails parked, page k's placed, pager buttons set.
    void showPage(int k, PagerButtons& buttons);
    // Tests every thumbnail in order and applies each one the touch lies on.
    void touch(engine::Vec2 point);
    // Applies item i as a thumbnail hit does.
    void apply(int item);
    // The stage's effect, played where the row's timing says.
    void setEffect(EffectFn effect) { effect_ = std::move(effect); }

    const CategoryDef& def() const { return *def_; }
    ThumbnailSet& thumbnails() { return thumbnails_; }
    engine::Sprite* target() const { return target_; }

private:
    std::string appliedImage(int item) const;
    std::optional<engine::Vec2> layerPoint(int item) const;

    const CategoryDef* def_;
    ThumbnailSet thumbnails_;
    WindowFactors factors_;
    engine::Sprite* target_ = nullptr;
    std::vector<engine::Sprite*> parked_;
    EffectFn effect_;
};

}  // namespace game
