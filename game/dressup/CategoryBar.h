#pragma once
// The category buttons of a dress-up stage: each button is a menu item (same
// image for normal and selected) in a menu of its own, made parked by
// `createMenu` and placed by `showMenu`. A tap on button i calls the stage's
// show operation for category i.

#include "game/app/SceneSupport.h"
#include "game/dressup/DressupSheet.h"

#include <engine/Menu.h>

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace game {

class CategoryBar {
public:
    using ShowFn = std::function<void(std::size_t category)>;

    // Makes one parked menu per button, in table order, on `layer`.
    void create(engine::Node& layer, std::span<const CategoryButtonDef> buttons, const WindowFactors& f,
                ShowFn show);
    // Every button at its point.
    void show();
    // Every button parked (panel stages, while a category is open).
    void hide();
    // The menu of button i, for stages that need to reach it.
    engine::Menu* menu(std::size_t i) const { return menus_.at(i); }
    std::size_t size() const { return menus_.size(); }

private:
    std::span<const CategoryButtonDef> buttons_;
    WindowFactors factors_;
    std::vector<engine::Menu*> menus_;
};

}  // namespace game
