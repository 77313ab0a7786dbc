/*
 * Holds the party's sword: it draws the blade and, once the units exist, raises their attack and
 * fires the sword's skill. The order matters, as the skill runs on units that already have their
 * bonus.
 */
#include "game/battle/units/sword/TestSwordBase.h"

#include "engine/core/Saturating.h"
#include "game/battle/board/BlockManager.h"
#include "game/battle/board/blade/BladeTest.h"
#include "game/battle/units/core/Arithmetic.h"
#include "game/battle/units/debug/BattleLog.h"
#include "game/battle/units/skills/SkillBase.h"
#include "game/battle/units/skills/SkillExecution.h"
#include "game/battle/units/skills/SkillFactory.h"
#include "game/collection/records/SwordModel.h"

SwordData::SwordData(const SwordModel* model) {
    if (!model) return;
    level = model->level;
    colorAttr = model->colorAttr;
    hpBonus = engine::saturatingCast(model->hpAdjust);
    // Indexed by colour number, so the order must match the colour constants. The three slots not
    // listed are zero.
    colorBonus = {0, model->redAdjust, model->blueAdjust, model->greenAdjust, model->yellowAdjust, model->purpleAdjust};
}

TestSwordBase::TestSwordBase(SwordData record) : data(std::move(record)), bladeEffect(std::make_unique<BladeTest>()) {
    // The skill gets a pointer into `data`, which is declared before `skill` and so is destroyed
    // after it.
    if (data.skillData) skill = SkillFactory::GetInstance()->CreateSwordSkill(&*data.skillData);
    bladeEffect->Create(board().getBlockLayer());
    bladeEffect->CreateBladeParticles(data.colorAttr, data.bladeType);
}

TestSwordBase::~TestSwordBase() {
    bladeEffect->Destroy();
}

void TestSwordBase::SetVisibleEffect(bool visible) {
    bladeEffect->SetVisibleEffect(visible);
}

void TestSwordBase::AddMotionStreakPoint(engine::Point point) {
    bladeEffect->AddMotionStreakPoint(point);
}

void TestSwordBase::SetALLReviseToUnits(const UnitList& units) {
    for (UnitBase* unit : units) {
        SetAttributeReviseToUnit(unit);
        BattleLog::Util::PlayerUnitLog(unit->data);
    }
    if (skill) SwordBeginSkill(skill.get());
}

void TestSwordBase::SetAttributeReviseToUnit(UnitBase* unit) const {
    UnitData& record = unit->data;
    if (record.colorAttr < kColorRed || record.colorAttr > kColorFiller) return;
    // Keeps the attack from before the bonus. With attack 200 and a bonus of 25, `baseAttack` is
    // 200 and `attack` 250. A second call would raise the raised value, so call it once per unit.
    record.baseAttack = record.attack;
    record.attack =
        plusTruncated(record.attack, static_cast<float>(record.attack) * (data.colorBonus[record.colorAttr] / 100));
}

void TestSwordBase::DebugUpdateSwordEffect(int color, int type) {
    data.colorAttr = color;
    data.bladeType = type;
    bladeEffect->CreateBladeParticles(color, type);
}
