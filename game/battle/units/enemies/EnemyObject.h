#pragma once

#include <memory>
#include <vector>

#include "game/battle/units/core/StatusHolding.h"
#include "game/battle/units/core/UnitBase.h"
#include "game/battle/units/core/UnitParticles.h"
#include "game/battle/units/enemies/DamageNumbers.h"
#include "game/battle/units/enemies/EnemyHPBar.h"

class SkillBase;

/// One enemy on the field. It counts its turns down, attacks when they run out, perhaps with its skill, drains the hits
/// that it takes from its HP, and fades into a drop when that is gone.
class EnemyObject : public UnitBase {
public:
    /// A new last enemy of the wave. The enemy manager owns it, and its `RemoveUnit` ends it.
    static EnemyObject* Create(const UnitData& record);
    explicit EnemyObject(const UnitData& record);
    ~EnemyObject() override;
    void Destroy() override;

    void SuperUpdate() override;
    void UpdateIcons() override { icons_.update(data.statuses); }

    /// Set the scale first: the position is that of its feet.
    virtual void SetScale(float scale);
    virtual void SetPosition(engine::Point feet);
    virtual void SetHpBarWidth(int width);

    void SetDamage(const UnitData& attacker) override;
    void SetStatusDamage(const UnitData& source, bool applyDefense, bool applyAttribute) override;
    void SetDamageWait(float seconds) override { damageWait = seconds; }

    void AddStatus(std::unique_ptr<UnitStatus> status) override;
    bool RemoveStatus(UnitStatus* status) override;
    /// Starts the turn of its statuses.
    virtual void StatusInit() { state = UnitState::StatusBegin; }

    void InitTurnCounter() { data.attackTurn = data.maxAttackTurn; }
    void AddTurnCount(int turns);

    void ReCreateSkillMonsterSkill() override;
    SkillBase* getSkill() const { return monsterSkill.get(); }
    /// It has a pre-emptive skill that has not fired yet.
    bool owesFirstSkill() const { return data.skill.spEffect == SkillData::kPreemptive && !data.isUsedFirstSkill; }
    /// Throws a ball of that colour at a point of the party's member layer.
    void SetAtkParticle(engine::Point target, engine::Color3 color);

    /// Its whole turn at once, for the developer tools.
    void DebugAttack();

private:
    /// How the undead switch holds the HP up while they drain.
    enum class Undead { StopsAtFloor, RisesFromZero };

    struct Hit {
        int damage;
        int color;
    };

    void Wait() override;
    void AtkWait() override;
    void AtkEffect2() override;
    void Atk() override;
    void AtkEnd() override;
    void DamaWait() override;
    void Dama() override;
    void DeadEffect() override;
    void StatusBegin() override;
    void StatusDama() override;
    void StatusEnd() override { state = UnitState::AtkEnd; }
    void SkillBegin() override;
    void SkillEffect() override;
    void SkillAtk() override;

    bool windUp();
    void launchAttack();
    void strikeParty();
    bool hasSkill() const;
    bool CheckSkillStartSuccess() const;
    void ActuateFirstSkill();

    void takeHit(const UnitData& source, int damage, UnitState next);
    void drain(int points, Undead undead);
    bool suffer(Undead undead, float quakeStep);
    void SetDamaStringEffect(const Hit& hit);

    void CreateTurnString();
    void SetTurnString();
    void SetTurnStringPos();
    void UpdateTurnString();
    void CreateTargetCircle();
    void UpdateTouchTarget();

    std::unique_ptr<SkillBase> monsterSkill;
    UnitList skillTargets;
    /// Bound or paralysed for this turn.
    bool cannotAttack = false;
    bool skillRolled = false;
    bool attackedThisTurn = false;
    /// Seconds.
    float attackDelay = 0;
    float firstSkillTimer = 0;
    float damageWait = 0;

    /// Those that have no number yet.
    std::vector<Hit> hits;
    bool hitByAttribute = false;
    int drainStep = 1;
    int flashCounter = 0;
    int fadeAlpha = 255;

    /// Where the picture rests, and returns to after a shake.
    engine::Point home_;
    std::unique_ptr<EnemyHPBar> hpBar;
    DamageNumbers numbers_;
    engine::Ref<engine::Sprite> shadow;
    engine::Sprite* targetCircle = nullptr;
    /// The index of the first character after the word in the turn label.
    int firstTurnDigit_ = 0;
    StatusIconCycle icons_;
    UnitParticles particles;
};
