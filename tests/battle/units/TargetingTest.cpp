#include <deque>
#include <set>

#include "game/battle/units/core/UnitDamager.h"
#include "game/battle/units/legacy/UnitTargeting.h"
#include "game/battle/units/skills/SkillBase.h"

namespace {

constexpr int R = kColorRed, B = kColorBlue, G = kColorGreen, Y = kColorYellow;
constexpr bool kDead = true;

struct Spec {
    int color, hp, pending = 0;
    bool dead = false;
};

/// Takes every hit at its face value.
struct Dummy : UnitBase {
    explicit Dummy(Spec spec, int index)
        : UnitBase({.index = index, .currentHp = spec.hp, .colorAttr = spec.color, .pendingDamage = spec.pending},
                   spec.dead ? UnitState::Dead : UnitState::Wait) {}
    void SetDamage(const UnitData& attacker) override { data.pendingDamage += attacker.attackPoint; }
    void SetStatusDamage(const UnitData& source, bool, bool) override { SetDamage(source); }
};

struct HalvingSkill : SkillBase {
    void Create(SkillData*) override {}
    int CreateAttackPoint(const UnitData&, const UnitData& target) override { return target.currentHp / 2; }
};

struct Field {
    explicit Field(const std::vector<Spec>& specs) {
        for (const Spec& spec : specs) units.push_back(&dummies.emplace_back(spec, static_cast<int>(units.size())));
    }
    std::deque<Dummy> dummies;
    UnitList units;
    UnitDamager damager{units};
};

using Indexes = std::vector<int>;

Indexes indexes(const UnitList& units) {
    Indexes found;
    for (const UnitBase* unit : units) found.push_back(unit->data.index);
    return found;
}

const UnitData kRed120{.colorAttr = R, .attackPoint = 120};

TEST(Targeting, ARedHitOf120LandsByTheFirstRuleThatFits) {
    const struct {
        const char* name;
        std::vector<Spec> units;
        Indexes hit;
        int touched = -1, rotation = 0;
    } cases[] = {
        {"the marked one, however weak the hit", {{G, 10}, {B, 900}}, {1}, 1},
        {"a marked one that is finished is released", {{G, 500}, {B, 90, 90}}, {0}, 1},
        {"fewest, strong, one kill", {{G, 100}, {Y, 50}, {G, 50}}, {2}},
        {"fewest, neutral, one kill", {{G, 100}, {Y, 50}}, {1}},
        {"strong, one kill", {{Y, 100}, {G, 100}, {B, 50}}, {1}},
        {"neutral, one kill", {{G, 500}, {Y, 100}, {B, 50}}, {1}},
        {"a kill counts what is pending", {{G, 300}, {G, 500, 380}}, {1}},
        {"strong, fewest", {{G, 600}, {Y, 500}, {G, 500}}, {2}},
        {"neutral, fewest", {{G, 600}, {Y, 500}}, {1}},
        {"strong", {{Y, 600}, {G, 700}, {B, 500}}, {1}},
        {"neutral", {{B, 500}, {Y, 700}, {Y, 600}}, {1}},
        {"the dead have the fewest", {{G, 600}, {Y, 500}, {G, 0, 0, kDead}}, {0}},
        {"only weak matches: the rotation", {{B, 500}, {B, 500}, {B, 500, 500}}, {0}, -1, 5},
        {"all finished: overkill", {{G, 0, 0, kDead}, {G, 50, 50}, {G, 50, 60}}, {1}},
        {"all dead", {{G, 0, 0, kDead}}, {}},
        {"nobody", {}, {}, 2},
    };
    for (const auto& expected : cases) {
        Field field(expected.units);
        field.damager.touchTarget = expected.touched;
        field.damager.rotation = expected.rotation;
        EXPECT_EQ(indexes(field.damager.SetDamage(kRed120)), expected.hit) << expected.name;
    }
}

TEST(Targeting, LaterHitsMoveOnAndTheRotationTurns) {
    Field field({{G, 100}, {B, 500}, {B, 500}});
    Indexes order;
    for (int i = 0; i < 4; ++i) order.push_back(field.damager.SetDamage(kRed120).at(0)->data.index);
    EXPECT_EQ(order, (Indexes{0, 1, 1, 2}));
}

TEST(Targeting, AnAttackOnAllSparesOnlyTheDead) {
    Field field({{G, 50, 50}, {G, 0, 0, kDead}, {B, 500}});
    field.damager.touchTarget = 2;
    EXPECT_EQ(indexes(field.damager.SetDamage({.attackFlags = UnitData::kAttackAll})), (Indexes{0, 2}));
}

TEST(Targeting, ASkillSetsItsOwnDamageAndNeverOverkills) {
    Field field({{G, 80}});
    HalvingSkill skill;
    for (const Indexes& hit : {Indexes{0}, Indexes{0}, Indexes{}}) {
        EXPECT_EQ(indexes(field.damager.SetSkillDamage(kRed120, &skill, false, false)), hit);
    }
    EXPECT_EQ(field.dummies[0].data.pendingDamage, 80);
    EXPECT_EQ(indexes(field.damager.SetStatusDamage(kRed120, false, false)), Indexes{0});
    EXPECT_EQ(field.dummies[0].data.pendingDamage, 200);
}

TEST(Targeting, ASkillChoosesAmongTheLiving) {
    Field field({{G, 0, 0, kDead}, {G, 80}, {B, 80}});
    HalvingSkill skill;
    field.damager.touchTarget = 2;
    EXPECT_EQ(indexes(field.damager.GetSkillTarget(&skill)), Indexes{2});

    field.damager.touchTarget = 0;
    std::set<int> drawn;
    for (int i = 0; i < 50; ++i) drawn.insert(field.damager.GetSkillTarget(&skill).at(0)->data.index);
    EXPECT_EQ(drawn, (std::set{1, 2}));
    EXPECT_TRUE(Field({{G, 0, 0, kDead}}).damager.GetSkillTarget(&skill).empty());

    skill.m_isAllTarget = true;
    EXPECT_EQ(indexes(field.damager.GetSkillTarget(&skill)), (Indexes{1, 2}));
}

TEST(Targeting, TheOldPlannerSpendsTheLeastAttackerThatKills) {
    Field enemies({{G, 300}, {G, 100}}), party({{R, 1}, {R, 1}, {R, 1}, {Y, 1}});
    for (int i = 0; const int attack : {200, 60, 40, 100}) party.dummies[i++].data.attackPoint = attack;
    UnitTargeting planner(enemies.units);
    planner.attackers = party.units;
    planner.CreateAttackTarget(enemies.units);

    for (int i = 0; i < 4; ++i) EXPECT_EQ(indexes(planner.targetsByAttacker[i]), i == 1 ? Indexes{1} : Indexes{});
    EXPECT_TRUE(planner.IsDummyZeroHP(1));
    EXPECT_EQ(enemies.dummies[1].data.currentHp, 100);
}

}  // namespace
