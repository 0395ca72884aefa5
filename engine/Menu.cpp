/*
 * Tracks one touch at a time over a menu's items and runs an item's callback when the touch ends
 * on the selected item. A claimed touch moves the selection between items through touchMoved, then
 * touchEnded or touchCancelled frees the menu for the next one. The menu keeps the selected item
 * as a raw pointer, so these later handlers check it against the child list before using it. Items
 * show their state by toggling the visibility of their two sprites.
 */
#include "Menu.h"

#include "Context.h"

#include <algorithm>

namespace engine {

namespace {
const std::string kNoFile;
Size windowSize() { return Context::exists() ? Context::current().director().getWinSize() : Size{1024, 768}; }
}  // namespace

// [SECTION] MenuItem

std::unique_ptr<MenuItem> MenuItem::create(const std::string& normalImage, const std::string& selectedImage,
                                           Callback callback) {
    return std::make_unique<MenuItem>(Sprite::create(normalImage), Sprite::create(selectedImage),
                                      std::move(callback));
}

MenuItem::MenuItem(std::unique_ptr<Sprite> normal, std::unique_ptr<Sprite> selected, Callback callback)
    : callback_(std::move(callback)) {
    // The normal image goes first because it sets the content size by which the selected one is
    // centred.
    setNormalImage(std::move(normal));
    setSelectedImage(std::move(selected));
}

void MenuItem::selected() {
    selected_ = true;
    showState();
}

void MenuItem::unselected() {
    selected_ = false;
    showState();
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    Callback cb = callback_;  // the callback may replace ours; keep the one that runs alive
    cb(this);
}

void MenuItem::setNormalImage(std::unique_ptr<Sprite> sprite) {
    if (normal_) releaseChild(normal_);
    normal_ = nullptr;
    if (sprite) {
        setContentSize(sprite->getContentSize());
        normal_ = addChild(std::move(sprite));
    }
    // Both sprites are centred again since the size may have changed: a 200 x 80 image puts them
    // at (100, 40). With a null sprite the old size stays.
    const Vec2 centre{getContentSize().width * 0.5f, getContentSize().height * 0.5f};
    for (Sprite* s : {normal_, selectedImage_}) {
        if (!s) continue;
        s->setAnchorPoint({0.5f, 0.5f});
        s->setPosition(centre);
    }
    showState();
}

void MenuItem::setSelectedImage(std::unique_ptr<Sprite> sprite) {
    if (selectedImage_) releaseChild(selectedImage_);
    selectedImage_ = nullptr;
    if (sprite) {
        sprite->setAnchorPoint({0.5f, 0.5f});
        sprite->setPosition({getContentSize().width * 0.5f, getContentSize().height * 0.5f});
        selectedImage_ = addChild(std::move(sprite));
    }
    showState();
}

const std::string& MenuItem::imageFile() const { return normal_ ? normal_->imageFile() : kNoFile; }

void MenuItem::showState() {
    // Without a selected image the normal one stays visible, so selecting does not hide the item.
    const bool showSelected = selected_ && selectedImage_;
    if (normal_) normal_->setVisible(!showSelected);
    if (selectedImage_) selectedImage_->setVisible(showSelected);
}

// [SECTION] Menu

std::unique_ptr<Menu> Menu::create(std::vector<std::unique_ptr<MenuItem>> items) {
    auto menu = std::make_unique<Menu>();
    for (auto& item : items) menu->addItem(std::move(item));
    return menu;
}

Menu::Menu() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    const Size win = windowSize();
    setContentSize(win);
    setPosition(win.width * 0.5f, win.height * 0.5f);
}

MenuItem* Menu::addItem(std::unique_ptr<MenuItem> item, int zOrder, int tag) {
    return addChild(std::move(item), zOrder, tag);
}

std::vector<MenuItem*> Menu::items() const {
    std::vector<MenuItem*> out;
    for (const auto& c : getChildren())
        if (auto* item = dynamic_cast<MenuItem*>(c.get())) out.push_back(item);
    return out;
}

// Compares addresses and does not dereference the argument, so it can be asked about an item that
// is already destroyed.
bool Menu::hasItem(const MenuItem* item) const {
    if (!item) return false;
    for (const auto& c : getChildren())
        if (c.get() == item) return true;
    return false;
}

MenuItem* Menu::itemForPoint(Vec2 worldPoint) const {
    // Item rects are in the menu's space, so the point is converted once before the search.
    const Vec2 local = convertToNodeSpace(worldPoint);
    const std::vector<MenuItem*> list = items();
    // Topmost first: what the player sees on top is what the finger hits.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        MenuItem* item = *it;
        if (item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(int touchId, Vec2 worldPoint) {
    // A second finger is refused while one is tracked, even when it lies on another item.
    if (tracking_ || !enabled_ || !isVisible() || !isRunning()) return false;
    MenuItem* item = itemForPoint(worldPoint);
    if (!item) return false;
    tracking_ = true;
    trackingTouch_ = touchId;
    selectedItem_ = item;
    item->selected();
    return true;
}

void Menu::touchMoved(int touchId, Vec2 worldPoint) {
    if (!tracking_ || touchId != trackingTouch_) return;
    // The item may have been removed since the last event; its pointer is dropped before
    // unselected() could use it.
    if (!hasItem(selectedItem_)) selectedItem_ = nullptr;
    MenuItem* item = itemForPoint(worldPoint);
    // Null is a valid result too: sliding onto empty space unselects the old item, and sliding
    // back selects it again, since tracking goes on.
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (item) item->selected();
}

void Menu::touchEnded(int touchId, Vec2 worldPoint) {
    if (!tracking_ || touchId != trackingTouch_) return;
    // The tracking state is cleared before the callback runs, so no member has to be touched after
    // activate().
    tracking_ = false;
    trackingTouch_ = -1;
    MenuItem* item = hasItem(selectedItem_) ? selectedItem_ : nullptr;
    selectedItem_ = nullptr;
    if (!item) return;
    item->unselected();
    // An item that was hidden or disabled during the touch is not found here, so it is unselected
    // but not activated.
    if (itemForPoint(worldPoint) == item) item->activate();  // last: the callback may change anything
}

void Menu::touchCancelled(int touchId) {
    if (!tracking_ || touchId != trackingTouch_) return;
    tracking_ = false;
    trackingTouch_ = -1;
    // Cancelling restores the normal look without running the callback.
    if (hasItem(selectedItem_)) selectedItem_->unselected();
    selectedItem_ = nullptr;
}

}  // namespace engine
