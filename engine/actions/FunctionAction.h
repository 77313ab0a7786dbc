#pragma once

#include <memory>
#include <utility>

#include "engine/actions/Action.h"

namespace engine {

/// An action made of two functions: `begin(node)` reads the values to start from and answers the function that takes
/// the progress of that one performance.
template <class Begin>
class FunctionAction final : public Action {
public:
    FunctionAction(float duration, Begin begin) : Action(duration), begin_(std::move(begin)) {}

    std::unique_ptr<ActionRun> start(Node& node) const override { return std::make_unique<Run>(begin_(node)); }

private:
    using Step = std::invoke_result_t<const Begin&, Node&>;

    struct Run final : ActionRun {
        explicit Run(Step function) : step(std::move(function)) {}
        void update(float progress) override { step(progress); }
        Step step;
    };

    Begin begin_;
};

template <class Begin>
Action* makeAction(float duration, Begin begin) {
    return autoreleased(new FunctionAction<Begin>(duration, std::move(begin)));
}

}  // namespace engine
