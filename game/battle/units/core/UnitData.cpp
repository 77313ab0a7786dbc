/*
 * Turns the battle models of a grimoire or a monster into the `UnitData` that the units work on.
 * Both functions refuse a null model before touching the record, then load a picture and copy the
 * values over, so the record keeps no pointer to the model. Only the fields named here are
 * written; the others keep what the record held.
 */
#include "game/battle/units/core/UnitData.h"

#include "game/battle/flow/model/BattleGrimoireModel.h"
#include "game/battle/flow/model/BattleMonsterModel.h"
#include "game/data/files/ImageStore.h"

using namespace engine;

namespace {

Sprite* createPicture(const std::string& path) {
    Sprite* picture = Sprite::create();
    // The stock image goes into the same sprite, so a unit whose own image fails to load still has
    // a picture to lay out.
    if (!picture->initWithFile(path)) picture->initWithFile("noimage106.png");
    return picture;
}

}  // namespace

bool SetPlayerUnitData(UnitData* out, const BattleGrimoireModel* grimoire) {
    if (!grimoire) return false;
    out->sprite = createPicture(ImageStore::getThumbGirlImage(grimoire->targetId));
    out->unitId = grimoire->targetId;
    out->colorAttr = grimoire->colorAttr;
    out->attack = grimoire->attack;
    // A member enters at full HP, whereas an enemy's current and maximum HP are copied separately
    // and may differ.
    out->currentHp = out->maxHp = grimoire->hp;
    out->heal = grimoire->heal;
    out->grimoireType = grimoire->type;
    // Replaces the whole `SkillData`: members left out of the braces return to their defaults, so
    // `isActivated` becomes false.
    out->skill = {.skillId = grimoire->skillId,
                  .cost = grimoire->skillCost,
                  .point = grimoire->skillPoint,
                  .effectId = grimoire->skillEffectId,
                  .effectValue = grimoire->skillEffectValue,
                  .effectValue2 = grimoire->skillEffectValue2,
                  .effectTurn = grimoire->skillEffectTurn,
                  .name = grimoire->skillName,
                  .comment = grimoire->skillComment};
    // Cost, points and turns are not given, so they are 0 for a leader skill.
    out->groupSkill = {.skillId = grimoire->groupSkillId,
                       .effectId = grimoire->groupSkillEffectId,
                       .effectValue = grimoire->groupSkillEffectValue,
                       .effectValue2 = grimoire->groupSkillEffectValue2,
                       .name = grimoire->groupSkillName,
                       .comment = grimoire->groupSkillComment,
                       .effectColor = grimoire->groupSkillEffectColor};
    out->isHelper = grimoire->isHelper;
    // The friend flag counts for helpers alone; a helper who is no friend has just `isHelper`.
    out->isFriendHelper = grimoire->isHelper && grimoire->friendFlag;
    return true;
}

bool SetEnemyUnitData(UnitData* out, const BattleMonsterModel* monster) {
    if (!monster) return false;
    out->sprite = createPicture(ImageStore::getMonsterImage(monster->monsterId));
    out->sprite->setScale(0);  // until the wave lays its enemies out
    out->unitId = monster->monsterId;
    out->currentHp = monster->currentHp;
    out->maxHp = monster->maxHp;
    out->attack = monster->attackPoint;
    out->defense = monster->defensePoint;
    out->maxAttackTurn = monster->maxAttackTurn;
    out->attackTurn = monster->attackTurn;
    out->colorAttr = monster->colorAttr;
    out->attackFlags = 0;
    out->size = monster->size;
    out->isUsedFirstSkill = monster->isUsedFirstSkill;
    // The ids are passed on unchanged. Only `kNone`, which is -1, means no drop; an id of 0 counts
    // as one.
    out->drop = {.experience = monster->experience,
                 .mana = monster->mana,
                 .dropGrimoireId = monster->dropGrimoire,
                 .dropGrimoireColor = monster->dropGrimoireColor,
                 .dropGrimoireLevel = monster->dropGrimoireLevel,
                 .dropGrimoireRare = monster->dropRare,
                 .dropSwordId = monster->dropSwordId,
                 .dropSwordColor = monster->dropSwordColor,
                 .dropSwordLevel = monster->dropSwordLevel,
                 .dropSwordRare = monster->dropSwordRare};
    // `skillId`, `cost` and `point` become 0, so comparing points with cost says nothing about an
    // enemy's skill.
    out->skill = {.effectId = monster->skillEffectId,
                  .effectValue = monster->skillEffectValue,
                  .effectValue2 = monster->skillEffectValue2,
                  .effectTurn = monster->skillEffectTurn,
                  .name = monster->skillName,
                  .comment = monster->skillComment,
                  .attackType = monster->reverseType,
                  .changeType = monster->changeType,
                  .probability = monster->skillProbability,
                  .spEffect = monster->skillSpEffect};
    return true;
}
