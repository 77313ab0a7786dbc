#pragma once

#include <utility>
#include <vector>

#include "game/devtools/base/DebugSettingScene.h"

// The setting dialogs of the battle's developer switches. Each is pushed over a running battle by a developer handler
// of the battle header, and its OK pops it.

/// The colour-chain bonus switch, "ColorChainBonus", which nothing reads yet.
class DebugColorCainSetting : public DebugSettingScene {
public:
    static constexpr char kColorChainBonus[] = "ColorChainBonus";

    static engine::Scene* scene() { return sceneOf<DebugColorCainSetting>(); }
    static DebugColorCainSetting* create() { return engine::make<DebugColorCainSetting>(); }
    bool init() override;

private:
    void DidTapSetting(engine::MenuItem* sender);
    void DidTapOk();
};

/// The attribute and type of the blade effect of the battle's sword.
class DebugSwordEffectScene : public DebugSettingScene {
public:
    static engine::Scene* scene() { return sceneOf<DebugSwordEffectScene>(); }
    static DebugSwordEffectScene* create() { return engine::make<DebugSwordEffectScene>(); }
    bool init() override;

    /// The attribute of the chosen pair, or 0 without pairs.
    int getAttribute() const { return pairs_.empty() ? 0 : pairs_[index_].first; }
    int getType() const { return type_; }

private:
    void DidTapButton();
    void DidTapTypeButton();
    void DidTapOk();

    /// Each attribute with its number of types.
    std::vector<std::pair<int, int>> pairs_;
    std::size_t index_ = 0;
    int type_ = 0;
    Row attributeRow_{};
    Row typeRow_{};
};

/// Whether the time calculation lets turns overlap; nothing reads it yet. OK also clears the party's statuses.
class DebugTimeCalculationSetting : public DebugSettingScene {
public:
    static engine::Scene* scene() { return sceneOf<DebugTimeCalculationSetting>(); }
    static DebugTimeCalculationSetting* create() { return engine::make<DebugTimeCalculationSetting>(); }
    bool init() override;

    static bool GetOverlapSetting() { return overlap; }

private:
    void DidTapSetting(engine::MenuItem* sender);
    void DidTapOk();

    static inline bool overlap = true;
    bool copy_ = true;
};

/// Undead modes of the party and the enemies, and a full recovery of the party.
class DebugUndeadSettingScene : public DebugSettingScene {
public:
    static constexpr char kPlayerUndeadState[] = "PlayerUndeadState";
    static constexpr char kPlayerUndeadHp[] = "PlayerUndeadHp";

    static engine::Scene* scene() { return sceneOf<DebugUndeadSettingScene>(); }
    static DebugUndeadSettingScene* create() { return engine::make<DebugUndeadSettingScene>(); }
    bool init() override;

private:
    void DidTapPlayerState(engine::MenuItem* sender);
    void DidTapEnemyState(engine::MenuItem* sender);
    void DidTapRecover();
    void DidTapOk();
};
