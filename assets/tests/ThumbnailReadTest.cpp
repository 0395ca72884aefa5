// Every dress-up thumbnail, measured as it is drawn on screen when its category opens (its
// picture times its scale), reads at a glance: at least about a 28 x 28 patch of picture and
// 44 points on its longer side. A small item may instead sit on a tile of the box or panel
// picture drawn at its point (a face, a disc): an outlined patch found by filling the panel
// picture from the thumbnail's point up to the tile's dark outline.
#include "TestSupport.h"

#include "game/dressup/BabySitterFacial_2Sheet.h"
#include "game/dressup/FunMakeup_3Sheet.h"
#include "game/dressup/LastMinute_2Sheet.h"
#include "game/dressup/MakeOver_2Sheet.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace assettest;

constexpr double kMinArea = 800;  // square points
constexpr double kMinLongerSide = 44;
constexpr double kMaxTileSide = 360;  // a fill that spreads further than this is the panel itself

struct Stage {
    const char* name;
    const game::WardrobeDef& wardrobe;
    const char* backdrop;  // the box or panel picture the thumbnails lie on
    engine::Vec2 backdropPoint;
};

const Stage kStages[] = {
    {"MakeOver", game::MakeOver_2Sheet::kWardrobe, game::MakeOver_2Sheet::kLayers[game::MakeOver_2Sheet::kBox].image,
     game::MakeOver_2Sheet::kLayers[game::MakeOver_2Sheet::kBox].point},
    {"LastMinute", game::LastMinute_2Sheet::kWardrobe, game::LastMinute_2Sheet::kLayers[game::LastMinute_2Sheet::kPanel].image,
     game::LastMinute_2Sheet::kPanelDef.panelPoint},
    {"BabySitter", game::BabySitterFacial_2Sheet::kWardrobe,
     game::BabySitterFacial_2Sheet::kLayers[game::BabySitterFacial_2Sheet::kPanel].image, game::BabySitterFacial_2Sheet::kPanelPoint},
    {"FunMakeup", game::FunMakeup_3Sheet::kWardrobe, game::FunMakeup_3Sheet::kLayers[game::FunMakeup_3Sheet::kPanel].image,
     game::FunMakeup_3Sheet::kPanelPoint},
};

struct Shown {
    double area = 0;        // square points of picture
    double longerSide = 0;  // points
    bool reads() const { return area >= kMinArea && longerSide >= kMinLongerSide; }
};

// The drawn part of a picture (alpha over a quarter) shown at `scale`.
Shown measurePicture(const Image& picture, double scale)
{
    long count = 0;
    int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.alpha(x, y) > 64) {
                ++count;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (count == 0) return {};
    return {count * scale * scale, std::max(right - left + 1, bottom - top + 1) * scale};
}

// The tile under a design point: the opaque, not dark pixels of the backdrop reached from the
// point without crossing its outline. None when the point is on the outline or the fill runs
// out over the backdrop.
Shown measureTile(const Image& backdrop, engine::Vec2 backdropPoint, engine::Vec2 at)
{
    const int w = backdrop.width(), h = backdrop.height();
    auto open = [&](int x, int y) { return backdrop.alpha(x, y) > 200 && backdrop.luminance(x, y) > 110; };
    const int sx = static_cast<int>(std::lround(at.x - backdropPoint.x + w / 2.0));
    const int sy = static_cast<int>(std::lround(backdropPoint.y - at.y + h / 2.0));
    if (!open(sx, sy)) return {};
    std::vector<char> seen(static_cast<size_t>(w) * h, 0);
    std::vector<std::pair<int, int>> stack{{sx, sy}};
    seen[static_cast<size_t>(sy) * w + sx] = 1;
    long count = 0;
    int left = sx, right = sx, top = sy, bottom = sy;
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        ++count;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        if (right - left > kMaxTileSide || bottom - top > kMaxTileSide) return {};
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[static_cast<size_t>(ny) * w + nx] || !open(nx, ny)) continue;
            seen[static_cast<size_t>(ny) * w + nx] = 1;
            stack.push_back({nx, ny});
        }
    }
    return {static_cast<double>(count), static_cast<double>(std::max(right - left + 1, bottom - top + 1))};
}

double scaleOf(const game::CategoryDef& row, int i)
{
    if (!row.itemThumbnailScales.empty() && row.itemThumbnailScales[static_cast<size_t>(i)] != 0)
        return row.itemThumbnailScales[static_cast<size_t>(i)];
    return row.thumbnailScale == 0 ? 1.0 : row.thumbnailScale;
}

// Where thumbnail i stands while its category (or its page) is open; none if it is never shown.
std::optional<engine::Vec2> pointOf(const game::CategoryDef& row, int i)
{
    if (row.mode != game::Presentation::Pager) return row.points[static_cast<size_t>(i)];
    const int perPage = row.pager.itemsPerPage;
    if (i >= row.pager.pages * perPage) return std::nullopt;
    return row.pager.pagePoints[static_cast<size_t>(i % perPage)];
}

TEST(Thumbnails, EachReadsAtTheSizeItIsShownOrSitsOnATileThatDoes)
{
    std::ostringstream figures;
    int measured = 0, small = 0, onTiles = 0;
    for (const Stage& stage : kStages) {
        const Image backdrop(stage.backdrop);
        ASSERT_TRUE(backdrop.ok()) << stage.backdrop;
        for (size_t c = 0; c < stage.wardrobe.categories.size(); ++c) {
            const game::CategoryDef& row = stage.wardrobe.categories[c];
            for (int i = 0; i < row.thumbnails.count(); ++i) {
                const auto at = pointOf(row, i);
                if (!at) continue;
                const std::string file = row.thumbnails.image(i);
                const Image picture(file);
                ASSERT_TRUE(picture.ok()) << file;
                const Shown own = measurePicture(picture, scaleOf(row, i));
                const Shown tile = measureTile(backdrop, stage.backdropPoint, *at);
                ++measured;
                small += !own.reads();
                onTiles += !own.reads() && tile.reads();
                figures << stage.name << " " << file << " " << std::lround(own.area) << " " << std::lround(own.longerSide)
                        << " tile " << std::lround(tile.area) << " " << std::lround(tile.longerSide) << "\n";
                EXPECT_TRUE(own.reads() || tile.reads())
                    << stage.name << " " << file << " shows " << own.area << " square points, " << own.longerSide
                    << " points long, at (" << at->x << ", " << at->y << ") on " << stage.backdrop << ", with no tile that reads there";
            }
        }
    }
    if (std::getenv("ZV_THUMBNAIL_FIGURES")) std::cout << figures.str();
    std::cout << measured << " thumbnails measured, " << small << " small by themselves, " << onTiles << " of them on tiles\n";
}

}  // namespace
