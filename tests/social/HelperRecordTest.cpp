/*
 * Builds helper records from server entries and checks the joined grimoire and the wording of the
 * time since the last login.
 */
#include "game/social/helpers/HelperLayerModel.h"
#include "game/ui/text/LocalizedString.h"
#include "tests/support/LocalDatabaseFixture.h"

namespace {

using HelperRecord = support::LocalDatabaseFixture;

TEST_F(HelperRecord, JoinsAnEntryWithItsGrimoireAndSaysHowLongAgoItsPlayerPlayed) {
    const engine::Ref<HelperLayerModel> helper =
        HelperLayerModel::create({{"grimoire_id", 101}, {"user_id", 5}, {"SEQ", 2}, {"last_min", 59}});
    ASSERT_TRUE(helper);
    EXPECT_EQ(helper->grimoireId, 101);
    EXPECT_FALSE(helper->grimoireName.empty());
    EXPECT_EQ(helper->userId, 5);
    EXPECT_EQ(helper->seq, 2);
    EXPECT_EQ(helper->getRemainingTime(), localizedFormat("MESSAGE_MAP_HELPER_AFTER_MINUTES", 59));
    // Hours are whole and rounded down: 119 minutes still say 1 hour, and 120 say 2.
    for (const auto& [minutes, hours] : {std::pair{60, 1}, std::pair{119, 1}, std::pair{120, 2}}) {
        helper->minutesSinceLogin = minutes;
        EXPECT_EQ(helper->getRemainingTime(), localizedFormat("MESSAGE_MAP_HELPER_AFTER_HOURS", hours)) << minutes;
    }

    // An entry whose grimoire is not found gives no record, so callers must expect null.
    EXPECT_FALSE(HelperLayerModel::create({{"grimoire_id", 999999}, {"user_id", 6}}));
}

}  // namespace
