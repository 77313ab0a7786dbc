#include <climits>

#include "game/battle/board/BlockManager.h"
#include "game/battle/flow/Attributes.h"
#include "game/battle/units/statuses/StatusSave.h"
#include "tests/battle/units/SkillBattle.h"

using namespace engine;
using namespace testing;
using Factory = UnitStatusFactory;

namespace {

struct Made {
    Factory::Creator create;
    int kind;
    const char* icon;
    bool exclusive = false;
};

/// The icons are those for the value 4 and the colour blue.
const Made kEveryStatus[] = {
    {&Factory::CreateBindSkill, 1, "bind_skill_icon.png", true},
    {&Factory::CreateBindAttack, 2, "bind_atk_icon.png", true},
    {&Factory::CreateParalyze, 4, "paralyze_icon.png", true},
    {&Factory::CreateDamageRate, 5, "virus.png", true},
    {&Factory::CreateDamagePoint, 5, "poison_icon.png", true},
    {&Factory::CreateUpAttackRate, 6, "atk_up_icon.png"},
    {&Factory::CreateTypeUpAttackRate, 6, "atk_up_icon.png"},
    {&Factory::CreateUpDefenceRate, 7, "defence_up_icon.png"},
    {&Factory::CreateDownDefence, 8, "defence_down_icon.png"},
    {&Factory::CreateExtendTimeRate, 9, "time_extension_icon.png"},
    {&Factory::CreateReductionTimeRate, 10, "time_savings_icon.png"},
    {&Factory::CreateExtendHPRate, 11, "hp_up_icon.png"},
    {&Factory::CreateTypeExtendHPRate, 11, "hp_up_icon.png"},
    {&Factory::CreateAttriExtendHPRate, 11, "hp_up_icon.png"},
    {&Factory::CreateReductionHPRate, 12, "atk_up_icon.png"},
    {&Factory::CreateUpAtkWhenCritical, 13, "atk_up_icon.png"},
    {&Factory::CreateUpAtkWhenPerfect, 14, "atk_up_icon.png"},
    {&Factory::CreateNoColorSkill, 15, "block_color_invisibility_icon.png", true},
    {&Factory::CreateNoSelectSkill, 16, "block_dimmed_icon.png", true},
    {&Factory::CreateDeleyAttack, 17, "monster_delay_icon.png", true},
    {&Factory::CreateResilienceUp, 18, "recovery_up_icon.png"},
    {&Factory::CreateCCGageFactor, 19, "ccGage_factor_up_icon.png"},
    {&Factory::CreateUpAtkWhenMaxHP, 20, "atk_up_icon.png"},
    {&Factory::CreateUpDefenceRateWhenMaxHP, 21, "defence_up_icon.png"},
    {&Factory::CreateExtendTimeRateMaxHP, 22, "time_extension_icon.png"},
    {&Factory::CreateIgnoreOneWay, 23, "ignore_oneWay.png", true},
    {&Factory::CreateIgnorePlural, 24, "ignore_plural.png", true},
    {&Factory::CreateAddSelectBlockCnt, 25, "addSelect_blockCnt.png", true},
    {&Factory::CreateBattleAbility, 26, "battleAbility3.png", true},
    {&Factory::CreateHelperAllUp, 27, "helper_status_up_icon.png"},
    {&Factory::CreateHelperAtkUp, 27, "helper_status_up_icon.png"},
    {&Factory::CreateHelperHpUp, 27, "helper_status_up_icon.png"},
    {&Factory::CreateHelperResilienceUp, 27, "helper_status_up_icon.png"},
    {&Factory::CreateAttriResilienceUp, 27, "recovery_up_icon.png"},
    {&Factory::CreateCounter, 31, "counter_icon.png", true},
    {&Factory::CreateReflection, 31, "counter_icon.png", true},
    {&Factory::CreateOverLimit, 32, "over_limit_icon.png"},
    {&Factory::CreateScreenInterference, 33, "screen_interference_icon.png", true},
    {&Factory::CreateHealAttack, 34, "heal_attack_02_icon.png", true},
    {&Factory::CreateChangeBlockShape, 35, "change_free_icon.png", true},
    {&Factory::CreateCertainlyRainbow, 36, "change_rainbow_icon.png", true},
    {&Factory::CreateIgnoreTime, 37, "ignore_time_icon.png", true},
};
constexpr Effect kSample{.value = 4, .value2 = 1.5, .turns = 3, .color = kColorBlue};

class Statuses : public SkillBattle {
protected:
    void SetUp() override { start(); }

