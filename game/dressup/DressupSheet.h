#pragma once
// The row types of a dress-up stage's sheet (`<Stage>Sheet.h`): the girl's layers
// and the panel sprites in creation order, the category bar, the panel and pager
// buttons, and one row per category with its presentation, thumbnails, target
// layer and points. Constexpr data only, on the engine's geometry alone, so the
// game, the asset generator and the tests all read the same sheet.
//
// Rows name sprites by their index in the stage's layer table, which is the
// stage's own `Layer` enum.

#include "game/app/ItemPattern.h"
#include "game/app/StageSheet.h"

#include <engine/Geometry.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace game {

inline constexpr int kNoLayer = -1;

// One sprite of the stage's layer table (character layers, box, panel, close and pager buttons).
struct LayerDef {
    int layer = kNoLayer;            // the stage's Layer enum value; tableInOrder() checks it
    const char* image = "";
    engine::Vec2 point = kParked;    // kParked: appears with the first choice
    int zOrder = 0;
    float rotation = 0.0f;
};

// One button of the category bar: the show operation of its category runs on a tap.
struct CategoryButtonDef {
    const char* image = "";
    engine::Vec2 point;  // where `showMenu` puts the button
};

// How the thumbnails of an open category are presented.
enum class Presentation {
    Box,    // all thumbnails at fixed points in a fixed box; the category bar stays
    List,   // the bar parked, the panel and close button shown, all thumbnails at their points
    Pager,  // the bar parked, the panel shown, one page of thumbnails with next and previous buttons
};

// When a category's effect plays relative to the choice.
enum class EffectTiming { None, BeforeMove, AfterSwap };

struct PagerDef {
    int pages = 1;
    int itemsPerPage = 1;                      // page k shows items (k-1)*n+1 .. k*n that exist
    std::span<const engine::Vec2> pagePoints;  // the same on every page, in item order
    std::span<const engine::Vec2> openPoints;  // opening places items 1, 2 ... here
    int buttons = 0;                           // which pager button pair turns its pages
    int counter = 0;                           // which page counter it reads (one shared, or one each)
    bool logsPage = false;                     // the page display logs "nextvalue : %d" first
};

// One category row. Layers are named by their index in the stage's layer table.
struct CategoryDef {
    Presentation mode = Presentation::Box;
    ItemPattern thumbnails;                           // thumbnail images, in creation order
    float thumbnailScale = 0.0f;                      // uniform scale after creation; 0: keep the factors
    std::span<const float> itemThumbnailScales{};     // per item instead (0: keep the factors)
    std::span<const engine::Vec2> points{};           // box and list: thumbnail i at points[i]
    PagerDef pager{};                                 // pager only
    int target = 0;                                   // the layer that shows the chosen item
    std::string_view appliedPattern{};                // image applied, numbered as the thumbnails; empty: the thumbnail's own
    std::span<const char* const> appliedImages{};     // image applied per item, when no pattern fits
    std::optional<engine::Vec2> layerPoint{};         // where a choice moves the target layer; none: it stays
    std::span<const engine::Vec2> itemLayerPoints{};  // per item, instead of layerPoint
    std::span<const int> parks{};                     // layers a choice parks first
    EffectTiming effect = EffectTiming::None;
};

// The item panel and its close button (panel presentations), as rows of the layer table.
struct PanelDef {
    int panel = kNoLayer;
    int close = kNoLayer;
    engine::Vec2 panelPoint{};
    engine::Vec2 closePoint{};
};

// A pair of next-page and previous-page buttons, as rows of the layer table.
struct PagerButtonsDef {
    int next = kNoLayer;
    int previous = kNoLayer;
    engine::Vec2 nextPoint{};
    engine::Vec2 previousPoint{};
};

// How a stage family steps its page counters. "Previous" always wraps from page 1 to the last.
struct PagingRules {
    bool nextWraps = true;     // next on the last page goes to page 1 (else it stays)
    bool resetOnOpen = false;  // opening a category sets its counter to 1
    bool zeroOnClose = false;  // closing sets every counter to 0
};

// Everything the wardrobe of one stage needs to present its categories.
struct WardrobeDef {
    std::span<const CategoryDef> categories{};
    std::span<const CategoryButtonDef> buttons{};   // the category bar, in category order
    PanelDef panel{};                               // panel presentations
    std::span<const PagerButtonsDef> pagerButtons{};
    int counters = 0;                               // page counters, all 1 at set-up
    PagingRules paging{};
    bool menuParksPanel = false;                    // hideMenu parks the item panel too
    bool closeKeepsPanel = false;                   // closing leaves the item panel where it is
    bool pagePlacesPanel = false;                   // every page display places the item panel
    std::span<const int> closeOrder{};              // the categories closing hides, in order; empty: all
};

// A whole dress-up stage, as the one dress-up stage class builds and plays it.
struct DressupStageDef {
    const char* name = "";                 // the layer's class name, also its screen name
    const char* background = "";
    const TopBarDef* topBar = nullptr;
    std::span<const LayerDef> layers{};    // the girl's layers, then box or panel and buttons
    const WardrobeDef* wardrobe = nullptr;
    // The promotion's more button is hidden before the screen name is sent (else it is left alone).
    bool hidesMoreButton = false;
    // Touch began tests the close button before the pager buttons (else after them).
    bool closeBeforePagers = false;
    std::span<const int> touchOrder{};     // thumbnail tests by category; empty: creation order
};

}  // namespace game
