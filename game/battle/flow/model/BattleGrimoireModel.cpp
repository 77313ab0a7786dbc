/*
 * Fills one party member's battle record from a database row or a dictionary, and turns it into
 * save text and back. Both ways of filling end in readyForBattle, which sets the values that
 * belong to the battle and not to the source. Reading from save text skips that step, because the
 * text already holds those values as they stood. Writing and reading go through one shared list of
 * fields, so the two cannot drift apart, while the unit's statuses travel next to it as a piece of
 * their own.
 */
#include "game/battle/flow/model/BattleGrimoireModel.h"

#include "game/battle/flow/model/SaveText.h"
#include "game/battle/units/statuses/StatusSave.h"
#include "game/data/database/DaoHolderGrimoires.h"

using namespace engine;

namespace {

// Serves both directions: with a Writer the member is const and its fields are written, with a
// Reader they are filled. A new field needs one line here to survive a save. The strings are the
// keys in the saved text, so renaming one cuts it off from saves that already exist.
void describe(auto& member, auto& form) {
    form.field("seqNo", member.seqNo);
    form.field("targetId", member.targetId);
    form.field("colorAttr", member.colorAttr);
    form.field("type", member.type);
    form.field("level", member.level);
    form.field("maxLevel", member.maxLevel);
    form.field("comment", member.comment);
    form.field("name", member.name);
    form.field("rare", member.rare);
    form.field("cost", member.cost);
    form.field("hp", member.hp);
    form.field("attack", member.attack);
    form.field("heal", member.heal);
    // Saved apart from attack and heal, because those may have changed in battle and the starting
    // values could not be worked out from them.
    form.field("baseAttack", member.baseAttack);
    form.field("baseHeal", member.baseHeal);
    form.field("skillPoint", member.skillPoint);
    form.field("skillId", member.skillId);
    form.field("skillName", member.skillName);
    form.field("skillCost", member.skillCost);
    form.field("skillComment", member.skillComment);
    form.field("skillEffectId", member.skillEffectId);
    form.field("skillEffectValue", member.skillEffectValue);
    form.field("skillEffectValue2", member.skillEffectValue2);
    form.field("skillEffectTurn", member.skillEffectTurn);
    form.field("groupSkillId", member.groupSkillId);
    form.field("groupSkillName", member.groupSkillName);
    form.field("groupSkillComment", member.groupSkillComment);
    form.field("groupSkillEffectId", member.groupSkillEffectId);
    form.field("groupSkillEffectColor", member.groupSkillEffectColor);
    form.field("groupSkillEffectValue", member.groupSkillEffectValue);
    form.field("groupSkillEffectValue2", member.groupSkillEffectValue2);
    form.field("hasImage", member.hasImage);
    form.field("canShowDetail", member.canShowDetail);
    form.field("isHelper", member.isHelper);
    form.field("isPartyMember", member.isPartyMember);
    // These start at zero in readyForBattle and change from there, so a resumed member needs them
    // from the save.
    form.field("attackPoint", member.attackPoint);
    form.field("turnPowerUp", member.turnPowerUp);
    form.field("ratePowerUp", member.ratePowerUp);
    form.field("turnSleep", member.turnSleep);
    form.field("turnSkillSealed", member.turnSkillSealed);
}

}  // namespace

void BattleGrimoireModel::initWithData(const DtoHolderGrimoires* row) {
    // Without a row the member stays as it was, and readyForBattle is not run either.
    if (!row) return;
    seqNo = row->SEQ;
    targetId = row->grimoire_id;
    colorAttr = row->color;
    type = row->type_id;
    hp = row->hp;
    attack = row->attack;
    heal = row->heal;
    skillId = row->skill_id;
    skillName = row->skill_name;
    skillCost = row->skill_cost;
    skillComment = row->s_comment;
    skillEffectId = row->s_effect_id;
    skillEffectValue = row->s_effect_value;
    skillEffectValue2 = row->s_effect_value2;
    skillEffectTurn = row->s_effect_turn;
    groupSkillId = row->group_skill_id;
    groupSkillName = row->group_skill_name;
    groupSkillComment = row->g_comment;
    groupSkillEffectId = row->g_effect_id;
    groupSkillEffectColor = row->g_effect_color;
    groupSkillEffectValue = row->g_effect_value;
    groupSkillEffectValue2 = row->g_effect_value2;
    // Set outright, so that a flag from an earlier filling does not linger.
    friendFlag = false;
    readyForBattle();
}

void BattleGrimoireModel::initWithData(const Dictionary& data) {
    seqNo = data.getInt("SEQ");
    targetId = data.getInt("grimoire_id");
    colorAttr = data.getInt("color");
    // A dictionary without this key leaves the type as it is, since the current value is passed as
    // the default.
    type = data.getInt("grimoire_type", type);
    hp = data.getInt("hp");
    attack = data.getInt("attack");
    heal = data.getInt("heal");
    skillId = data.getInt("skill_id");
    skillName = data.getString("skill_name");
    skillCost = data.getInt("skill_cost");
    skillComment = data.getString("s_comment");
    skillEffectId = data.getInt("s_effect_id");
    skillEffectValue = data.getFloat("s_effect_value");
    skillEffectValue2 = data.getFloat("s_effect_value2");
    skillEffectTurn = data.getInt("s_effect_turn");
    groupSkillId = data.getInt("group_skill_id");
    groupSkillName = data.getString("group_skill_name");
    groupSkillComment = data.getString("g_comment");
    groupSkillEffectId = data.getInt("g_effect_id");
    groupSkillEffectColor = data.getInt("g_effect_color");
    groupSkillEffectValue = data.getFloat("g_effect_value");
    groupSkillEffectValue2 = data.getFloat("g_effect_value2");
    friendFlag = data.getBool("friend_flg");
    // Has to come after attack and heal are read, as it copies both.
    readyForBattle();
}

// Both initWithData overloads finish here. An attack of 120 is kept as a baseAttack of 120, and
// later changes to attack leave that copy alone.
void BattleGrimoireModel::readyForBattle() {
    baseAttack = attack;
    baseHeal = heal;
    hasImage = canShowDetail = true;
    // A member that is filled a second time loses its skill points and its running effects here.
    attackPoint = skillPoint = turnPowerUp = turnSleep = turnSkillSealed = 0;
    ratePowerUp = 0;
}

std::string BattleGrimoireModel::toString() const {
    saveText::Writer writer;
    describe(*this, writer);
    // A member without statuses gets no such entry in the text. The fragment must be added before
    // object() builds the result.
    if (!unitStatus.empty()) writer.fragment(UnitStatusToString("unitStatus", unitStatus));
    return writer.object();
}

// Does not call readyForBattle, which would wipe the skill points and the power-up and sleep turns
// just read, and would take the current attack for the base value.
BattleGrimoireModel* BattleGrimoireModel::fromString(const std::string& text) {
    BattleGrimoireModel* member = create();
    const saveText::Reader reader(text);
    describe(*member, reader);
    // Statuses have their own format, so the raw text under this key goes to their own parser, the
    // counterpart of the call in toString.
    member->unitStatus = UnitStatusFromString(reader.raw("unitStatus"));
    return member;
}
