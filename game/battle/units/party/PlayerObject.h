#pragma once

#include <memory>

#include "game/battle/units/core/StatusHolding.h"
#include "game/battle/units/core/UnitBase.h"
#include "game/battle/units/core/UnitParticles.h"

class SkillBase;

/// One member of the party: a framed picture in the row under the HP bar. It counts its attack up while the player
/// cuts, strikes when the party does, and collects points for its skill, which a tap on it offers.
class PlayerObject : public UnitBase {
public:
    /// A new last member of the party, which owns it.
    static PlayerObject* Create(const UnitData& record);
    explicit PlayerObject(const UnitData& record);
    ~PlayerObject() override;
    void Destroy() override;

    void SuperUpdate() override;
    void UpdateIcons() override { icons_.update(data.statuses); }
    void SetPosOfUI();

    /// A bound member gains nothing.
    void AddSpPoint(int points) override;
    virtual void SetMpDamage(int points);
    bool isSkillCharged() const { return data.skill.point >= data.skill.cost; }
    /// Bound in its attack or in its skill; either keeps it from using the skill.
    bool IsBindStatus() const;
    /// The player has confirmed the skill. It fires as soon as it is charged and the battle waits.
    void requestSkill() { isSkillRequested = true; }
    void ReCreateSkillMonsterSkill() override;
    SkillBase* getActiveSkill() const { return activeSkill.get(); }
    SkillBase* getLeaderSkill() const { return leaderSkill.get(); }

    void AddStatus(std::unique_ptr<UnitStatus> status) override;
    bool RemoveStatus(UnitStatus* status) override;
    void AllRemoveStatus() override;

    /// Shoots at a point of the window.
    void SetAtkParticle(engine::Point target);
    /// One pulse of a ready skill's glow.
    void LoopAnimations();
    bool isSkillShining() const { return isShining; }

private:
    void StateInit() override;
    void Wait() override;
    void AtkEffect() override;
    void AtkWait() override;
    void AtkEffect2() override;
    void Atk() override;
    void AtkEnd() override;
    void StatusBegin() override;
    void StatusEnd() override;
    void SkillBegin() override;
    void SkillEffect() override;
    void SkillAtk() override;

    void createNodes();
    void CreateSkill();
    void createLeaderSkill();
    void applyLeaderSkill();
    bool leadsParty() const { return partyIndex == 0 || data.isFriendHelper; }
    void followTouch();
    void useRequestedSkill();
    void ShineUnitIcon(bool on);
    void DispReadyEffect(bool on);

    void ClearCounter();
    void UpdateBaseDamaEffect();
    bool UpdateComboDamaEffect();
    void UpdateAtkValue();
    bool IsStringEffect() const;
    void SetChargeEffect();
    void SetParticleEffect(engine::Point point);
    engine::Point labelHome() const;

    int partyIndex = 0;
    bool isShining = false;
    bool isSkillRequested = false;
    /// A finger has gone down on the picture and is still there.
    bool isTouched = false;
    /// How many cuts of its colour, and of all colours, the count-up has taken in.
    int baseCounter = 0;
    int comboCounter = 0;
    /// How far the label may climb in a sub-step.
    int countStep = 0;

    std::unique_ptr<SkillBase> activeSkill;
    std::unique_ptr<SkillBase> leaderSkill;

    engine::Ref<engine::Layer> unitLayer;
    engine::Sprite* frameBase = nullptr;
    engine::Sprite* frameSprite = nullptr;
    engine::Node* baseGlow_ = nullptr;
    engine::Node* frameGlow_ = nullptr;
    engine::Node* chargeNode = nullptr;
    StatusIconCycle icons_;
    UnitParticles particles;
};
