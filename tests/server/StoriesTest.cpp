/*
 * Checks when stories become pending and when they leave the list, using a table of five stories
 * published for every test. Progress opens stories, and reporting one as finished removes it and
 * may open those that come after it.
 */
#include "server/script/Stories.h"

#include "tests/server/ServerFixture.h"

namespace server {
namespace {

class Stories : public ServerFixture {
protected:
    Stories() {
        server->publish([](Master& master, Release&) {
            const auto row = [](int id, int cleared, int after) {
                return Json::object({{"story_id", id}, {"cleared", cleared}, {"after", after}});
            };
            // Story 3 waits for story 1, and story 5 for both scenario 1 and story 2. Story 2
            // stands before 1 here, yet the answers are ordered by id.
            master.editTable("stories") = {row(2, 0, 0), row(1, 0, 0), row(3, 0, 1), row(4, 1, 0), row(5, 1, 2)};
        });
    }

    Json pending() { return detailOf("story/get_status/")["story"]; }
    // Answers only the stories that this report opened. Status 2 finishes the story, while status
    // 1 leaves it pending.
    Json report(int id, int status = 2) {
        return detailOf("story/update_status/", Json::object({{"story_id", id}, {"status", status}}))["story"];
    }
    void reach(int scenario) {
        editPlayer([&](World& world, Player& player) {
            player.currentScenario = scenario;
            openStories(world, player);
        });
    }
};

TEST_F(Stories, OpenWithProgressAndWithEachOtherAndOnlyOnce) {
    EXPECT_EQ(pending(), Json::array({"1", "2"}));
    EXPECT_EQ(report(1, 1), Json::array());
    EXPECT_EQ(report(1), Json::array({"3"}));
    EXPECT_EQ(report(1), Json::array());
    // Story 5 stays closed, since scenario 1 is not reached.
    EXPECT_EQ(report(2), Json::array());

    restart();
    EXPECT_EQ(player().pendingStories, std::vector{3});
}

TEST_F(Stories, StayPendingWhileThePlayerMovesOn) {
    reach(0);
    reach(1);
    // Opens nothing new, and must not list the earlier stories twice.
    reach(2);
    EXPECT_EQ(pending(), Json::array({"1", "2", "4"}));
    EXPECT_EQ(report(2), Json::array({"5"}));
    EXPECT_EQ(pending(), Json::array({"1", "4", "5"}));
}

TEST_F(Stories, WaitForTheEndOfTheFirstRun) {
    editPlayer([](World&, Player& player) { player.tutorialFlag = 8; });
    EXPECT_EQ(pending(), Json::array());
    detailOf("tutorial/complete_download/");
    EXPECT_EQ(player().pendingStories, (std::vector{1, 2}));
}

}  // namespace
}  // namespace server
