#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "game/battle/units/effects/RunningEffects.h"
#include "game/battle/units/statuses/StatusList.h"
#include "game/battle/units/statuses/UnitStatusFactory.h"

class UnitBase;
struct SkillData;
struct UnitData;

/// Whom a skill acts on, and how.
struct SkillFlags {
    // The receivers. A skill may have several, which are served in this order.
    bool m_isEnemyTarget = false;
    /// The members, one by one.
    bool m_isMemberTarget = false;
    /// The party as a whole.
    bool m_isPartyTarget = false;
    bool m_isBlockOperation = false;
    bool m_isGageOperation = false;

    // Which enemies
    bool m_isAllTarget = false;
    /// Those of the record's colour.
    bool m_isAttributeEnemyTarget = false;
    /// Those that have hit the party in this turn.
    bool m_isCounterAttack = false;

    // Which members, when not those of the record's colour
    bool m_isSelfTarget = false;
    /// Those of the grimoire type `GetTargetType()`.
    bool m_isTypeTarget = false;
    /// Those of every other colour.
    bool m_isExceptAttributeTarget = false;
    /// The others are targets too, but get no status.
    bool m_isHelperOnly = false;

    // What happens to them
    /// Enemies are hit, if only for the least damage. Otherwise they are merely chosen.
    bool m_isDamageTarget = true;
    bool m_isUseDefence = false;
    bool m_isUseAttribute = false;
    /// Enemies' turn counters grow, or members' skill points fall.
    bool m_isTurnCountChange = false;
    bool m_isGrantStatus = false;
    bool m_isEndlessStatus = false;
    bool m_isCureStatus = false;

    /// The skill acts again at each status step of its user.
    bool m_isTurnStartAction = false;
    /// The effect at the centre of the enemies replaces those on the single targets.
    bool m_isWideEffectOnly = false;
    /// An effect is still queued or on stage.
    bool m_isEffectPlaying = false;
};

/// A skill of a member, an enemy or the sword. It does not run itself: it describes what it does through its flags
/// and its `Create...` members, which the functions of SkillExecution.h carry out, and it plays its own effects.
/// `SkillFactory` makes them.
class SkillBase : public SkillFlags {
public:
    enum class EmissionKind {
        Unit = 0,   ///< On a member, a delayed enemy or the selector.
        Group = 1,  ///< On the whole party, or at the centre of the enemies.
        Hit = 2,    ///< On an enemy that the skill has reached.
    };

    /// An effect that waits for its time.
    struct EmitterData {
        engine::Point position;
        EmissionKind kind = EmissionKind::Unit;
        /// In seconds.
        float delay = 0;
        bool allTargets = false;
        float elapsed = 0;
    };

    SkillBase() = default;
    SkillBase(const SkillBase&) = delete;
    SkillBase& operator=(const SkillBase&) = delete;
    virtual ~SkillBase() { Destroy(); }

    /// Takes the record, which has to outlive the skill. Some skills write its `effectColor`.
    virtual void Create(SkillData* record) = 0;
    void Destroy() { DestroyEffect(); }
    /// Once a sub-step.
    void Update();

    /// True for a `NullSkill`.
    virtual bool isNull() const { return false; }
    const SkillData& getSkillData() const { return *record_; }
    void SetSkillUser(UnitBase* user) { user_ = user; }
    /// The variant, as the class numbers them.
    virtual void SetSkillStatusID(int variant) { variant_ = variant; }
    int GetSkillStatusID() const { return variant_; }
    /// Marks the record as activated while it is fully charged.
    void CheckEnableSkill();
    /// Whether this use goes ahead. It may be a matter of chance.
    virtual bool IsCanEmitterSkill() const { return true; }

    /// The damage before the target's defence and the colour wheel.
    virtual int CreateAttackPoint(const UnitData& /*user*/, const UnitData& /*target*/) { return 0; }
    virtual int CreateRecoveryPoint(const UnitData& /*user*/) { return 0; }
    /// The turns that an enemy is delayed by, or the skill points that a member loses.
    virtual int CreateVariousPoint() const { return 0; }
    /// The id of the cure, as `PlayerManager::CanRecoveryStatus` takes it.
    virtual int GetRecoveryStatus() const { return 0; }
    /// The colour of the attackers that a counter answers; 0 is every colour.
    virtual int GetCounterTargetAttribute() const { return 0; }
    virtual int GetTargetType() const { return 0; }

    /// The statuses for one member, for the party and for one enemy.
    virtual NewStatuses CreateMultiStatusForPlayer(const UnitBase& user) const { return CreateMultiStatus(user); }
    NewStatuses CreateMultiStatusForHpBar(const UnitBase& user) const { return CreateMultiStatus(user); }
    NewStatuses CreateMultiStatusForEnemys(const UnitBase& user) const { return CreateMultiStatus(user); }

    /// Queues an effect. Its position is in the coordinates of the layer that it plays on.
    virtual void PlayEffectAnimation(EmitterData emission) { pending_.push_back(emission); }

protected:
    /// What a new status leaves out at its first status step. An enemy's skill comes just before that step.
    enum class Skip { Nothing, Turn, TurnAndEffect };

    /// Every `Create` begins with this. Effects play on the enemies' layer until the class chooses another.
    void Initialize(SkillData* record);

    /// May be null.
    virtual std::unique_ptr<UnitStatus> CreateStatus(const UnitBase& /*user*/) const { return nullptr; }
    virtual NewStatuses CreateMultiStatus(const UnitBase& user) const;
    /// From the skill's record.
    std::unique_ptr<UnitStatus> newStatus(UnitStatusFactory::Creator create, Skip skip = Skip::Nothing) const;

    virtual void SuperUpdate() {}
    /// Plays an emission through the members below it.
    virtual void EmitterEffects(const EmitterData& emission);
    virtual void SetParticleEffect(engine::Point /*position*/) {}
    virtual void SetAnimationEffect(engine::Point /*position*/) {}
    virtual void SetCCBIEffect(engine::Point /*position*/) {}
    virtual void SetAllTargetEffect(engine::Point /*position*/) {}

    SkillData* record_ = nullptr;
    UnitBase* user_ = nullptr;
    engine::Node* effectLayer_ = nullptr;
    RunningEffects effects_;
    /// Of the emission that is being played.
    EmissionKind emissionKind_ = EmissionKind::Unit;

private:
    void EffectUpdate();
    bool DelayEmitter();
    void DestroyEffect() { effects_.removeParticles(); }

    int variant_ = 0;
    std::vector<EmitterData> pending_;
};

/// The skill of a unit that has none, or one with an unknown effect id.
class NullSkill : public SkillBase {
public:
    void Create(SkillData* record) override { Initialize(record); }
    bool isNull() const override { return true; }
};
