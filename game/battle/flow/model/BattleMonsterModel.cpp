/*
 * Makes an enemy from the server's dictionary and turns it into save text and back.
 * `initWithDictionary` reads the stats, draws the first attack turn and converts the centre, then
 * leaves the drops and the skill to `readDrops` and `readSkill`. `toString` and `fromString` share
 * `describe` for the plain fields, while the list of statuses is handled beside it by its own pair
 * of functions.
 */
#include "game/battle/flow/model/BattleMonsterModel.h"

#include "game/battle/flow/model/SaveText.h"
#include "game/battle/units/statuses/StatusSave.h"

using namespace engine;

namespace {

// The picture's width and height, in the units of the server's centre. They serve to turn y round
// and give the default centre, 192 and 163.
constexpr Size kPictureSize{384, 326};

// Takes a const enemy with a Writer, or a mutable one with a Reader, so each line both saves and
// restores its field.
void describe(auto& monster, auto& form) {
    form.field("monsterId", monster.monsterId);
    form.field("monsterLv", monster.monsterLv);
    form.field("colorAttr", monster.colorAttr);
    form.field("currentHp", monster.currentHp);
    form.field("maxHp", monster.maxHp);
    form.field("attackTurn", monster.attackTurn);
    form.field("maxAttackTurn", monster.maxAttackTurn);
    form.field("attackPoint", monster.attackPoint);
    form.field("defensePoint", monster.defensePoint);
    form.field("experience", monster.experience);
    form.field("mana", monster.mana);
    form.field("dropGrimoire", monster.dropGrimoire);
    form.field("dropGrimoireColor", monster.dropGrimoireColor);
    form.field("dropGrimoireLevel", monster.dropGrimoireLevel);
    form.field("dropRare", monster.dropRare);
    form.field("dropSwordId", monster.dropSwordId);
    form.field("dropSwordLevel", monster.dropSwordLevel);
    form.field("dropSwordRare", monster.dropSwordRare);
    form.field("turnThoroughlyDamage", monster.turnThoroughlyDamage);
    form.field("rateThoroughlyDamage", monster.rateThoroughlyDamage);
    form.field("turnParalysis", monster.turnParalysis);
    form.field("rateParalysis", monster.rateParalysis);
    form.field("turnDefenseDown", monster.turnDefenseDown);
    form.field("rateDefenseDown", monster.rateDefenseDown);
    form.field("reverseType", monster.reverseType);
    form.field("changeType", monster.changeType);
    form.field("isAlive", monster.isAlive);
    form.field("size", monster.size);
    form.field("centerX", monster.centerX);
    form.field("centerY", monster.centerY);
    form.field("skillEffectId", monster.skillEffectId);
    form.field("skillEffectValue", monster.skillEffectValue);
    form.field("skillEffectValue2", monster.skillEffectValue2);
    form.field("skillEffectTurn", monster.skillEffectTurn);
    form.field("skillProbability", monster.skillProbability);
    form.field("skillSpEffect", monster.skillSpEffect);
    form.field("skillName", monster.skillName);
    form.field("skillComment", monster.skillComment);
    form.field("isUsedFirstSkill", monster.isUsedFirstSkill);
}

/// Nothing drops for an id that is empty or no number.
int dropId(const Value& id) {
    return id.asWholeNumber().value_or(BattleMonsterModel::kNoDrop);
}

}  // namespace

void BattleMonsterModel::initWithDictionary(const Dictionary& data) {
    monsterId = data.getInt("monster_id");
    monsterLv = data.getInt("monster_level");
    colorAttr = data.getInt("color");
    // Both get the same value, so the enemy enters at full health.
    currentHp = maxHp = data.getInt("hp");
    maxAttackTurn = data.getInt("speed");
    // Spreads the first attack around the usual interval: a speed of 3 gives 2, 3 or 4 turns. The
    // lower bound of 1 matters for short intervals, since a speed of 1 could otherwise draw 0.
    attackTurn = std::max(maxAttackTurn - 1 + randomBelow(3), 1);
    attackPoint = data.getInt("attack");
    defensePoint = data.getInt("defense");
    mana = data.getInt("mana");
    size = data.getInt("size");

    // The server measures from the top of the picture.
    const Point center(data.getFloat("center_x"), data.getFloat("center_y"));
    // A coordinate of 0 or less counts as not given, and the middle of the picture takes its
    // place. The two axes are decided separately.
    centerX = center.x > 0 ? center.x : kPictureSize.width / 2;
    // Turns the distance from the top into one from the bottom: a y of 100 becomes 326 - 100 =
    // 226. The test looks at the server's value, before it is turned round.
    centerY = center.y > 0 ? kPictureSize.height - center.y : kPictureSize.height / 2;

    readDrops(data);
    readSkill(data);
    turnThoroughlyDamage = turnParalysis = rateParalysis = turnDefenseDown = 0;
    rateThoroughlyDamage = rateDefenseDown = 0;
    isUsedFirstSkill = false;
    isAlive = true;
}

// Without an id, the colour, level and rarity of that drop are not read and keep what they had.
// They mean something only after the id has been compared with `kNoDrop`.
void BattleMonsterModel::readDrops(const Dictionary& data) {
    dropGrimoire = dropId(data["drop_grimoire_id"]);
    if (dropGrimoire != kNoDrop) {
        dropGrimoireColor = data.getInt("drop_grimoire_color");
        dropGrimoireLevel = data.getInt("drop_grimoire_level");
        dropRare = data.getInt("drop_grimoire_rare");
    }
    dropSwordId = dropId(data["drop_arm_id"]);
    if (dropSwordId != kNoDrop) {
        dropSwordColor = data.getInt("drop_arm_color");
        dropSwordLevel = data.getInt("drop_arm_level");
        dropSwordRare = data.getInt("drop_arm_rare");
    }
}

void BattleMonsterModel::readSkill(const Dictionary& data) {
    reverseType = data.getInt("attack_type");
    changeType = data.getInt("change_type");
    skillEffectId = data.getInt("m_effect_id");
    skillEffectValue = data.getFloat("m_effect_value");
    skillEffectValue2 = data.getFloat("m_effect_value2");
    skillEffectTurn = data.getInt("m_effect_turn");
    skillProbability = data.getInt("probability");
    skillSpEffect = data.getInt("sp_effect");
    // The present text is passed as the fallback, so a reply without this key leaves the name as
    // it is. The comment below works the same way.
    skillName = data.getString("m_skill_name", skillName);
    skillComment = data.getString("m_skill_comment", skillComment);
}

std::string BattleMonsterModel::toString() const {
    saveText::Writer writer;
    describe(*this, writer);
    // `UnitStatusToString` is given the key and builds it into its result, so the text goes in as
    // a fragment and not as the value of a field. An enemy without statuses gets no such key.
    if (!unitStatus.empty()) writer.fragment(UnitStatusToString("unitStatus", unitStatus));
    return writer.object();
}

BattleMonsterModel* BattleMonsterModel::fromString(const std::string& text) {
    BattleMonsterModel* monster = create();
    const saveText::Reader reader(text);
    describe(*monster, reader);
    // The key is missing for an enemy that had no statuses, so `UnitStatusFromString` has to
    // accept whatever `raw` gives for a missing key.
    monster->unitStatus = UnitStatusFromString(reader.raw("unitStatus"));
    return monster;
}
