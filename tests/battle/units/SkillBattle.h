#pragma once

#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/party/PlayerObject.h"
#include "game/battle/units/statuses/UnitStatusFactory.h"
#include "tests/support/battle/Battles.h"

/// A skill as the master data gives it.
struct Effect {
    int id = 0;
    float value = 0;
    float value2 = 0;
    int turns = 0;
    /// A leader skill's colour.
    int color = 0;
    /// An enemy skill's number of targets; 6 is everybody.
    int attackType = 6;
};

/// A running battle with round numbers, and no sword.
///
///     member   0     1     2      3       4 (the helper)        enemy     0      1      2
///     colour   red   blue  green  yellow  red                   colour    green  blue   red
///     type     1     2     3      4       1                     HP        10000  20000  30000
///     each has 1000 HP, attack 100 and heal 20                  attack    100    200    300
///                                                               defence   10     20     30
class SkillBattle : public support::BattleTest {
protected:
    /// The first member has the active and the leader skill, and the first enemy uses its skill with every attack.
    struct Loadout {
        Effect active, leader, enemy;
    };

    void start(const Loadout& skills = {});
    /// Takes that many HP off the party.
    void wound(int damage);
    /// The first member uses its skill, which plays to its end.
    void useSkill();
    /// A turn without a cut, in which every enemy attacks.
    void sufferTurn();

    /// Everything in which the battle differs from its start, as in "damage 1190 0 0, hp +595".
    std::string changes() const;

    static PlayerObject& member(int index) { return *playerManager().getMember(index); }
    static UnitBase& enemy(int index) { return *enemyManager().getEnemies().at(index); }
    static std::unique_ptr<UnitStatus> status(UnitStatusFactory::Creator create, const Effect& effect = {.turns = 3});

private:
    int startHp_ = 0;
};
