#pragma once
// The LastMinute story as a player plays it: its sprites found by the pictures
// they show, and each step of the facial stage played by touch with the Player
// (which writes the touches down for the desktop host's replay). Points come
// from the sprites' boxes and the stage sheet, so the play holds whatever the
// picture sizes are.

#include "support/Player.h"

#include "game/dressup/LastMinute_2Sheet.h"
#include "game/facial/LastMinute_1Sheet.h"

#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace lastminute_test {

using engine::Vec2;
using testing_support::Player;
using testing_support::GameHarness;
namespace sheet = game::LastMinute_1Sheet;
namespace dressSheet = game::LastMinute_2Sheet;

// Story selection's LastMinute button, bottom left.
inline constexpr Vec2 kLastMinuteButton{290, 210};
inline constexpr Vec2 kTraySlot{740, 350};

inline const char* fileOf(int row) { return sheet::kSprites[row].file; }
inline Vec2 pointOf(int row) { return sheet::kSprites[row].at; }

inline bool shown(const GameHarness& h, const engine::Node* n) { return n && h.onScreen(*n); }
inline Vec2 at(const GameHarness& h, const engine::Node* n) { return h.worldPosition(*n); }
inline engine::Sprite* as(engine::Node* n) { return static_cast<engine::Sprite*>(n); }

// The sprites of one cream.
struct CreamSprites {
    sheet::Cream cream;
    engine::Sprite* tray = nullptr;
    engine::Sprite* brush = nullptr;
    engine::Sprite* layer = nullptr;
    std::array<engine::Sprite*, 5> regions{};
    Vec2 tipOffset{};
};

// The facial stage's sprites, taken right after it opened.
struct Stage {
    CreamSprites purple, red, yellow;
    engine::Sprite *spray = nullptr, *sprayTray = nullptr, *hitTray = nullptr, *hit = nullptr;
    engine::Sprite *dotRemover = nullptr, *dotRemoverTray = nullptr, *cutter = nullptr, *cutterTray = nullptr;
    engine::Sprite *whiteBrush = nullptr, *skyBlueTray = nullptr;
    engine::Sprite *menu = nullptr, *arrow = nullptr, *next = nullptr, *sharedTip = nullptr;
    std::vector<engine::Sprite*> goldenDots, redDots, hairs;

    static Stage find(const GameHarness& h) {
        Stage s;
        s.purple = cream(h, sheet::kPurpleCream, sheet::kPurpleTray, sheet::kPurpleBrush, {0, 0});
        s.red = cream(h, sheet::kRedCream, sheet::kRedTray, sheet::kRedBrush, sheet::kRedBrushTool.tipOffset);
        s.yellow = cream(h, sheet::kYellowCream, sheet::kYellowTray, sheet::kYellowBrush, {0, 0});
        s.spray = flickering(h, sheet::kSprayFrames);
        s.cutter = flickering(h, sheet::kCutterFrames);
        s.sprayTray = one(h, sheet::kSprayTray);
        s.hitTray = one(h, sheet::kHitTray);
        s.hit = one(h, sheet::kHitAnimation);
        s.dotRemover = one(h, sheet::kDotRemover);
        s.dotRemoverTray = one(h, sheet::kDotRemoverTray);
        s.cutterTray = one(h, sheet::kCutterTray);
        s.whiteBrush = one(h, sheet::kWhiteBrush);
        s.skyBlueTray = one(h, sheet::kSkyBlueTray);
        s.menu = one(h, sheet::kMenu);
        s.arrow = one(h, sheet::kArrow);
        s.next = one(h, sheet::kNext);
        s.sharedTip = one(h, sheet::kSharedTip);
        s.goldenDots = visible(h, sheet::kGoldenDotImage);  // the dot remover's tip is hidden
        s.redDots = visible(h, sheet::kRedDotImage);        // and the white brush's
        for (int i = 0; i < sheet::kBrowHairCount; ++i) {
            for (engine::Node* n : h.findAllByImage(fileOf(sheet::kBrowHair1 + i)))
                if (n->isVisible()) s.hairs.push_back(as(n));  // hair 2's picture is also the cutter's tip
        }
        return s;
    }

