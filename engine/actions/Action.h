#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace engine {

class Node;

/// One performance of an action on one node.
class ActionRun {
public:
    virtual ~ActionRun() = default;
    /// `progress` goes from 0 to 1, and beyond both under some easings. It is exactly 1 in the last call.
    virtual void update(float progress) = 0;
};

/// The description of a change over time. It holds no state of a performance, so one action may run again, on several
/// nodes, or twice in one sequence. Actions.h has the functions that make them.
class Action : public Object {
public:
    explicit Action(float duration) : duration_(duration > 0 ? duration : 0) {}

    /// Seconds; of one round, for an endless action.
    float getDuration() const { return duration_; }
    virtual bool isEndless() const { return false; }
    /// Reads the values to start from.
    virtual std::unique_ptr<ActionRun> start(Node& node) const = 0;

    /// Answers the action: `runAction(fadeIn(1)->setTag(kFade))`.
    Action* setTag(int tag) {
        tag_ = tag;
        return this;
    }
    int getTag() const { return tag_; }

private:
    float duration_;
    int tag_ = -1;
};

/// The base of actions that take no time.
class InstantAction : public Action {
public:
    InstantAction() : Action(0) {}
    std::unique_ptr<ActionRun> start(Node& node) const final;
    virtual void perform(Node& node) const = 0;
};

}  // namespace engine
