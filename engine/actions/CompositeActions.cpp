/*
 * Builds actions out of other actions: in a row, side by side, repeated, on another node or along
 * an easing curve. Each one starts runs of its inner actions and translates its own progress for
 * them. Sequences and spawns turn progress back into seconds by multiplying with their length, so
 * an easing around them bends the timing of all their parts. The runs refer back to the action
 * that made them, which must therefore outlive them; `RunningAction` holds it for that.
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/actions/FunctionAction.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

RefVector<Action> withoutNulls(const std::vector<Action*>& actions) {
    RefVector<Action> kept;
    for (Action* action : actions) {
        if (action) kept.push_back(action);
    }
    return kept;
}

bool hasReached(double time, double end) {
    // The tolerance keeps a rounding error from putting off an end to the next frame.
    return time + Clock::kTolerance >= end;
}

/// Its steps one after the other, for some rounds. A long frame skips none of them.
class Sequence final : public Action {
public:
    // The order matters: the length is taken before `steps` is moved away, and the count is read
    // from `steps_`, which is declared before it. Negative rounds count as none.
    Sequence(RefVector<Action> steps, int rounds)
        : Action(static_cast<float>(lengthOf(steps) * rounds)),
          steps_(std::move(steps)),
          stepCount_(steps_.size() * std::max(rounds, 0)) {}

    std::unique_ptr<ActionRun> start(Node& node) const override { return std::make_unique<Run>(*this, node); }

private:
    class Run final : public ActionRun {
    public:
        Run(const Sequence& sequence, Node& node) : sequence_(sequence), node_(node) {}

        void update(float progress) override {
            // With steps of 1 and 2 seconds, progress 0.5 is time 1.5: the first step is finished
            // with 1, and the second gets 0.5 / 2 = 0.25.
            const double time = std::max<double>(progress, 0) * sequence_.getDuration();
            for (; index_ < sequence_.stepCount_; ++index_) {
                // The index counts through all rounds and the remainder picks the step. Without
                // steps the count is 0, so the division is never reached.
                const Action& step = *sequence_.steps_[index_ % sequence_.steps_.size()];
                // A step starts only when its turn comes, so it reads the values the one before
                // has left.
                if (!current_) current_ = step.start(node_);
                // Progress of 1 or more finishes all that is left, whatever the rounding. An
                // easing that reaches 1 early therefore ends the sequence at that moment.
                if (progress < 1 && !hasReached(time, stepStart_ + step.getDuration())) {
                    // Finished steps are not taken back. When an easing swings back before this
                    // step, the step is held at its start.
                    const double inside = std::max(time - stepStart_, 0.0);
                    if (step.getDuration() > 0) current_->update(static_cast<float>(inside / step.getDuration()));
                    return;
                }
                std::exchange(current_, nullptr)->update(1);
                stepStart_ += step.getDuration();
            }
        }

    private:
        const Sequence& sequence_;
        Node& node_;
        std::unique_ptr<ActionRun> current_;
        size_t index_ = 0;
        double stepStart_ = 0;
    };

    static double lengthOf(const RefVector<Action>& steps) {
        double seconds = 0;
        for (const auto& step : steps) seconds += step->getDuration();
        return seconds;
    }

    RefVector<Action> steps_;
    size_t stepCount_;
};

// Hands out a plain run of one round. The repeating is done by `ActionManager`, which asks
// `isEndless` and starts a new round; a sequence does not ask, so inside one it plays once.
class Forever final : public Action {
public:
    explicit Forever(Action* round) : Action(round->getDuration()), round_(round) {}
    bool isEndless() const override { return true; }
    std::unique_ptr<ActionRun> start(Node& node) const override { return round_->start(node); }

private:
    Ref<Action> round_;
};

}  // namespace

Action* sequence(const std::vector<Action*>& steps) {
    return make<Sequence>(withoutNulls(steps), 1);
}

Action* repeat(Action* action, int times) {
    // A null action leaves an empty sequence, which ends at once.
    return make<Sequence>(withoutNulls({action}), times);
}

Action* repeatForever(Action* action) {
    return action ? make<Forever>(action) : nullptr;
}

Action* spawn(const std::vector<Action*>& parts) {
    const RefVector<Action> actions = withoutNulls(parts);
    float longest = 0;
    for (const auto& action : actions) longest = std::max(longest, action->getDuration());

    return makeAction(longest, [=](Node& node) {
        std::vector<std::unique_ptr<ActionRun>> runs;
        for (const auto& action : actions) runs.push_back(action->start(node));
        // `actions` is the copy held by the enclosing function, so only the runs are made per
        // performance.
        return [&actions, longest, runs = std::move(runs)](float progress) mutable {
            const float time = std::max(progress, 0.f) * longest;
            for (size_t i = 0; i < runs.size(); ++i) {
                // A shorter part is dropped after its last update, so it neither sees a second 1
                // nor moves again if an easing swings back.
                if (!runs[i]) continue;
                const float duration = actions[i]->getDuration();
                if (duration == longest) {
                    // Unchanged, so that these parts follow an easing that overshoots.
                    runs[i]->update(progress);
                } else if (hasReached(time, duration)) {
                    std::exchange(runs[i], nullptr)->update(1);
                } else {
                    // A part of 0.5 seconds beside one of 2 gets 0.5 at progress 0.125. The
                    // duration is not 0 here, as such a part has been reached at time 0.
                    runs[i]->update(time / duration);
                }
            }
        };
    });
}

Action* targeted(Node* node, Action* action) {
    if (!action) return nullptr;
    // The node is held weakly, so the action does not keep it alive; the inner action is owned.
    return makeAction(action->getDuration(), [other = Weak<Node>(node), inner = Ref<Action>(action)](Node&) {
        return [other, run = other ? inner->start(*other.get()) : nullptr](float progress) {
            // If the node was gone at the start, `run` is null, but `other` is empty then too and
            // the step does nothing. The strong reference keeps the node alive through an update
            // that removes it.
            if (const Ref<Node> alive = other.get()) run->update(progress);
        };
    });
}

Action* ease(Action* action, Callback<float(float)> curve) {
    if (!action) return nullptr;
    return makeAction(action->getDuration(), [curve, inner = Ref<Action>(action)](Node& node) {
        // The end skips the curve, because a curve may miss 1 by a rounding error and the last
        // update has to be exactly 1.
        return [&curve, run = inner->start(node)](float progress) { run->update(progress == 1 ? 1 : curve(progress)); };
    });
}

namespace {

// Fixes the second argument, a rate or a period, so that the curve fits `ease`.
Action* easeWith(Action* action, float (*curve)(float, float), float parameter) {
    return ease(action, [=](float t) { return curve(t, parameter); });
}

}  // namespace

// At rate 2, half the time gives a quarter of the way here and about 0.71 in `easeOut`.
Action* easeIn(Action* action, float rate) {
    return easeWith(action, easing::in, rate);
}
Action* easeOut(Action* action, float rate) {
    return easeWith(action, easing::out, rate);
}
Action* easeInOut(Action* action, float rate) {
    return easeWith(action, easing::inOut, rate);
}
Action* easeSineIn(Action* action) {
    return ease(action, easing::sineIn);
}
Action* easeSineOut(Action* action) {
    return ease(action, easing::sineOut);
}
Action* easeSineInOut(Action* action) {
    return ease(action, easing::sineInOut);
}
Action* easeExponentialIn(Action* action) {
    return ease(action, easing::exponentialIn);
}
Action* easeExponentialOut(Action* action) {
    return ease(action, easing::exponentialOut);
}
Action* easeExponentialInOut(Action* action) {
    return ease(action, easing::exponentialInOut);
}
// The curve dips below 0 first, about -0.09 at half time, so a move backs away from its goal
// before it sets off.
Action* easeBackIn(Action* action) {
    return ease(action, easing::backIn);
}
Action* easeBackOut(Action* action) {
    return ease(action, easing::backOut);
}
Action* easeBackInOut(Action* action) {
    return ease(action, easing::backInOut);
}
Action* easeBounceIn(Action* action) {
    return ease(action, easing::bounceIn);
}
// The curve first touches 1 at about 0.36 of the time, which already finishes a sequence inside
// it.
Action* easeBounceOut(Action* action) {
    return ease(action, easing::bounceOut);
}
Action* easeBounceInOut(Action* action) {
    return ease(action, easing::bounceInOut);
}
// A smaller period makes more swings in the same time.
Action* easeElasticIn(Action* action, float period) {
    return easeWith(action, easing::elasticIn, period);
}
Action* easeElasticOut(Action* action, float period) {
    return easeWith(action, easing::elasticOut, period);
}
Action* easeElasticInOut(Action* action, float period) {
    return easeWith(action, easing::elasticInOut, period);
}

}  // namespace engine
