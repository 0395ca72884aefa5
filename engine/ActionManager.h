#pragma once
// Runs the actions of every node, in the order they were started. Actions belong
// to their node: they end with it, and wait while the node is not running.
// An action is started (startWithTarget) when it is added; one added during an
// update is first stepped at the next update. Actions may be stopped from inside
// an update (a CallFunc, a timer, the target being destroyed): they are marked
// dead, never stepped again, and freed once the update is over.

#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();  // out of line: Action is only declared here
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    Action* addAction(std::unique_ptr<Action> action, Node* target, bool paused);
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    size_t numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Advances every running action by dt; finished actions are dropped.
    void update(double dt);

    size_t totalActions() const;

private:
    struct Entry {
        std::unique_ptr<Action> action;
        Node* target;
        bool alive = true;
        bool paused = false;
    };
    std::vector<std::unique_ptr<Entry>> entries_;
    int updating_ = 0;
    void compact();
};

}  // namespace engine
