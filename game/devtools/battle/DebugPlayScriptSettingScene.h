#pragma once

#include <map>
#include <string>

#include "game/devtools/base/DebugSettingScene.h"

class StoryHandler;

/// Has the battle play one of the battle-lesson stories on demand, as if its trigger had fired.
class DebugPlayScriptSettingScene : public DebugSettingScene {
public:
    static constexpr char kNone[] = "None";

    static engine::Scene* scene() { return sceneOf<DebugPlayScriptSettingScene>(); }
    static DebugPlayScriptSettingScene* create() { return engine::make<DebugPlayScriptSettingScene>(); }
    bool init() override;

    /// An existing file keeps its description.
    void AddConditions(const std::string& file, const std::string& description);
    const std::map<std::string, std::string>& getConditions() const { return conditions_; }
    const std::string& getChosen() const { return chosen_; }

private:
    /// The lesson stories whose condition files the package holds.
    void SetConditions();
    void DidTapCondition();
    void DidTapOk();

    std::map<std::string, std::string> conditions_;
    std::size_t index_ = 0;
    Row row_{};
    engine::LabelTTF* description_ = nullptr;
    engine::Ref<StoryHandler> story_;
    std::string chosen_ = kNone;
};
