/*
 * Makes one single-item menu per category button and afterwards only moves them: show puts each at
 * its table point, hide parks it. create must run first and only once, and the button table must
 * outlive the bar, which keeps a span of it.
 */
#include "game/dressup/CategoryBar.h"

namespace game {

void CategoryBar::create(engine::Node& layer, std::span<const CategoryButtonDef> buttons,
                         const WindowFactors& f, ShowFn show) {
    buttons_ = buttons;
    factors_ = f;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // show and i are captured by copy, since a tap comes after this call has returned.
        auto item = engine::MenuItem::create(buttons[i].image, buttons[i].image,
                                             [show, i](engine::MenuItem*) { show(i); });
        item->setScaleX(f.xFactor);
        item->setScaleY(f.yFactor);
        std::vector<std::unique_ptr<engine::MenuItem>> items;
        items.push_back(std::move(item));
        auto menu = engine::Menu::create(std::move(items));
        menu->setPosition(kParked);
        menus_.push_back(layer.addChild(std::move(menu)));
    }
}

void CategoryBar::show() {
    for (std::size_t i = 0; i < menus_.size(); ++i)
        menus_[i]->setPosition(factors_.at(buttons_[i].point.x, buttons_[i].point.y));
}

void CategoryBar::hide() {
    for (engine::Menu* menu : menus_) menu->setPosition(kParked);
}

}  // namespace game
