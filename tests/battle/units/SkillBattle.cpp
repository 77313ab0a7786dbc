/*
 * Sets up a standard battle for trying out one skill at a time and describes in a line of text
 * what the skill has changed. start builds a party and three enemies with round numbers; wound,
 * useSkill and sufferTurn move the battle on; changes then compares many measures with their
 * neutral values and names those that differ. The constants are shared by the set-up and the
 * report, so a change to the party or the enemies must keep both in step. startHp_ is the mark
 * from which HP changes are counted, and start and wound set it.
 */
#include "tests/battle/units/SkillBattle.h"

#include "game/battle/board/BlockManager.h"
#include "game/battle/units/statuses/StatusList.h"

using namespace engine;
using namespace support;

namespace {

// Five members with 1000 HP each, as equipParty sets them. It has to follow if either number
// changes.
constexpr int kPartyHp = 5000;
constexpr int kEnemySpeed = 5;
constexpr float kStartGauge = 4;
constexpr int kSkillCost = 10;
/// Seconds in which damage and recovery have drained and every effect has ended.
constexpr double kAftermath = 2;

// Strength scales HP, attack and defence alike, so the three enemies can be told apart by their
// figures: strength 2 means 20000, 200 and 20.
Columns enemyOf(int color, int strength) {
    return {{"color", color},
            {"hp", 10000 * strength},
            {"attack", 100 * strength},
            {"defense", 10 * strength},
            {"speed", kEnemySpeed}};
}

void equipParty(const BattleModel::Party& party, const Effect& active, const Effect& leader) {
    for (int i = 0; BattleGrimoireModel * member : party) {
        // Colour and type run 1, 2, 3, 4 and start over at 1 for the fifth member.
        member->colorAttr = member->type = i++ % 4 + 1;
        member->hp = 1000;
        member->attack = 100;
        // Five times 20 makes the 100 that changes takes as the neutral heal.
        member->heal = 20;
        // Clears the skills of the whole party first. The front member gets the ones on trial
        // after the loop, so that order must stay.
        member->skillEffectId = member->groupSkillEffectId = 0;
        member->skillPoint = member->skillCost = kSkillCost;
    }
    party.back()->isHelper = true;

    BattleGrimoireModel& first = *party.front();
    first.skillEffectId = active.id;
    first.skillEffectValue = active.value;
    first.skillEffectValue2 = active.value2;
    first.skillEffectTurn = active.turns;
    first.groupSkillEffectId = leader.id;
    first.groupSkillEffectValue = leader.value;
    first.groupSkillEffectValue2 = leader.value2;
    first.groupSkillEffectColor = leader.color;
}

// Takes only the id, value, turns and attack type of the effect; its second value and colour are
// not passed on.
void equipEnemy(BattleMonsterModel& enemy, const Effect& skill) {
    enemy.skillEffectId = skill.id;
    enemy.skillEffectValue = skill.value;
    enemy.skillEffectTurn = skill.turns;
    enemy.reverseType = skill.attackType;
    // A full 100 leaves the use of the skill as little to chance as possible.
    enemy.skillProbability = 100;
    enemy.skillName = enemy.skillComment = "Trial";
}

/// Collects the measures that are not at their neutral value.
class Report {
public:
    void note(const std::string& text) { text_ += (text_.empty() ? "" : ", ") + text; }
    void flag(const char* name, bool on) {
        if (on) note(name);
    }
    // Compares exactly, so a neutral value has to be one that the measure hits without rounding.
    void value(const char* name, double actual, double neutral) {
        if (actual != neutral) note(format("%s %g", name, actual));
    }
    // The plus in the format shows a sign for gains too, as in "hp +50".
    void change(const char* name, double difference) {
        if (difference != 0) note(format("%s %+g", name, difference));
    }
    void row(const char* name, const UnitList& units, double neutral,
             const std::function<double(const UnitData&)>& measure) {
        std::string text = name;
        bool differs = false;
        // Goes through the whole list even after a difference is found, because a row shows the
        // figures of all its units or is left out. If only the second of three enemies lost 50, it
        // reads "damage 0 50 0".
        for (const UnitBase* unit : units) {
            const double actual = measure(unit->data);
            differs |= actual != neutral;
            text += format(" %g", actual);
        }
        if (differs) note(text);
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

/// Of the latest status; 0 without any.
int turnsLeft(const StatusList& statuses) {
    // Looks at the last entry alone, so older statuses do not show up in the turn counts.
    return statuses.empty() ? 0 : statuses.back()->m_turn_counter;
}

}  // namespace

void SkillBattle::start(const Loadout& skills) {
    // skills is captured by reference in the edit, so the edit has to run before start returns.
    startBattle(game, {.party = {1, 5, 9, 13, 101},
                       .swordId = 0,
                       .waves = {{enemyOf(kColorGreen, 1), enemyOf(kColorBlue, 2), enemyOf(kColorRed, 3)}},
                       .patternRows = {{{"block_id", "BAR"}}},
                       .editModel = [&](BattleModel& model) {
                           equipParty(model.getGrimoireList(), skills.active, skills.leader);
                           equipEnemy(*model.getBattleList().front().front(), skills.enemy);
                           // Has to come after both equip calls, so that it works from the values
                           // they set.
                           model.initValues();
                       }});
    // Starting counters vary, so they are set to the value from which the delay is measured.
    for (UnitBase* unit : enemyManager().getEnemies()) unit->data.attackTurn = kEnemySpeed;
    playerManager().SetCriticalComboCount(kStartGauge);
    startHp_ = kPartyHp;
}

// Moves the mark for HP changes as well, so the wound itself is not reported and later healing
// shows as a gain from here.
void SkillBattle::wound(int damage) {
    playerManager().SetStatusDamage({.attackPoint = damage}, false);
    game.wait(kAftermath);
    startHp_ = playerManager().getHp();
}

void SkillBattle::useSkill() {
    member(0).data.skill.point = kSkillCost;
    member(0).requestSkill();
    // The points were filled to exactly the cost, so 0 shows that the skill has been paid for.
    game.waitUntil("the skill", [] { return member(0).data.skill.point == 0; });
    waitForTurn(game);
    game.wait(kAftermath);
    // Filled up again so that the price does not appear under points. Any other change the skill
    // made to the user's own points is overwritten too.
    member(0).data.skill.point = kSkillCost;
}

void SkillBattle::sufferTurn() {
    // A counter of 1 runs out in the coming turn, so none of the enemies is left waiting.
    for (UnitBase* unit : enemyManager().getEnemies()) unit->data.attackTurn = 1;
    passTurn(game);
    game.wait(kAftermath);
}

std::string SkillBattle::changes() const {
    const PlayerManager& party = playerManager();
    const StatusList& statuses = party.getStatuses();
    // Rows follow the order of these lists, so a figure's place in the text tells which unit it
    // belongs to.
    const UnitList &members = party.getMembers(), &enemies = enemyManager().getEnemies();
    Report report;

    report.row("damage", enemies, 0, [](const UnitData& unit) { return unit.maxHp - unit.currentHp; });
    report.row("defence", enemies, 1, [](const UnitData& unit) { return GetStatusDefenceRate(unit.statuses); });
    report.row("delay", enemies, 0, [](const UnitData& unit) { return unit.attackTurn - kEnemySpeed; });
    report.row("paralysed", enemies, 0, [](const UnitData& unit) { return IsParalyze(unit.statuses); });

    report.change("hp", party.getHp() - startHp_);
    report.value("max hp", party.getMaxHp(), kPartyHp);
    report.value("heal", party.GetRecoveryPoint(), 100);
    report.value("heal by attack", party.GetHealAttackTotalRecovery(), 0);
    // The party's statuses are weighed against each enemy in turn, so protection that depends on
    // the attacker shows in some places of the row only.
    report.row("taken", enemies, 1, [&](const UnitData& unit) { return GetStatusDefenceRate(statuses, unit); });
    report.flag("safe life", IsOneSafeLife(statuses));

    report.row("attack", members, 1, [](const UnitData& unit) { return GetStatusAttackRate(unit.statuses); });
    report.row("ability", members, 0, [](const UnitData& unit) { return GetStatusBattleAbility(unit.statuses); });
    report.row("asleep", members, 0, [](const UnitData& unit) { return IsBindAtk(unit.statuses); });
    report.row("sealed", members, 0, [](const UnitData& unit) { return IsBindSkill(unit.statuses); });
    report.row("points", members, kSkillCost, [](const UnitData& unit) { return unit.skill.point; });

    // Measured from the gauge that start set, not from zero.
    report.change("gauge", party.GetCriticalComboCount() - kStartGauge);
    report.value("gauge step", GetCCGageFactor(statuses), 0);
    report.value("time", battle().clock().getBudget(), CuttingClock::kDefaultBudget);
    report.flag("time frozen", battle().clock().frozen);
    report.value("blocks", board().GetBlockSelectCount(), 3);
    report.value("shape", party.GetStatusSettingShape(), 0);
    report.value("rainbows", std::ranges::count(party.GetStatusRainbowFlags(3), true), 0);
    report.value("obstacles", GetInterferenceSpriteNum(statuses), 0);
    report.flag("any way", board().ignoreOneWay);
    report.flag("one cut", board().ignoreMultiCut);
    // These two are read off the screen by their pictures, so they hold only while the queue is
    // being drawn.
    report.flag("grey queue", game.shows(picture("SelectorIcon_question.png")));
    report.flag("locked queue", game.shows(picture("SelectFrame_Gray.png")));

    report.value("party turns", turnsLeft(statuses), 0);
    report.row("member turns", members, 0, [](const UnitData& unit) { return turnsLeft(unit.statuses); });
    report.row("enemy turns", enemies, 0, [](const UnitData& unit) { return turnsLeft(unit.statuses); });
    return report.text();
}

// Builds a status directly, without a skill being used. The creator is a pointer to a factory
// method, so a test picks the kind of status by naming it, and the caller owns the result.
std::unique_ptr<UnitStatus> SkillBattle::status(UnitStatusFactory::Creator create, const Effect& effect) {
    const SkillData skill{.effectValue = effect.value,
                          .effectValue2 = effect.value2,
                          .effectTurn = effect.turns,
                          .effectColor = effect.color};
    return (UnitStatusFactory::GetInstance()->*create)(skill, false);
}