    /// Two statuses of one creator.
    static StatusList twice(Factory::Creator create, float value, float value2 = 0) {
        return {status(create, {.value = value, .value2 = value2, .turns = 3}),
                status(create, {.value = value, .value2 = value2, .turns = 3})};
    }
};

/// Through the text, as the battle model keeps it.
NewStatuses savedAndRead(const StatusList& list) {
    const std::string pair = UnitStatusToString("unitStatus", UnitStatusFromCCArray(list));
    const size_t open = pair.find('[');
    return UnitStatusToCCArray(UnitStatusFromString(pair.substr(open, pair.size() - open - 1)));
}

TEST_F(Statuses, OnlyExclusiveKindsRefuseASecond) {
    for (const Made& row : kEveryStatus) {
        SCOPED_TRACE(row.kind);
        member(0).AllRemoveStatus();
        member(0).AddStatus(status(row.create, kSample));
        member(0).AddStatus(status(row.create, kSample));
        const StatusList& held = member(0).data.statuses;
        ASSERT_EQ(held.size(), row.exclusive ? 1u : 2u);
        EXPECT_EQ(static_cast<int>(held[0]->m_status_flag), row.kind);
        EXPECT_EQ(held[0]->m_icon_filename, row.icon);
    }
}

TEST_F(Statuses, Stack) {
    const auto defence = [](const StatusList& list) { return GetStatusDefenceRate(list); };
    const struct {
        const char* name;
        float (*measure)(const StatusList&);
        StatusList list;
        float none, atFullHp, oneHpLess;
    } cases[] = {
        {"attack", GetStatusAttackRate, twice(&Factory::CreateUpAttackRate, 1.5), 1, 2.25, 2.25},
        {"attack at full HP", GetStatusAttackRate, twice(&Factory::CreateUpAtkWhenMaxHP, 1, 2), 1, 4, 1},
        {"attack, no clean cut", GetStatusAttackRate, twice(&Factory::CreateUpAtkWhenCritical, 2), 1, 1, 1},
        {"attack, no perfect turn", GetStatusAttackRate, twice(&Factory::CreateUpAtkWhenPerfect, 2), 1, 1, 1},
        {"defence", defence, twice(&Factory::CreateUpDefenceRate, 0.5), 1, 0.25, 0.25},
        {"defence at full HP", defence, twice(&Factory::CreateUpDefenceRateWhenMaxHP, 1, 0.5), 1, 0.25, 1},
        {"defence below zero", defence, {status(&Factory::CreateDownDefence, {.value = -1})}, 1, 0, 0},
        {"HP in percent", GetStatusHPRate, twice(&Factory::CreateExtendHPRate, 50), 1, 2.25, 2.25},
        {"recovery", GetStatusResilienceRate, twice(&Factory::CreateResilienceUp, 3), 1, 9, 9},
        {"time", GetTransitionTimeRate, twice(&Factory::CreateReductionTimeRate, 0.5), 1, 0.25, 0.25},
        {"time at full HP", GetTransitionTimeRate, twice(&Factory::CreateExtendTimeRateMaxHP, 0.5, 1.5), 1, 2.25, 1},
        {"gauge", GetCCGageFactor, twice(&Factory::CreateCCGageFactor, 1.5), 0, 3, 3},
        {"poison", GetStatusDamagePoint, twice(&Factory::CreateDamagePoint, 7), 0, 14, 14},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(row.measure({}), row.none) << row.name;
        EXPECT_EQ(row.measure(row.list), row.atFullHp) << row.name;
    }
    wound(1);
    for (const auto& row : cases) EXPECT_EQ(row.measure(row.list), row.oneHpLess) << row.name;
}

// Bonuses and damage from a server's figures stop at the most an int holds.
TEST_F(Statuses, HugeSelectBonusesAndPendingDamageKeepToAnInt) {
    SetPlayerBlockAbility(twice(&Factory::CreateAddSelectBlockCnt, 2e9));
    EXPECT_EQ(board().selectCountBonus, INT_MAX);
    board().CalcBlockSelectCount();
    EXPECT_EQ(board().GetBlockSelectCount(), 6);
    SetPlayerBlockAbility({});

    ASSERT_GE(enemyManager().getEnemies().size(), 2u);
    for (UnitBase* each : enemyManager().getEnemies()) each->data.pendingDamage = 2'000'000'000;
    EXPECT_EQ(enemyManager().GetEnemyTotalDamage(), INT_MAX);
    for (UnitBase* each : enemyManager().getEnemies()) each->data.pendingDamage = 0;
}

TEST_F(Statuses, TwoParalysesOfThirtyPercentStrikeAboutHalfOfTheTime) {
    const StatusList list = twice(&Factory::CreateParalyze, 30);
    std::array<int, 2> decidedBy{};
    for (int turn = 0, index = 0; turn < 10000; ++turn) {
        if (IsParalyze(list, &index)) ++decidedBy.at(index);
    }
    EXPECT_NEAR(decidedBy[0], 3000, 200);
    EXPECT_NEAR(decidedBy[1], 2100, 200);
}

TEST_F(Statuses, CountDownBlinkAndExpire) {
    member(0).AddStatus(status(&Factory::CreateBindSkill, {.turns = 2}));
    member(0).AddStatus(Factory::GetInstance()->CreateOneSafeLife());
    StatusList& list = member(0).data.statuses;
    const StatusList copy = list;
    UnitStatus& seal = *copy[0];
    seal.m_isSkipFirstCounter = true;

    for (const int left : {2, 1, 0}) {
        SubStatusTurnCounter(list);
        EXPECT_EQ(seal.m_turn_counter, left);
        EXPECT_EQ(UpdateStatusArray(list), left == 0);
        EXPECT_EQ(seal.getIcon()->isRunningActions(), left == 1);
    }
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->m_turn_counter, UnitStatus::kEndless);
    EXPECT_FALSE(seal.getIcon()->isRunning()) << "a copy of the list must not keep the icon on stage";
}

