// Huge figures: a server or a save that gives enemies, members and counters values near the end of an int. Every sum,
// product and count that they feed must keep to the range of its type, under the sanitizers as in a release build:
// the battle goes on, and what it hands out is the most that the type holds.

#include <gtest/gtest.h>

#include <climits>

#include "game/battle/flow/BattleManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "tests/support/Soak.h"
#include "tests/support/battle/Battles.h"
#include "tests/support/battle/Strokes.h"

namespace {

using namespace support;

/// Figures that overflow an int when two of them are added, or when they are added to anything.
constexpr int kHuge[] = {INT_MAX, INT_MAX - 1, 2'000'000'000, 1'073'741'825};

class HugeFigures : public BattleTest {
protected:
    int huge(SoakRound& round) { return kHuge[round.between(0, static_cast<int>(std::size(kHuge)) - 1)]; }
    int hugeOrSmall(SoakRound& round) { return round.chance(0.5) ? huge(round) : round.between(1, 100); }

    /// Two enemies to a wave, with huge figures where the round says.
    BattlePlan planOf(SoakRound& round) {
        std::vector<Columns> wave;
        for (int enemy = 0; enemy < 2; ++enemy) {
            wave.push_back({{"hp", hugeOrSmall(round)},
                            {"attack", hugeOrSmall(round)},
                            {"defense", hugeOrSmall(round)},
                            {"mana", huge(round)},
                            // The rounds' drops would fill the box.
                            {"drop_rate", 0}});
        }
        const int hp = hugeOrSmall(round), attack = hugeOrSmall(round), heal = hugeOrSmall(round);
        const int turn = round.chance(0.5) ? INT_MAX - round.between(0, 2) : 0;
        // The new player's own party, as grimoires given to each round would fill the box.
        return {.waves = {wave, wave}, .editModel = [=](BattleModel& model) {
                    for (BattleGrimoireModel* member : model.getGrimoireList()) {
                        member->hp = hp;
                        member->attack = attack;
                        member->heal = heal;
                    }
                    model.battleTurn = turn;
                }};
    }
};

TEST_F(HugeFigures, SumsStopAtTheMostAnIntHolds) {
    const Columns rich{{"hp", 1}, {"mana", 2'000'000'000}};
    startBattle(game, {.party = {1, 5}, .waves = {{rich, rich}}, .editModel = [](BattleModel& model) {
                           for (BattleGrimoireModel* member : model.getGrimoireList()) member->hp = 1'073'741'825;
                       }});
    EXPECT_EQ(playerManager().getMaxHp(), INT_MAX);
    EXPECT_EQ(playerManager().getHp(), INT_MAX);
    BattleModel* model = BattleManager::GetInstance()->GetBattleModelPtr();
    cutUntilWon(game);
    EXPECT_EQ(model->getAcquisitionMana(), INT_MAX);
}

TEST_F(HugeFigures, KeepToTheRangeOfTheirType) {
    soak(8, 400, [&](SoakRound& round) {
        startBattle(game, planOf(round));
        for (int turn = 0; turn < 3 && isTurnReady(); ++turn) {
            startTurn(game);
            cutEveryBlock(game);
            waitForTurn(game);
        }
        EXPECT_GE(playerManager().getHp(), 0);
        EXPECT_GE(playerManager().getMaxHp(), playerManager().getHp());
        EXPECT_GE(BattleManager::GetInstance()->GetBattleModelPtr()->getAcquisitionMana(), 0);
    });
}

}  // namespace
