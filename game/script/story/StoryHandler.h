#pragma once

#include <string>

#include "engine/Engine.h"

/// One story that is due: its id, and the condition file that says where and how it plays.
class StoryHandler : public engine::Object {
public:
    static StoryHandler* create() { return engine::make<StoryHandler>(); }
    /// With the condition's own "StoryId" and "TutorialType".
    static StoryHandler* create(engine::Dictionary condition) {
        return engine::make<StoryHandler>(std::move(condition));
    }

    StoryHandler() = default;
    explicit StoryHandler(engine::Dictionary condition) : condition_(std::move(condition)) {}

    std::string getStoryId() const { return condition_.getString("StoryId"); }
    /// Empty when the condition names none.
    std::string getTutorialType() const { return condition_.getString("TutorialType"); }
    const engine::Dictionary& getCondition() const { return condition_; }

private:
    engine::Dictionary condition_;
};
