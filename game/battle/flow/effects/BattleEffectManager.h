#pragma once

#include <map>
#include <vector>

#include "engine/Engine.h"

/// The short animations of a cut, six of each, read before the first turn so that none has to be read during a stroke.
class BattleEffectManager {
public:
    enum class EffectType {
        /// A `SPlayer::CCBHandlerNode` that plays "IN", and "OUT" when it is told to.
        CriticalTitle = 0,
        /// The same, around a `ComboNumEffectCCBILayer`.
        ComboNumber = 1,
        /// A `SwordSlashCCBILayer`, along the y axis until it is turned. It removes itself.
        SwordTrail = 2,
        CriticalSwordTrail = 3,
        /// A `SPlayer::CCBHandlerNode` that plays its default timeline and ends invisible.
        TimeWarp = 4,
    };

    struct EffectHandler {
        /// Never null: an empty node stands in for a layout that cannot be read.
        engine::Ref<engine::Node> node;
        bool inUse = false;
        /// May be null.
        engine::Ref<engine::LayoutAnimator> animator;
    };

    static constexpr int kPoolSize = 6;

    static BattleEffectManager* GetInstance();

    void CreateEffects();
    void ReleaseEffects();

    /// A free instance, or else the oldest: visible, without a parent, and at the start of its first timeline.
    /// Only between `CreateEffects` and `ReleaseEffects`.
    EffectHandler& GetEffect(EffectType type);
    /// Frees the instance, and leaves its node where it is.
    void DetachEffect(const engine::Node* node);
    /// Hides and frees the combo numbers and the critical titles.
    void HideBlockMessageEffects();

private:
    std::map<EffectType, std::vector<EffectHandler>> effects_;
};
