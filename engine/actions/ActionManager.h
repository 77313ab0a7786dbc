#pragma once

#include <memory>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

/// An action under way on a node.
struct RunningAction {
    /// Null once it has been stopped.
    Node* node = nullptr;
    Ref<Action> action;
    std::unique_ptr<ActionRun> run;
    double elapsed = 0;
};

/// Steps the actions of all nodes in the order in which they were started. Game code reaches it through `Node`.
class ActionManager {
public:
    void start(Node& node, Action& action);
    static void stop(RunningAction& running);
    void step(float seconds);

private:
    static void advance(RunningAction& running, float seconds);

    std::vector<std::shared_ptr<RunningAction>> running_;
};

ActionManager& actionManager();

}  // namespace engine
