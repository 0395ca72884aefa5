/*
 * Keeps one list of entries, each pairing an action with its node and with the flags that say
 * whether it is alive and paused. Stopping an action only clears its alive flag, and compact()
 * frees the dead entries. The updating_ count holds that back while a step or a destructor is
 * running, so code called from there can add or stop actions without pulling the list from under
 * the loop.
 */
#include "ActionManager.h"

#include "Actions.h"

#include <algorithm>

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    ++updating_;  // an action's destructor may release nodes, which stop their actions
    std::vector<std::unique_ptr<Entry>> all = std::move(entries_);
    entries_.clear();
    all.clear();
    --updating_;
}

Action* ActionManager::addAction(std::unique_ptr<Action> action, Node* target, bool paused) {
    if (!action) return nullptr;
    auto entry = std::make_unique<Entry>();
    entry->action = std::move(action);
    entry->target = target;
    entry->paused = paused;
    Action* raw = entry->action.get();
    // The flag's address stays good when the list grows, since entries live on the heap. It is set
    // before the start because composites hand it on to their children there.
    raw->setLiveFlag(&entry->alive);
    entries_.push_back(std::move(entry));
    raw->startWithTarget(target);
    return raw;
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    bool any = false;
    for (auto& e : entries_)
        if (e->alive && e->target == target) {
            e->alive = false;
            any = true;
        }
    if (any && updating_ == 0) compact();
}

void ActionManager::removeAction(Action* action) {
    for (auto& e : entries_)
        if (e->alive && e->action.get() == action) {
            e->alive = false;
            if (updating_ == 0) compact();
            return;
        }
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [target](const auto& e) { return e->alive && e->target == target; }));
}

void ActionManager::pauseTarget(Node* target) {
    for (auto& e : entries_)
        if (e->target == target) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    for (auto& e : entries_)
        if (e->target == target) e->paused = false;
}

void ActionManager::update(double dt) {
    ++updating_;
    const size_t count = entries_.size();  // actions started during this update step from the next
    for (size_t i = 0; i < count; ++i) {
        // Fetched by index each round, as an action added during a step may move the vector's
        // storage.
        Entry* e = entries_[i].get();
        if (!e->alive || e->paused) continue;
        e->action->step(dt);
        // The step may have stopped this very action, so alive is read again.
        if (e->alive && e->action->isDone()) e->alive = false;
    }
    --updating_;
    if (updating_ == 0) compact();
}

size_t ActionManager::totalActions() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->alive; }));
}

void ActionManager::compact() {
    // Moved out first: an action's destructor may release things that stop other actions.
    std::vector<std::unique_ptr<Entry>> dead;
    // Stable, so the survivors keep their starting order.
    auto keep = std::stable_partition(entries_.begin(), entries_.end(), [](const auto& e) { return e->alive; });
    for (auto it = keep; it != entries_.end(); ++it) dead.push_back(std::move(*it));
    entries_.erase(keep, entries_.end());
    // Actions stopped by these destructors are only marked; they stay in the list until a later
    // compact().
    ++updating_;
    dead.clear();
    --updating_;
}

}  // namespace engine
