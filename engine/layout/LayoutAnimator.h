#pragma once

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace engine {

struct TimelineScript;

/// One named animation of a layout.
struct Timeline {
    static constexpr int kNone = -1;

    std::string name;
    int id = 0;
    float duration = 0;
    /// The timeline that follows this one.
    int chainedId = kNone;
};

class TimelineDelegate {
public:
    virtual ~TimelineDelegate() = default;
    /// A timeline has ended. The delegate may remove the layout, or start another in place of the chained one.
    virtual void completedAnimationSequenceNamed(const std::string& name) = 0;
};

/// Plays the timelines of one layout, one at a time, as an action of its root.
class LayoutAnimator : public Object {
public:
    /// The animator that the root of a layout carries as its user object; null for any other node, and for null.
    static LayoutAnimator* of(const Node* root) { return root ? root->getUserObject<LayoutAnimator>() : nullptr; }

    /// There is one script for each timeline.
    LayoutAnimator(Node* root, std::vector<Timeline> timelines, std::vector<TimelineScript> scripts);
    ~LayoutAnimator() override;

    /// Not owned; one that is an `Object` may die first.
    void setDelegate(TimelineDelegate* delegate);

    /// In the order of their ids.
    const std::vector<Timeline>& getTimelines() const { return timelines_; }
    /// The first of that name, or null.
    const Timeline* findTimeline(const std::string& name) const;
    bool hasTimeline(const std::string& name) const { return findTimeline(name) != nullptr; }
    /// Empty when none runs. A timeline still counts as running while its end is being reported.
    std::string getRunningSequenceName() const;

    /// Starts from the beginning. An unknown timeline is logged and changes nothing.
    void runAnimationsForSequenceNamed(const std::string& name);
    void runAnimationsForSequenceId(int id);
    /// Jumps to the timeline's last keys without its callbacks, and reports its end after `delay` seconds.
    void runAnimationsInstantly(const std::string& name, float delay = 0);

private:
    const Timeline* require(const std::string& name) const;
    void start(const Timeline& timeline, float seconds, Callback<void(float)> step);
    void playTo(float progress);
    void finish();
    bool isCurrent(const Action* action) const;

    Weak<Node> root_;
    std::vector<Timeline> timelines_;
    std::vector<TimelineScript> scripts_;
    Callback<void(const std::string&)> completed_;
    const Timeline* running_ = nullptr;
    /// The root owns the action, and the action keeps the animator alive.
    Weak<Action> action_;
    /// How far the running timeline has been played, in seconds.
    float time_ = 0;
    size_t nextCue_ = 0;
};

}  // namespace engine