    static engine::Sprite* one(const GameHarness& h, int row) { return as(h.findByImage(fileOf(row))); }
    static std::vector<engine::Sprite*> visible(const GameHarness& h, const char* image) {
        std::vector<engine::Sprite*> out;
        for (engine::Node* n : h.findAllByImage(image))
            if (n->isVisible()) out.push_back(as(n));
        return out;
    }
    // A tool that plays two frames forever shows either of them.
    static engine::Sprite* flickering(const GameHarness& h, std::span<const game::facial::FrameRun> frames) {
        for (const auto& f : frames)
            if (engine::Node* n = h.findByImage(f.file)) return as(n);
        return nullptr;
    }
    static CreamSprites cream(const GameHarness& h, sheet::Cream c, int tray, int brush, Vec2 tipOffset) {
        const game::facial::CreamRow& row = sheet::kCreams[c];
        CreamSprites s{.cream = c, .tray = one(h, tray), .brush = one(h, brush), .layer = one(h, row.layer),
                       .tipOffset = tipOffset};
        for (int k = 0; k < 5; ++k) {
            for (engine::Node* n : h.findAllByImage(fileOf(row.firstRegion + k)))
                if (n->getPosition() == pointOf(row.firstRegion + k)) s.regions[k] = as(n);
        }
        return s;
    }
};

// The back key does nothing in a stage's first second, then leaves plainly for story selection.
inline void expectBackKeyWaitsThenLeaves(Player& p, GameHarness& h, const std::string& stage) {
    h.back();
    p.wait(0.1);
    EXPECT_EQ(h.sceneName(), stage) << "the back key is off for the stage's first second";
    p.wait(1.0);
    h.back();
    p.wait(0.1);
    EXPECT_EQ(h.sceneName(), "LevelScreen");
}

// How long the player waits for touch to come back.
inline constexpr double kAfterSlideIn = 1.25;  // a product slides in, touch is back 1.2 s later
inline constexpr double kAfterPaint = 1.05;    // a region's hit, touch is back at the next check

// The steps of the facial stage, played by touch. Each ends when the next product lies in the slot.
class FacialPlay {
public:
    FacialPlay(Player& p, GameHarness& h, Stage& s) : p_(p), h_(h), s_(s) {}

    // Splash, home, story selection, then the LastMinute button and its fade.
    void open() { p_.openStory(kLastMinuteButton, 1.0 + kAfterSlideIn); }

    // Tap the bottle in the slot, then paint regions 1 to 5: the finger goes where the brush's tip
    // lands on the region, and a touch there paints it.
    void paint(const CreamSprites& c) {
        p_.tap(kTraySlot);
        EXPECT_TRUE(shown(h_, c.brush)) << "the brush comes out at the bottle";
        EXPECT_FALSE(shown(h_, c.tray)) << "the bottle is parked again at the pick-up";
        Vec2 finger = kTraySlot;
        for (engine::Sprite* region : c.regions) {
            const Vec2 target = p_.centre(*region) - c.tipOffset;
            p_.drag(finger, target);
            p_.tap(target);
            p_.wait(kAfterPaint);
            finger = target;
        }
        for (int i = 0; i < 70 && !shown(h_, c.layer); ++i) p_.frame();
        EXPECT_TRUE(shown(h_, c.layer)) << "the check lays the whole cream on";
        for (engine::Sprite* r : c.regions) EXPECT_FALSE(shown(h_, r));
    }

    // Wait for the spray, tap it, drag it over the whole cream and touch there.
    void spray(const CreamSprites& c) {
        p_.wait(1.0 + kAfterSlideIn);
        p_.tap(kTraySlot);
        EXPECT_TRUE(shown(h_, s_.spray));
        const Vec2 onCream = p_.centre(*c.layer);
        p_.drag(kTraySlot, onCream);
        p_.tap(onCream);
    }

    // The dot remover's or cutter's tip onto each target still on the face, in turn.
    void remove(const std::vector<engine::Sprite*>& targets, Vec2 tipOffset) {
        p_.tap(kTraySlot);
        Vec2 finger = kTraySlot;
        for (engine::Sprite* t : targets) {
            if (!shown(h_, t)) continue;  // taken together with an earlier one
            const Vec2 next = p_.centre(*t) - tipOffset;
            p_.drag(finger, next);
            p_.tap(next);
            finger = next;
            EXPECT_FALSE(shown(h_, t));
        }
    }

    // The white brush's tip onto each red dot: it turns white where it is.
    void dabRedDots() {
        p_.tap(kTraySlot);
        Vec2 finger = kTraySlot;
        for (engine::Sprite* dot : s_.redDots) {
            if (dot->imageFile() == sheet::kRedDots.swapImage) continue;
            const Vec2 next = p_.centre(*dot) - sheet::kWhiteBrushTool.tipOffset;
            p_.drag(finger, next);
            p_.tap(next);
            finger = next;
        }
    }

private:
    Player& p_;
    GameHarness& h_;
    Stage& s_;
};

}  // namespace lastminute_test
