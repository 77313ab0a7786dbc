#pragma once

#include <array>
#include <memory>
#include <optional>

#include "game/battle/units/core/UnitBase.h"

class BladeTest;
class SkillBase;
class SwordModel;

/// What a battle needs of a sword.
struct SwordData {
    SwordData() = default;
    /// Null is a plain blade without bonuses.
    explicit SwordData(const SwordModel* model);

    int level = 0;
    /// With `bladeType`, chooses the blade's particles.
    int colorAttr = kColorNone;
    int bladeType = 0;
    /// Percent added to the party's HP, and to the attack of the members of each colour.
    int hpBonus = 0;
    std::array<float, 9> colorBonus{};
    /// A sword from a model has none.
    std::optional<SkillData> skillData;
};

/// The party's sword in battle: the blade that follows the finger, and the bonuses that it gives the party.
class TestSwordBase {
public:
    /// The board must exist, since the blade draws on its layer.
    explicit TestSwordBase(SwordData record);
    TestSwordBase(const TestSwordBase&) = delete;
    TestSwordBase& operator=(const TestSwordBase&) = delete;
    virtual ~TestSwordBase();

    const SwordData& getData() const { return data; }

    virtual BladeTest* GetSwordEffect() const { return bladeEffect.get(); }
    void SetVisibleEffect(bool visible);
    virtual void AddMotionStreakPoint(engine::Point point);

    /// Raises each unit's attack by the bonus of its colour, then fires the sword's skill.
    virtual void SetALLReviseToUnits(const UnitList& units);
    virtual void SetAttributeReviseToUnit(UnitBase* unit) const;

    void DebugUpdateSwordEffect(int color, int type);

private:
    SwordData data;
    std::unique_ptr<BladeTest> bladeEffect;
    std::unique_ptr<SkillBase> skill;
};
