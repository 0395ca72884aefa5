#pragma once
// The BabySitter facial stage as the player finds it: its sprites, looked up by
// the images they show when the stage opens, and the moves of each step played
// with the recording Player. Points come from the sprites' boxes, so the play
// holds whatever the picture sizes are.

#include "support/Player.h"

#include "game/facial/BabySitterFacial_1.h"
#include "game/facial/BabySitterFacial_1Sheet.h"

#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace babysitter_test {

using engine::Vec2;
using testing_support::Player;
using testing_support::GameHarness;
namespace sheet = game::BabySitterFacial_1Sheet;

// Story selection's BabySitter button.
inline constexpr Vec2 kBabySitterButton{720, 530};
// A point on the background that no control of the stage covers.
inline constexpr Vec2 kEmptySpot{480, 700};

inline const std::string kYellowJar = sheet::kSprites[sheet::kYellowJar].file;
inline const std::string kGreenJar = sheet::kSprites[sheet::kGreenJar].file;
inline const std::string kBlueJar = sheet::kSprites[sheet::kBlueJar].file;
inline const std::string kSprayBottle = sheet::kSprites[sheet::kSprayBottle].file;
inline const std::string kNextImage = sheet::kSprites[sheet::kNext].file;
inline const std::string kArrowImage = sheet::kSprites[sheet::kArrow].file;

// Splash, home, story selection, then the BabySitter button and its fade.
inline void openBabySitter(Player& p) { p.openStory(kBabySitterButton); }

struct CreamSprites {
    std::string name;  // "yellow", "green"
    std::string jar;
    engine::Sprite* layer = nullptr;
    std::array<engine::Sprite*, 5> regions{};
    std::array<std::string, 5> finalImages;
};

// The stage's sprites, taken right after it opened.
struct Stage {
    CreamSprites yellow, green;
    engine::Sprite* brush = nullptr;  // the tool, not its picture in the tray
    engine::Sprite* spray = nullptr;
    engine::Sprite* dotRemover = nullptr;
    engine::Sprite* browRemover = nullptr;
    engine::Sprite* menu = nullptr;
    engine::Sprite* arrow = nullptr;
    engine::Sprite* next = nullptr;
    engine::Sprite* darkOverlay = nullptr;
    engine::Sprite* faceLayerA = nullptr;
    engine::Sprite* faceLayerB = nullptr;
    engine::Sprite* eyeCircleLayer = nullptr;
    engine::Sprite* blueEffect = nullptr;
    engine::Sprite* chips = nullptr;        // on the eyes, not the bowl
    std::vector<engine::Sprite*> dots;      // on the face, in dot order
    std::vector<engine::Sprite*> browHairs; // in hair order

    static engine::Sprite* as(engine::Node* n) { return static_cast<engine::Sprite*>(n); }

    static engine::Sprite* nth(const Player& p, const std::string& image, size_t i) {
        const auto all = p.all(image);
        return i < all.size() ? as(all[i]) : nullptr;
    }

    static CreamSprites cream(const Player& p, const std::string& name, sheet::Cream c) {
        const game::facial::CreamRow& def = sheet::kCreams[c];
        CreamSprites s{.name = name, .jar = name == "yellow" ? kYellowJar : kGreenJar,
                       .layer = nth(p, sheet::kSprites[def.layer].file, 0), .regions = {}, .finalImages = {}};
        // Both creams' regions show the same untreated pictures: yellow's come first.
        for (int k = 0; k < 5; ++k) {
            s.regions[k] = nth(p, sheet::kSprites[def.firstRegion + k].file, c == sheet::kYellowCream ? 0 : 1);
            s.finalImages[k] = def.frames[k].pattern().image(def.frames[k].count() - 1);
        }
        return s;
    }

    static Stage find(const Player& p) {
        Stage s;
        s.yellow = cream(p, "yellow", sheet::kYellowCream);
        s.green = cream(p, "green", sheet::kGreenCream);
        s.brush = nth(p, sheet::kBrushImage, 1);
        // The spray plays its two frames from the start: it may show either.
        for (const game::facial::FrameRun& frame : sheet::kSprayFrames)
            if (!s.spray) s.spray = nth(p, frame.file, 0);
        s.dotRemover = nth(p, sheet::kDotRemoverImage, 1);
        s.browRemover = nth(p, sheet::kBrowRemoverImage, 1);
        s.menu = nth(p, sheet::kTopBar.menu, 0);
        s.arrow = nth(p, kArrowImage, 0);
        s.next = nth(p, kNextImage, 0);
        s.darkOverlay = nth(p, sheet::kSprites[sheet::kDarkOverlay].file, 0);
        s.faceLayerA = nth(p, sheet::kSprites[sheet::kFaceLayerA].file, 0);
        s.faceLayerB = nth(p, sheet::kSprites[sheet::kFaceLayerB].file, 0);
        s.eyeCircleLayer = nth(p, sheet::kSprites[sheet::kEyeCircleLayer].file, 0);
        for (int i = 0; i < sheet::kBlueEffectFrames[0].count() && !s.blueEffect; ++i)
            s.blueEffect = nth(p, sheet::kBlueEffectFrames[0].pattern().image(i), 0);
        s.chips = nth(p, sheet::kChipsImage, 1);
        for (engine::Node* n : p.all(sheet::kDotImage))
            if (n->isVisible()) s.dots.push_back(as(n));  // the two tips are hidden
        for (int i = 0; i < sheet::kBrowHairs; ++i) {
            const std::string file = sheet::kSprites[sheet::kBrowHair1 + i].file;
            s.browHairs.push_back(nth(p, file, file == sheet::kSprites[sheet::kBrowTip].file ? 1 : 0));
        }
        return s;
    }
};

inline bool shown(const GameHarness& h, const engine::Node* n) { return n && h.onScreen(*n); }
inline Vec2 at(const GameHarness& h, const engine::Node* n) { return h.worldPosition(*n); }

// Where the finger must be for a tool's tip, offset as the sheet says, to lie on `target`.
inline Vec2 fingerFor(const Player& p, const engine::Node& target, const game::facial::ToolRow& tool) {
    return p.centre(target) - tool.tipOffset;
}

// The brush's stroke takes up to 1.5 s and the longest region run 1.8 s; touch comes back
// at the next tick of the check. Wait out all of it before the next move.
inline constexpr double kAfterPaint = 2.0;

// Drags the brush from where it lies until its tip is on region k, lifts, and touches again.
inline void paintRegion(Player& p, engine::Sprite* brush, const CreamSprites& c, int k) {
    const Vec2 finger = fingerFor(p, *c.regions[k], sheet::kBrushTool);
    p.drag(at(p.harness(), brush), finger);
    p.tap(finger);
    p.wait(kAfterPaint);
}

// The step the stage is in.
inline int stepOf(const GameHarness& h) {
    const auto* stage = dynamic_cast<const game::BabySitterFacial_1*>(h.layer());
    return stage ? stage->stepNumber() : -1;
}

}  // namespace babysitter_test
