#include "engine/actions/ActionManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionManager::start(Node& node, Action& action) {
    const auto running = std::make_shared<RunningAction>(RunningAction{&node, &action, action.start(node)});
    node.actions_.push_back(running);
    running_.push_back(running);
}

// The manager's own list keeps the record until the end of the next step, so an action may stop itself.
void ActionManager::stop(RunningAction& running) {
    if (Node* node = std::exchange(running.node, nullptr)) {
        std::erase_if(node->actions_, [&](const auto& each) { return each.get() == &running; });
    }
}

void ActionManager::advance(RunningAction& running, float seconds) {
    const Ref<Node> node = running.node;
    const double duration = running.action->getDuration();
    running.elapsed += seconds;
    while (running.elapsed + Clock::kTolerance >= duration) {
        running.run->update(1);
        if (!running.node || !running.action->isEndless()) return stop(running);
        running.run = running.action->start(*node);
        // A round that takes no time runs once in a frame.
        if (duration == 0) return;
        running.elapsed -= duration;
    }
    running.run->update(static_cast<float>(std::max(running.elapsed, 0.0) / duration));
}

void ActionManager::step(float seconds) {
    // Actions started during this step wait for the next.
    for (size_t i = 0, count = running_.size(); i < count; ++i) {
        RunningAction& running = *running_[i];
        if (running.node && !running.node->isPaused()) advance(running, seconds);
    }

    // What a finished action owns may start or stop others as it dies, so it waits until the list is whole again.
    std::vector<std::shared_ptr<RunningAction>> finished;
    for (auto& running : running_) {
        if (!running->node) finished.push_back(std::move(running));
    }
    std::erase(running_, nullptr);
}

ActionManager& actionManager() {
    return immortal<ActionManager>();
}

}  // namespace engine
