#pragma once

#include <string>

#include "engine/Engine.h"

class DtoHolderGrimoires;

/// One member of the party in a battle, or the leader that the helper has lent.
class BattleGrimoireModel : public engine::Object {
public:
    static BattleGrimoireModel* create() { return engine::make<BattleGrimoireModel>(); }

    /// From an owned grimoire; null changes nothing.
    void initWithData(const DtoHolderGrimoires* row);
    /// From a dictionary with the server's keys.
    void initWithData(const engine::Dictionary& data);

    /// The record's object in the battle save. `friendFlag` is not part of it.
    std::string toString() const;
    static BattleGrimoireModel* fromString(const std::string& text);

    int seqNo = 0;
    /// The grimoire's id.
    int targetId = 0;
    int colorAttr = 0;
    int type = 0;
    int level = 0;
    int maxLevel = 0;
    std::string comment;
    std::string name;
    int rare = 0;
    int cost = 0;
    int hp = 0;
    int attack = 0;
    int heal = 0;
    int baseAttack = 0;
    int baseHeal = 0;

    /// The skill's charge; it is ready at `skillCost`.
    int skillPoint = 0;
    int skillId = 0;
    std::string skillName;
    int skillCost = 0;
    std::string skillComment;
    int skillEffectId = 0;
    float skillEffectValue = 0;
    float skillEffectValue2 = 0;
    int skillEffectTurn = 0;

    int groupSkillId = 0;
    std::string groupSkillName;
    std::string groupSkillComment;
    int groupSkillEffectId = 0;
    /// 0 is every colour.
    int groupSkillEffectColor = 0;
    float groupSkillEffectValue = 0;
    float groupSkillEffectValue2 = 0;

    bool hasImage = false;
    bool canShowDetail = false;
    bool isHelper = false;
    bool isPartyMember = false;
    int attackPoint = 0;
    int turnPowerUp = 0;
    float ratePowerUp = 0;
    int turnSleep = 0;
    int turnSkillSealed = 0;
    /// The lender is a friend.
    bool friendFlag = false;
    /// One dictionary of texts for each status.
    engine::Array unitStatus;

private:
    void readyForBattle();
};
