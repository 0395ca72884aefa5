/*
 * Keeps a tree of owned nodes and turns each one's position, anchor, scale and rotation into a
 * matrix that chains up through its ancestors. Timer and action calls are forwarded to the
 * scheduler and action manager of the context captured at construction, with the node itself as
 * the target; whatever is added while the node is not running starts paused until onEnter resumes
 * it. Children are sorted lazily: a change sets a dirty flag, and getChildren, onEnter and visit
 * sort before they iterate.
 */
#include "Node.h"

#include "Actions.h"
#include "Context.h"
#include "Renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Shared by all parents. A child that is released and added again takes a new number, so it goes
// behind its siblings of equal z-order.
unsigned long g_arrival = 0;

// Exact values at multiples of 90 degrees, so a quarter turn maps edges onto edges.
void sinCosDegrees(float degrees, float& s, float& c) {
    const double turns = std::fmod(static_cast<double>(degrees), 360.0);
    const double quarter = turns / 90.0;
    if (quarter == std::floor(quarter)) {
        static constexpr float kSin[4] = {0, 1, 0, -1};
        static constexpr float kCos[4] = {1, 0, -1, 0};
        // The remainder keeps the sign of the angle, hence the + 4: -450 degrees leaves -90,
        // quarter -1, index 3, so s = -1 and c = 0.
        const int q = ((static_cast<int>(quarter) % 4) + 4) % 4;
        s = kSin[q];
        c = kCos[q];
        return;
    }
    const double rad = turns * 3.14159265358979323846 / 180.0;
    s = static_cast<float>(std::sin(rad));
    c = static_cast<float>(std::cos(rad));
}

// Scheduling and running actions throw without a context; the calls that stop or query treat a
// missing one as nothing to do.
Context& requireContext(Context* ctx) {
    if (!ctx) throw std::logic_error("engine::Node used without an engine::Context: make a Context first");
    return *ctx;
}

}  // namespace

Node::Node() : context_(Context::exists() ? &Context::current() : nullptr) {}

Node::~Node() {
    // Timers bound from member functions capture this node as a raw pointer, so they have to go
    // before the object does.
    if (context_) {
        context_->scheduler().unscheduleAllForTarget(this);
        context_->actions().removeAllActionsFromTarget(this);
    }
    // Children go after our own timers and actions; the list is emptied first so
    // a child's destructor never sees a half-destroyed sibling list.
    std::vector<std::unique_ptr<Node>> children = std::move(children_);
    children_.clear();
    // A child's destructor that asks for its parent gets nullptr instead of this dying node.
    for (auto& child : children) child->parent_ = nullptr;
    children.clear();
}

// [SECTION] transform and geometry

void Node::setZOrder(int z) {
    zOrder_ = z;
    // Only marks the list, so several z changes in a row cost one sort.
    if (parent_) parent_->childrenDirty_ = true;
}

