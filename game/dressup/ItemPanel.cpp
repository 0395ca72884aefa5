/*
 * Moves two borrowed sprites between their scaled points and the parking point. Until attach()
 * both pointers are null, and each operation skips a null sprite.
 */
#include "game/dressup/ItemPanel.h"

namespace game {

void ItemPanel::attach(engine::Sprite* panel, engine::Sprite* close, const PanelDef& def,
                       const WindowFactors& f) {
    panel_ = panel;
    close_ = close;
    def_ = def;
    factors_ = f;
}

void ItemPanel::place() {
    placePanel();
    if (close_) close_->setPosition(factors_.at(def_.closePoint.x, def_.closePoint.y));
}

void ItemPanel::park(bool keepPanel) {
    if (close_) close_->setPosition(kParked);
    if (!keepPanel) parkPanel();
}

void ItemPanel::placePanel() {
    if (panel_) panel_->setPosition(factors_.at(def_.panelPoint.x, def_.panelPoint.y));
}

void ItemPanel::parkPanel() {
    if (panel_) panel_->setPosition(kParked);
}

bool ItemPanel::closeHit(engine::Vec2 touch) const {
    // The box follows the sprite, so park() moves the touch area away with the button.
    return close_ && close_->boundingBox().containsPoint(touch);
}

}  // namespace game
