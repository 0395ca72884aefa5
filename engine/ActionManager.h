#pragma once
// Runs the actions of every node, in the order they were started. Actions belong
// to their node: they end with it, and wait while the node is not running.

#include <map>
#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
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
        unsigned long order;
    };
    std::vector<std::unique_ptr<Entry>> entries_;
    std::map<const Node*, bool> pausedTargets_;
    unsigned long nextOrder_ = 0;
    int updating_ = 0;
    void compact();
};

}  // namespace engine