AffineTransform Node::nodeToParentTransform() const {
    const Vec2 anchorPts{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    Vec2 pos = position_;
    if (ignoreAnchorForPosition_) pos = pos + anchorPts;
    float s = 0, c = 1;
    sinCosDegrees(rotation_, s, c);
    // Clockwise on screen (y up): x' = c x + s y, y' = -s x + c y; scale applies first.
    AffineTransform t;
    t.a = c * scaleX_;
    t.b = -s * scaleX_;
    t.c = s * scaleY_;
    t.d = c * scaleY_;
    // The translation is whatever puts the anchor on pos. With size 100 x 50, anchor (0.5, 0.5),
    // position (200, 100) and 90 degrees, a = 0, b = -1, c = 1, d = 0, so tx = 200 - 25 = 175 and
    // ty = 100 + 50 = 150; the anchor (50, 25) then maps back to (200, 100).
    t.tx = pos.x - (t.a * anchorPts.x + t.c * anchorPts.y);
    t.ty = pos.y - (t.b * anchorPts.x + t.d * anchorPts.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Nothing is cached: each call walks to the root, applying the nearest ancestor first.
    for (const Node* p = parent_; p; p = p->parent_) t = t.then(p->nodeToParentTransform());
    return t;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

// [SECTION] children

void Node::addChildNode(std::unique_ptr<Node> child, int zOrder, int tag) {
    if (!child) return;
    if (child->parent_) throw std::logic_error("engine::Node::addChild: the child already has a parent");
    child->parent_ = this;
    child->zOrder_ = zOrder;
    if (tag != kNoTag) child->tag_ = tag;
    child->orderOfArrival_ = ++g_arrival;
    Node* raw = child.get();
    children_.push_back(std::move(child));
    childrenDirty_ = true;
    // Comes last, so the child's onEnter already finds its parent and its place in the list. The
    // raw pointer is needed because `child` has been moved from.
    if (running_) raw->onEnter();
}

void Node::sortChildren() const {
    if (!childrenDirty_) return;
    childrenDirty_ = false;
    std::stable_sort(children_.begin(), children_.end(), [](const auto& l, const auto& r) {
        if (l->zOrder_ != r->zOrder_) return l->zOrder_ < r->zOrder_;
        return l->orderOfArrival_ < r->orderOfArrival_;
    });
}

const std::vector<std::unique_ptr<Node>>& Node::getChildren() const {
    sortChildren();
    return children_;
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& c : getChildren())
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

std::unique_ptr<Node> Node::releaseChild(Node* child) {
    // Compares addresses without dereferencing the argument, so a null or foreign pointer just
    // gives nullptr.
    auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    // onExit runs when the child has left the list but can still reach its parent.
    if (out->running_) out->onExit();
    out->parent_ = nullptr;
    return out;
}

// [SECTION] timers

void Node::schedule(TimerKey key, std::function<void(float)> fn, double interval) {
    requireContext(context_).scheduler().schedule(this, std::move(key), std::move(fn), interval,
                                                  Scheduler::kRepeatForever, 0.0, !running_);
}

void Node::scheduleOnce(TimerKey key, std::function<void(float)> fn, double delay) {
    // The delay goes in as the timer's interval with a count of 1; the separate start delay stays
    // 0.
    requireContext(context_).scheduler().schedule(this, std::move(key), std::move(fn), delay, 1, 0.0, !running_);
}

void Node::unschedule(const TimerKey& key) {
    if (context_) context_->scheduler().unschedule(this, key);
}

void Node::unscheduleAllSelectors() {
    if (context_) context_->scheduler().unscheduleAllForTarget(this);
}

bool Node::isScheduled(const TimerKey& key) const {
    return context_ && context_->scheduler().isScheduled(this, key);
}

// [SECTION] actions

Action* Node::runAction(std::unique_ptr<Action> action) {
    if (!action) return nullptr;
    return requireContext(context_).actions().addAction(std::move(action), this, !running_);
}

void Node::stopAllActions() {
    if (context_) context_->actions().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (context_ && action) context_->actions().removeAction(action);
}

size_t Node::getNumberOfRunningActions() const {
    return context_ ? context_->actions().numberOfRunningActionsInTarget(this) : 0;
}

// [SECTION] lifecycle

void Node::onEnter() {
    // Set before anything else, so a child added from here on is entered by addChildNode; the
    // running_ check below then keeps it from being entered twice.
    running_ = true;
    if (context_) {
        context_->scheduler().resumeTarget(this);
        context_->actions().resumeTarget(this);
    }
    sortChildren();
    // Walks by index because a child's onEnter may add siblings and reallocate the vector.
    for (size_t i = 0; i < children_.size(); ++i) {
        Node* c = children_[i].get();
        if (!c->running_) c->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    if (context_) {
        context_->scheduler().pauseTarget(this);
        context_->actions().pauseTarget(this);
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        Node* c = children_[i].get();
        if (c->running_) c->onExit();
    }
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity) {
    if (!visible_) return;
    const AffineTransform toWorld = nodeToParentTransform().then(parentToWorld);
    // Opacity multiplies down the tree: 128 under a parent at 0.5 gives about 0.25. A hidden node
    // has already returned, so its whole subtree is skipped.
    const float opacity = parentOpacity * (static_cast<float>(opacity_) / 255.0f);
    sortChildren();
    size_t i = 0;
    // The list is sorted, so one index splits it: with z -1, 0 and 2, the first child is drawn
    // behind this node and the other two over it.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(renderer, toWorld, opacity);
    draw(renderer, toWorld, opacity);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, toWorld, opacity);
}

void Node::draw(Renderer&, const AffineTransform&, float) {}

}  // namespace engine
