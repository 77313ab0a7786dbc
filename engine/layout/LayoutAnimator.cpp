/*
 * Plays a timeline as one tween on the root, whose steps move the tracks and call the cues that
 * have come due. `start` replaces the running action. After calling a cue or the delegate, the
 * code asks `isCurrent` whether that action still plays before it goes on. `finish` reports the
 * end and then starts the chained timeline, if there is one.
 */
#include "engine/layout/LayoutAnimator.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/layout/TimelineScript.h"

namespace engine {
namespace {

// The first step passes this to the tracks as the earlier time, so that even a key at 0 lies after
// it.
constexpr float kBeforeStart = -1;

}  // namespace

LayoutAnimator::LayoutAnimator(Node* root, std::vector<Timeline> timelines, std::vector<TimelineScript> scripts)
    : root_(root), timelines_(std::move(timelines)), scripts_(std::move(scripts)) {}

LayoutAnimator::~LayoutAnimator() = default;

void LayoutAnimator::setDelegate(TimelineDelegate* delegate) {
    completed_ = engine::bind(delegate, &TimelineDelegate::completedAnimationSequenceNamed);
}

const Timeline* LayoutAnimator::findTimeline(const std::string& name) const {
    for (const Timeline& timeline : timelines_) {
        if (timeline.name == name) return &timeline;
    }
    return nullptr;
}

std::string LayoutAnimator::getRunningSequenceName() const {
    return running_ && isCurrent(action_) ? running_->name : std::string();
}

void LayoutAnimator::runAnimationsForSequenceNamed(const std::string& name) {
    if (const Timeline* timeline = require(name)) runAnimationsForSequenceId(timeline->id);
}

void LayoutAnimator::runAnimationsForSequenceId(int id) {
    if (id < 0 || id >= std::ssize(timelines_)) {
        logMissing("timeline", std::to_string(id));
        return;
    }
    start(timelines_[id], timelines_[id].duration, bind(this, &LayoutAnimator::playTo));
    // Shows the first keys at once instead of at the action's first step. Each track needs at
    // least one key.
    for (const Track& track : scripts_[id].tracks) track.set(track.keys.front().value);
}

void LayoutAnimator::runAnimationsInstantly(const std::string& name, float delay) {
    const Timeline* timeline = require(name);
    if (!timeline) return;
    // The tween only serves as a timer here: steps below 1 do nothing, and the one that reaches 1
    // reports the end.
    start(*timeline, delay, bind(this, [this](float progress) {
        if (progress >= 1) finish();
    }));
    for (const Track& track : scripts_[timeline->id].tracks) track.set(track.keys.back().value);
}

const Timeline* LayoutAnimator::require(const std::string& name) const {
    const Timeline* timeline = findTimeline(name);
    if (!timeline) logMissing("timeline", name);
    return timeline;
}

void LayoutAnimator::start(const Timeline& timeline, float seconds, Callback<void(float)> step) {
    if (!root_) return;
    if (action_) root_->stopAction(action_);
    running_ = &timeline;
    time_ = kBeforeStart;
    nextCue_ = 0;
    action_ = root_->runAction(tween(seconds, std::move(step)));
}

void LayoutAnimator::playTo(float progress) {
    // Keeps the action, and through it the animator, alive while a callback may stop it.
    const Ref<Action> action = action_.get();
    const TimelineScript& script = scripts_[running_->id];
    // Halfway through a timeline of 2 seconds this is 1.
    const float now = progress * running_->duration;
    const float before = std::exchange(time_, now);
    for (const Track& track : script.tracks) track.advance(before, now);

    // A callback may start another timeline or remove the layout, and either ends this one without a report.
    while (isCurrent(action) && nextCue_ < script.cues.size() && script.cues[nextCue_].time <= now) {
        // The index goes up before the call, so that a callback which starts another timeline
        // leaves it at the 0 that `start` has set.
        script.cues[nextCue_++].callback();
    }
    if (isCurrent(action) && progress >= 1) finish();
}

void LayoutAnimator::finish() {
    const Ref<Action> action = action_.get();
    // Taken before the report, since the delegate may start another timeline and so change
    // `running_`.
    const Timeline& ended = *running_;
    completed_(ended.name);
    if (isCurrent(action) && ended.chainedId != Timeline::kNone) runAnimationsForSequenceId(ended.chainedId);
}

bool LayoutAnimator::isCurrent(const Action* action) const {
    return action && action == action_ && root_ && root_->isRunningAction(action);
}

}  // namespace engine
