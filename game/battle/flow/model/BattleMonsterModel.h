#pragma once

#include <string>

#include "engine/Engine.h"

/// One enemy of one wave.
class BattleMonsterModel : public engine::Object {
public:
    /// The id of a drop that the enemy does not carry.
    static constexpr int kNoDrop = -1;

    static BattleMonsterModel* create() { return engine::make<BattleMonsterModel>(); }

    /// From the sortie's reply. Draws the first `attackTurn`.
    void initWithDictionary(const engine::Dictionary& data);

    /// The record's object in the battle save. `dropSwordColor` is not part of it.
    std::string toString() const;
    static BattleMonsterModel* fromString(const std::string& text);

    int monsterId = 0;
    int monsterLv = 0;
    int colorAttr = 0;
    int currentHp = 0;
    int maxHp = 0;
    /// Turns until the next attack, and between two attacks.
    int attackTurn = 0;
    int maxAttackTurn = 0;
    int attackPoint = 0;
    int defensePoint = 0;

    int experience = 0;
    int mana = 0;
    int dropGrimoire = 0;
    int dropGrimoireColor = 0;
    int dropGrimoireLevel = 0;
    int dropRare = 0;
    int dropSwordId = 0;
    int dropSwordColor = 0;
    int dropSwordLevel = 0;
    int dropSwordRare = 0;

    int turnThoroughlyDamage = 0;
    float rateThoroughlyDamage = 0;
    int turnParalysis = 0;
    int rateParalysis = 0;
    int turnDefenseDown = 0;
    float rateDefenseDown = 0;
    /// The server's "attack_type" and "change_type".
    int reverseType = 0;
    int changeType = 0;
    bool isAlive = false;

    /// The size class, 1 to 5.
    int size = 0;
    /// The middle of the creature in its picture, from the lower left.
    float centerX = 0;
    float centerY = 0;

    int skillEffectId = 0;
    float skillEffectValue = 0;
    float skillEffectValue2 = 0;
    int skillEffectTurn = 0;
    int skillProbability = 0;
    int skillSpEffect = 0;
    std::string skillName;
    std::string skillComment;
    bool isUsedFirstSkill = false;
    /// One dictionary of texts for each status.
    engine::Array unitStatus;

private:
    void readDrops(const engine::Dictionary& data);
    void readSkill(const engine::Dictionary& data);
};
