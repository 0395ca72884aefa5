#pragma once
// The scene graph node: transform, visibility, z-order, children, and the
// timers and actions that belong to it.
//
// Transform: the anchor point of the content (anchor x content size) lands on the
// position (scenes, layers and menus: on position + anchor in points, so their
// bottom-left corner sits at the position); scale and rotation turn about it.
// nodeToParent = translate(position [+ anchorInPoints]) * rotate(clockwise) *
// scale(scaleX, scaleY) * translate(-anchorInPoints).
//
// Lifecycle: a node belongs to the Context that was current when it was made and
// must be destroyed while that context lives. Its destructor unschedules its
// timers, stops its actions and destroys its children. Timers and actions of a
// node that is not running wait, paused; onEnter (recursive) resumes them,
// onExit (recursive) pauses them. Adding a child to a running parent enters it.
//
// Sections: transform and geometry | children | timers | actions | lifecycle

#include "Geometry.h"
#include "TimerKey.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Action;
class Context;
class Renderer;

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // What kind of node this is for a state dump: "Node", "Scene", "Layer", "Sprite", "Menu", "MenuItem".
    virtual const char* nodeType() const { return "Node"; }
    // The class name a game class gives itself ("HelloWorld"); defaults to the node type.
    virtual const char* className() const { return nodeType(); }

    // [SECTION] transform and geometry
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 getPosition() const { return position_; }
    // Anchor in fractions of the content size; (0.5, 0.5) by default.
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }
    // Scenes and layers place their bottom-left corner at the position, but still
    // scale and rotate about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorForPosition_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, positive turns clockwise on screen.
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // 0..255; multiplies into the children's drawing.
    void setOpacity(unsigned char o) { opacity_ = o; }
    unsigned char getOpacity() const { return opacity_; }
    void setContentSize(Size s) { contentSize_ = s; }
    Size getContentSize() const { return contentSize_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    // Reorders the node among its siblings at the next draw.
    void setZOrder(int z);
    int getZOrder() const { return zOrder_; }

    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    // The content rect taken through the full transform into the parent's space,
    // as an axis-aligned rect. Hidden nodes have a box too.
    Rect boundingBox() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;

    // [SECTION] children
    // The node takes ownership; the returned pointer lives as long as the child does.
    // A tag of kNoTag keeps the child's own tag.
    template <class T>
    T* addChild(std::unique_ptr<T> child, int zOrder = 0, int tag = kNoTag) {
        T* raw = child.get();
        addChildNode(std::unique_ptr<Node>(std::move(child)), zOrder, tag);
        return raw;
    }
    Node* getParent() const { return parent_; }
    // Children in drawing order: by z-order, then in the order they were added.
    const std::vector<std::unique_ptr<Node>>& getChildren() const;
    Node* getChildByTag(int tag) const;
    // Detaches and returns a child; nullptr if it is not ours.
    std::unique_ptr<Node> releaseChild(Node* child);

    // [SECTION] timers (run by the context's scheduler, game thread, between frames)
    // Every `interval` seconds (0: every frame). The callback gets the interval that elapsed.
    void schedule(TimerKey key, std::function<void(float)> fn, double interval = 0.0);
    // Once after `delay` seconds.
    void scheduleOnce(TimerKey key, std::function<void(float)> fn, double delay);
    void unschedule(const TimerKey& key);
    void unscheduleAllSelectors();
    bool isScheduled(const TimerKey& key) const;

    template <class T>
    void schedule(void (T::*fn)(float), double interval = 0.0) {
        schedule(TimerKey::of(fn), bindTimer(fn), interval);
    }
    template <class T>
    void schedule(void (T::*fn)(), double interval = 0.0) {
        schedule(TimerKey::of(fn), bindTimer(fn), interval);
    }
    template <class T>
    void scheduleOnce(void (T::*fn)(float), double delay) {
        scheduleOnce(TimerKey::of(fn), bindTimer(fn), delay);
    }
    template <class T>
    void scheduleOnce(void (T::*fn)(), double delay) {
        scheduleOnce(TimerKey::of(fn), bindTimer(fn), delay);
    }
    template <class Fn, class = std::enable_if_t<std::is_member_function_pointer_v<Fn>>>
    void unschedule(Fn fn) { unschedule(TimerKey::of(fn)); }
    template <class Fn, class = std::enable_if_t<std::is_member_function_pointer_v<Fn>>>
    bool isScheduled(Fn fn) const { return isScheduled(TimerKey::of(fn)); }

    // [SECTION] actions (run by the context's action manager)
    // The node owns the action; the pointer stays valid until the action ends or is stopped.
    Action* runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    size_t getNumberOfRunningActions() const;

    // [SECTION] lifecycle
    // A node runs while it is in the running scene; timers and actions of a node that
    // is not running wait, paused.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();

    // Draws this node and its children (children with negative z first).
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity);
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity);

    static constexpr int kNoTag = -1;

protected:
    // The context this node was made in (nullptr when none existed).
    Context* context() const { return context_; }

private:
    template <class T, class... A>
    std::function<void(float)> bindTimer(void (T::*fn)(A...)) {
        T* self = static_cast<T*>(this);
        if constexpr (sizeof...(A) == 0) return [self, fn](float) { (self->*fn)(); };
        else return [self, fn](float dt) { (self->*fn)(dt); };
    }
    void addChildNode(std::unique_ptr<Node> child, int zOrder, int tag);
    void sortChildren() const;

    Vec2 position_{};
    Vec2 anchor_{0.5f, 0.5f};
    bool ignoreAnchorForPosition_ = false;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool visible_ = true;
    unsigned char opacity_ = 255;
    Size contentSize_{};
    int tag_ = kNoTag;
    int zOrder_ = 0;
    unsigned long orderOfArrival_ = 0;
    Node* parent_ = nullptr;
    mutable std::vector<std::unique_ptr<Node>> children_;
    mutable bool childrenDirty_ = false;
    bool running_ = false;
    Context* context_ = nullptr;
};

}  // namespace engine
