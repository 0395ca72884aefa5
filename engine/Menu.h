#pragma once
// Menus: buttons made of a normal and a selected image with a callback. A touch
// that begins on an enabled, visible item of a running menu belongs to the menu:
// the item is selected, and activated when the finger lifts over it. Touches that
// begin elsewhere go to the layers.

#include "Node.h"
#include "Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    static std::unique_ptr<MenuItem> create(const std::string& normalImage, const std::string& selectedImage,
                                            Callback callback);
    MenuItem(std::unique_ptr<Sprite> normal, std::unique_ptr<Sprite> selected, Callback callback);

    const char* nodeType() const override { return "MenuItem"; }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    void selected();
    void unselected();
    void activate();

    // Replaces an image; the item takes the sprite, destroys the old one and centres
    // the new one in itself. The item's content size is the normal image's size.
    void setNormalImage(std::unique_ptr<Sprite> sprite);
    void setSelectedImage(std::unique_ptr<Sprite> sprite);
    Sprite* getNormalImage() const { return normal_; }
    Sprite* getSelectedImage() const { return selectedImage_; }
    // File name of the normal image (the game's items use one image for both states).
    const std::string& imageFile() const;
    // The item's rect in its menu's space.
    Rect rect() const { return boundingBox(); }

private:
    void showState();

    Sprite* normal_ = nullptr;
    Sprite* selectedImage_ = nullptr;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// A menu fills the window like a layer (content size = window size, its bottom-left
// corner at its position). It sits at the window centre (512, 384) until placed;
// its position is the origin of its items' space: an item at (80, -130) of a menu
// at (0, 270) is at (80, 140) on screen.
class Menu : public Node {
public:
    // A menu sits at the window centre until placed; its items are positioned in its space.
    static std::unique_ptr<Menu> create(std::vector<std::unique_ptr<MenuItem>> items);
    Menu();
    const char* nodeType() const override { return "Menu"; }

    MenuItem* addItem(std::unique_ptr<MenuItem> item, int zOrder = 0, int tag = kNoTag);
    std::vector<MenuItem*> items() const;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Touch tracking, called by the touch dispatcher with world (design) points.
    // Began: claims the touch (true) when it lies on an enabled, visible item (the
    // topmost one wins) and no other touch is tracked; the item is selected.
    // Moved: the item under the finger is selected instead (or none).
    // Ended: unselects, and activates the item if the finger is still on it.
    bool touchBegan(int touchId, Vec2 worldPoint);
    void touchMoved(int touchId, Vec2 worldPoint);
    void touchEnded(int touchId, Vec2 worldPoint);
    void touchCancelled(int touchId);
    bool isTracking() const { return tracking_; }

private:
    MenuItem* itemForPoint(Vec2 worldPoint) const;
    bool hasItem(const MenuItem* item) const;

    bool enabled_ = true;
    bool tracking_ = false;
    int trackingTouch_ = -1;
    MenuItem* selectedItem_ = nullptr;
};

}  // namespace engine
