#pragma once
// The worst moments for a child's impatient touches in a facial stage, seen from
// outside as a player sees them: touch has just gone off or come back, the hint
// arrow has just jumped somewhere or begun a new motion, or something on the stage
// has just begun or ended a motion (a product sliding in, a tool's wipe or stroke
// and its parking, chips sliding off, the next button coming in), above all when the
// last motion has just ended while the stage still waits to go on. The monkey asks
// after every frame while it waits for one; the answer says what changed, for the
// replay.

#include <engine/Geometry.h>

#include <cstddef>
#include <optional>
#include <string>

namespace game::facial { class FacialStage; }

namespace testing_support {

class GameHarness;
struct GuideStage;

class MonkeyMoments {
public:
    // For the stage of `stage`'s table while it runs on the harness.
    MonkeyMoments(const GameHarness& harness, const GuideStage& stage);

    // What changed since the last call (empty when nothing did, or the stage is gone).
    std::string changed();
    // What changed() says when the last motion on the stage has just ended.
    static constexpr const char* kAllAtRest = "everything on the stage came to rest";
    // ... and when the arrow has just been put somewhere else (a new product offered, a pick-up).
    static constexpr const char* kArrowMoved = "the arrow was put somewhere else";

private:
    struct Look {
        bool touch = false;
        engine::Vec2 arrowAt{};
        std::size_t arrowActions = 0;
        std::size_t moving = 0;  // actions running on the stage's nodes, the arrow's aside
    };
    std::optional<Look> look() const;
    const game::facial::FacialStage* facialStage() const;

    const GameHarness& harness_;
    const GuideStage& stage_;
    std::optional<Look> last_;
    // The fewest actions seen running: what runs forever (a spray's flicker, a tweezers' snap).
    std::optional<std::size_t> restLevel_;
};

}  // namespace testing_support
