#pragma once
// What the stage sheets of every story share: the parking points, the top-bar
// row and the button row. Constexpr data only, on the engine's geometry alone, so that the game, the
// asset generator and the tests read one copy of each point and file name.

#include <engine/Geometry.h>

#include <cstddef>

namespace game {

// Parking points: a sprite out of play is moved far off the window instead of being removed.
inline constexpr engine::Vec2 kParked{10000, 10000};
inline constexpr engine::Vec2 kParkedFar{100000, 100000};
inline constexpr engine::Vec2 kParkedFar2{200000, 200000};
inline constexpr engine::Vec2 kParkedNear{20000, 20000};
// Sprites that are never to be seen (the stages' home and sound sprites).
inline constexpr engine::Vec2 kNeverSeen{100000000, 100000000};

// True when every row of a sheet table sits at the index its own enum field names
// (`&SpriteRow::row`, `&LayerDef::layer`): the table and the stage's enum agree.
template <class RowType, std::size_t N>
constexpr bool tableInOrder(const RowType (&rows)[N], int RowType::*index) {
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].*index != static_cast<int>(i)) return false;
    return true;
}

// The menu sprite is shown squeezed to 0.8 of its width (times the x factor).
inline constexpr float kMenuScaleX = 0.8f;

// A button's picture and its design point: story selection's buttons (a story's own is
// `kStoryButton` in its facial stage's sheet).
struct ButtonDef {
    const char* image = "";
    engine::Vec2 point{};
};

// A story's top bar, the same in its facial and its dress-up stage: the menu
// sprite back to story selection; home and sound sprites that lie where no touch
// reaches them; the dress-up stages' share sprite, parked for good.
struct TopBarDef {
    const char* menu = "";
    engine::Vec2 menuPoint{};
    const char* home = "";
    const char* soundOn = "";
    const char* soundOff = "";   // what the sound test would switch to (it never fires)
    const char* share = "";      // dress-up stages only
    engine::Vec2 sharePoint = kParkedFar2;
};

}  // namespace game
