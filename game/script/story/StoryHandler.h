#pragma once

#include <string>

#include "engine/Engine.h"

/// One story as its condition file describes it: where it plays, and with which script and scene.
class StoryHandler : public engine::Object {
public:
    static StoryHandler* create() { return engine::make<StoryHandler>(); }
    /// Null when the file cannot be read.
    static StoryHandler* createFromFile(const std::string& path);
    /// "Story/condition01015.plist" for 1015.
    static std::string conditionPath(int storyId);

    /// Takes the story id and the tutorial type from it.
    void setCondition(engine::Dictionary condition) { condition_ = std::move(condition); }
    const engine::Dictionary& getCondition() const { return condition_; }
    /// An entry of the condition; empty when it is missing or is no text.
    std::string getText(std::string_view key) const;

    std::string getStoryId() const { return getText("StoryId"); }
    /// The lesson that the story belongs to; empty for a plain story.
    std::string getTutorialType() const { return getText("TutorialType"); }
    std::string getScriptFile() const { return getText("ScriptFile"); }

private:
    engine::Dictionary condition_;
};