TEST_F(Statuses, ShowEachPictureOncePerColour) {
    const auto attackUp = [](int color) { return status(&Factory::CreateUpAttackRate, {.color = color}); };
    const StatusList list{attackUp(kColorRed), attackUp(kColorRed), attackUp(kColorBlue),
                          status(&Factory::CreateDamageRate), status(&Factory::CreateDamagePoint)};
    EXPECT_THAT(GetNotDuplicationStatus(list), ElementsAre(list[0].get(), list[2].get(), list[3].get(), list[4].get()));
    EXPECT_EQ(list[2]->getIcon()->getColor(), attributeColor(kColorBlue));
    EXPECT_TRUE(isDuplicationStatus(list, StatusKind::UpAtkWhenCritical));
    EXPECT_FALSE(isDuplicationStatus(list, StatusKind::UpDefenceRate));

    for (const auto& [value, icon] : {std::pair{0.f, 1}, {1, 1}, {2, 2}, {8, 4}, {9, 4}}) {
        EXPECT_EQ(status(&Factory::CreateBattleAbility, {.value = value})->m_icon_filename,
                  format("battleAbility%d.png", icon));
    }
}

TEST_F(Statuses, EveryOneSurvivesTheSaveText) {
    StatusList list{Factory::GetInstance()->CreateOneSafeLife()};
    for (const Made& row : kEveryStatus) list.push_back(status(row.create, kSample));
    // The fields that no creator sets.
    UnitStatus& last = *list.back();
    last.m_receive_status = StatusReceiver::Enemy;
    last.m_isSkipFirstEffect = true;
    last.m_all_resilience_rate = 0.25;
    last.m_defence_point = 1;
    last.m_attack_point = 2;
    last.m_delay_count = 3;

    const NewStatuses read = savedAndRead(list);
    ASSERT_EQ(read.size(), list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_TRUE(static_cast<const StatusRecord&>(*read[i]) == *list[i]) << list[i]->m_icon_filename;
    }
    EXPECT_THAT(savedAndRead({}), IsEmpty());
}

TEST_F(Statuses, TheSaveTextKeepsItsForm) {
    EXPECT_EQ(UnitStatusToString("playerMasterStatus", {}), R"("playerMasterStatus":[],)");
    EXPECT_THAT(
        UnitStatusToString("unitStatus", UnitStatusFromCCArray(twice(&Factory::CreateDamageRate, 0.04))),
        AllOf(StartsWith(R"("unitStatus":[{"m_status_flag":"5","m_turn_counter":"3","m_damage_point":"0.000000",)"
                         R"("m_damage_rate":"0.040000",)"),
              HasSubstr(R"("m_icon_filename":"virus.png","m_is_mutual_status":"1",)"),
              HasSubstr(R"("m_block_shape":"0"},{"m_status_flag":"5")"), EndsWith(R"("m_block_shape":"0"}],)")));

    const NewStatuses sparse = UnitStatusToCCArray(
        UnitStatusFromString(R"([{"m_turn_counter":"-1","m_icon_filename":"virus.png","m_status_flag":"5"}])"));
    ASSERT_EQ(sparse.size(), 1u);
    const StatusRecord expected{
        .m_status_flag = StatusKind::Damage, .m_icon_filename = "virus.png", .m_turn_counter = -1};
    EXPECT_TRUE(expected == *sparse[0]);
}

TEST(CCSplit, KeepsEmptyPieces) {
    EXPECT_THAT(CCSplit("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(CCSplit("", ','), ElementsAre(""));
}

}  // namespace
