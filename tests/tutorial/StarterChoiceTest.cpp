/*
 * Checks which starter ids of a server's reply become swords on offer.
 */
#include <gmock/gmock.h>

#include "game/collection/records/SwordModel.h"
#include "game/tutorial/swords/TutorialArmsSelectionScene.h"
#include "tests/support/LocalDatabaseFixture.h"

namespace {

using StarterChoice = support::LocalDatabaseFixture;

// An id may come as text or as a number, as 102 and 103 show. Trailing text, a fraction, an object
// or an unknown number drops that entry alone.
TEST_F(StarterChoice, OffersOnlySwordsWhoseIdsAreNumbersThatTheMasterKnows) {
    const auto offered = TutorialArmsSelectionScene::retrieveArms(
        reply(R"({"arms": ["104 OR 1=1", "102", 103, "103abc", "99999", 4.5, {"arm_id": "104"}]})"));
    std::vector<int> ids;
    for (const SwordModel* sword : offered) ids.push_back(sword->itemId);
    EXPECT_THAT(ids, testing::ElementsAre(102, 103));
}

}  // namespace
