#pragma once
// A tool that follows the finger while it is dragged (brush, towel, spray, dot
// cutter, tweezers), with its invisible tip whose box is what the tool treats.
// The tip follows at a fixed offset from the finger, so a cutter held below and
// left of its point takes what lies under the point, not under the finger.

#include <engine/Geometry.h>
#include <engine/Sprite.h>

namespace game::facial {

struct Tool {
    engine::Sprite* sprite = nullptr;
    engine::Sprite* tip = nullptr;  // none for the wiping tools, which hit with their own box
    engine::Vec2 tipOffset{};       // added to the finger point as it is
    bool hasDragLock = false;       // only some tools can be held still
    int dragLock = 0;               // 1 = does not follow the finger

    // Pick-up: visible and under the finger; the tip stays where it is until the next drag.
    void pickUp(engine::Vec2 p) const;
    // Drag: goes to the finger (tip at its offset) unless hidden or locked. True when it moved.
    bool follow(engine::Vec2 p) const;
    // Moves the tool off the screen and hides it.
    void parkAndHide(engine::Vec2 where) const;
    // Moves the tip away, so that the next touch cannot treat anything with it.
    void parkTip(engine::Vec2 where) const;
    // The tool's own box, or the tip's when it has one.
    engine::Rect hitBox() const;
    bool isVisible() const { return sprite->isVisible(); }
};

}  // namespace game::facial
