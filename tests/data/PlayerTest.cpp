/*
 * Checks the reading of server replies, the player's data, the offer to write a review and the
 * recovery of stamina over time. The tests work on the single UserModel instance and set the
 * values they depend on. For stamina a simulated game clock moves forward, goes to the background
 * or has its date changed, and the pair of points and seconds is compared with a hand count.
 */
#include <gmock/gmock.h>

#include "game/data/network/TransferDataModel.h"
#include "game/data/player/StaminaManager.h"
#include "game/data/player/UserModel.h"
#include "tests/support/GameTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

UserModel* user() {
    return UserModel::getInstance();
}

// The text must be valid JSON with an array at the top, since the parsed result is used unchecked.
TransferDataModel* replyOf(const char* json) {
    TransferDataModel* reply = TransferDataModel::create();
    reply->setData(parseJson(json)->asArray());
    return reply;
}

TEST(Reply, ReadsItsEntriesInAnyOrderAndAnswersNullForTheWrongKind) {
    const TransferDataModel* list = replyOf(R"([{"key": "date", "value": "today"}, 5, {"value": 1},
        {"key": "detail", "value": [{"note": "hello"}, 3]},
        {"key": "header", "value": 0}, {"key": "header", "value": -2000.7}])");
    // Of the two headers the later one counts, with its fraction cut off. The 5 and the entry
    // without a key are passed over.
    EXPECT_EQ(list->getHeader(), -2000);
    EXPECT_EQ(list->getDate(), "today");
    EXPECT_EQ(list->getValue(0, "note").asString(), "hello");
    // Index 1 holds the number 3, which has no fields, while -1 and 2 lie outside the list.
    for (const int index : {-1, 1, 2}) EXPECT_TRUE(list->getValue(index, "note").isNull()) << index;
    EXPECT_TRUE(list->getValue("note").isNull());

    const TransferDataModel* headless = replyOf(R"([{"key": "detail", "value": {"note": "hello"}}])");
    // Without a header the reply counts as failed, and its detail is not handed out either.
    EXPECT_FALSE(headless->succeeded());
    EXPECT_TRUE(headless->getValues().empty());
    EXPECT_TRUE(headless->getValue(0, "note").isNull());
}

TEST(Player, IsFilledFromTheUserInformation) {
    int refreshes = 0;
    notifications().addObserver(UserNotice::Mana, bind(&refreshes, [&] { ++refreshes; }));
    user()->setPw("kept");
    user()->getPendingStoryIds() = {"4"};
    Dictionary data{{"user_id", "42"},         {"pw", ""},
                    {"current_stamina", "10"}, {"recovery_stamina", "3"},
                    {"invited_users", "5,,7"}, {"cpn_edate_rare", "20301231235959"}};

    // The spots are absent, so the result is false, yet the other fields have been taken over.
    // Stamina is 10 plus 3, the empty password does not replace the old one, and neither the
    // pending stories nor the observers are touched.
    EXPECT_FALSE(user()->initWithData(data));
    EXPECT_EQ(user()->getGameUserId(), "42");
    EXPECT_EQ(user()->getPw(), "kept");
    EXPECT_EQ(user()->getCurrent_stamina(), 13);
    EXPECT_EQ(user()->getCpn_edate_rare(), 20301231235959);
    EXPECT_THAT(user()->getInvited_users(), ElementsAre("5", "", "7"));
    EXPECT_THAT(user()->getPendingStoryIds(), ElementsAre("4"));
    EXPECT_EQ(refreshes, 0);

    EXPECT_TRUE(
        user()->initWithData(data.set("my_materials_spots", Dictionary{{"1", "30"}, {"3", "-1"}, {"2", "40"}})));
    // The times follow the spot ids 1, 2 and 3, whatever order the reply has.
    EXPECT_THAT(user()->getMaterialElapsedTimeList(), ElementsAre(30, 40, -1));
    EXPECT_EQ(user()->getMaterialMagnification(), 1);
    EXPECT_TRUE(user()->getPendingStoryIds().empty());
    EXPECT_EQ(refreshes, 1);

    user()->initWithData(data.set("my_materials_spots", Dictionary{{"1", "30"}, {"3", "50"}}));
    // The list ends at the first id that is absent: without spot 2, the time of spot 3 is left
    // out.
    EXPECT_THAT(user()->getMaterialElapsedTimeList(), ElementsAre(30));
    // The observer refers to a local variable and has to be gone before the function returns.
    notifications().removeAllObservers(&refreshes);
}

TEST(Player, NoticesEachChangeOfDayOnce) {
    user()->setLastCommDate("Monday");
    user()->setCanTimeout(true);
    EXPECT_FALSE(user()->isOverDate());

    user()->setLastCommDate("Tuesday");
    // A change of day that arrives while no timeout is allowed is held back, not lost. It is
    // reported once as soon as that is allowed again.
    user()->setCanTimeout(false);
    EXPECT_FALSE(user()->isOverDate());
    user()->setCanTimeout(true);
    EXPECT_TRUE(user()->isOverDate());
    EXPECT_FALSE(user()->isOverDate());
}

TEST(Player, PasswordsAreTwelveCharactersOfTheWholeSet) {
    std::set<char> seen;
    for (int i = 0; i < 500; ++i) {
        const std::string password = UserModel::createPassword();
        ASSERT_EQ(password.size(), 12u);
        seen.insert(password.begin(), password.end());
    }
    // 500 passwords make 6000 characters, about 78 for each of the 77 in the set, so one that
    // never appears by mere chance is practically ruled out.
    EXPECT_EQ(seen.size(), 10u + 26 + 26 + 15);
}

using Review = support::StageTest;

TEST_F(Review, IsOfferedOnlyWhenEveryWaitIsOver) {
    constexpr int kDay = 86400;
    UserModel::setCanInvitation(true);
    UserModel::setChocoCountsForReview(5);
    UserModel::setDaysAfterReviewWrited(30);
    UserModel::setDaysAfterReviewReminded(3);
    EXPECT_FALSE(UserModel::canReview()) << "the third wait still means never";
    UserModel::setDaysAfterReviewCanceled(7);
    EXPECT_TRUE(UserModel::canReview());

    // The reminder is one second short of four days old, which makes three whole days. With a wait
    // of 3 that is not enough: the whole days must exceed the wait, so the offer returns one
    // second later.
    userDefaults().set("latestReviewReminded", Clock::time() - 4 * kDay + 1);
    EXPECT_FALSE(UserModel::canReview());
    game.skipTime(1);
    EXPECT_TRUE(UserModel::canReview());
}

class Stamina : public support::StageTest {
protected:
    Stamina() {
        user()->setMax_stamina(10);
        user()->setCurrent_stamina(5);
        user()->setRecovery_speed(300);
        user()->setElapsed_time(299);
        StaminaManager::sharedInstance()->startMonitoring();
        // Half a second puts the checks midway between two ticks, so a wait of one second covers
        // exactly one.
        game.wait(0.5);
    }

    /// The stamina, and the seconds towards the next point.
    static std::pair<int, int> state() { return {user()->getCurrent_stamina(), user()->getElapsed_time()}; }
};

TEST_F(Stamina, CountsDownWithoutDriftAndRestsWhileFull) {
    game.wait(1);
    // A full 300 seconds do not give the point yet. The next tick does, and it already counts as
    // the first second towards the following one.
    EXPECT_EQ(state(), std::pair(5, 300));
    game.wait(1);
    EXPECT_EQ(state(), std::pair(6, 1));
    game.wait(600);
    EXPECT_EQ(state(), std::pair(8, 1));
    game.wait(700);
    // At the maximum the count drops to 0 and stays there.
    EXPECT_EQ(state(), std::pair(10, 0));

    // Spent, the stamina counts from then on, as the server does: neither the time spent full nor a count from
    // before a refill brings the next point sooner.
    user()->setCurrent_stamina(9);
    game.wait(10.6);
    EXPECT_EQ(state(), std::pair(9, 10));
    user()->setCurrent_stamina(10);
    // One tick at the maximum clears the ten seconds counted so far, so only the five ticks after
    // the spending remain.
    game.wait(1);
    user()->setCurrent_stamina(7);
    game.wait(5.6);
    EXPECT_EQ(state(), std::pair(7, 5));
}

TEST_F(Stamina, CatchesUpAfterTheBackground) {
    game.visitBackground(700);
    // 299 and 700 seconds make 999, which is three points and 99 seconds. The day away below would
    // be worth 288 points and stops at the maximum.
    EXPECT_EQ(state().first, 8);
    EXPECT_NEAR(state().second, 99, 1) << "the tick that fell due meanwhile counts too";
    game.visitBackground(86400);
    EXPECT_EQ(state(), std::pair(10, 0));
}

// A player who corrects the device's date meets neither a frozen count nor a lost or a free point.
TEST_F(Stamina, CountsOnWhenTheClockIsSetBackOrForward) {
    constexpr double kYear = 365.0 * 86400;
    game.setClockBy(-kYear);
    game.wait(1);
    // The same values as without the change of date, so the count does not depend on it.
    EXPECT_EQ(state(), std::pair(5, 300));
    game.wait(1);
    EXPECT_EQ(state(), std::pair(6, 1));
    game.setClockBy(kYear);
    game.wait(1);
    EXPECT_EQ(state(), std::pair(6, 2));

    // Six hundred seconds away are two points, and the tick that fell due meanwhile counts one more second.
    for (const double setBy : {-kYear, kYear}) {
        const int before = state().second;
        game.visitBackground(600, setBy);
        EXPECT_EQ(state().first, 8) << setBy;
        EXPECT_NEAR(state().second, before + 1, 1) << setBy;
        // Back to 6, so that the second round also has to arrive at 8.
        user()->setCurrent_stamina(6);
    }
}

TEST_F(Stamina, ASpeedOfZeroRecoversNothing) {
    user()->setRecovery_speed(0);
    // Both ways of gaining points are tried, the ticks in the foreground and the catching up after
    // the background.
    game.wait(3);
    game.visitBackground(1000);
    EXPECT_EQ(user()->getCurrent_stamina(), 5);
}

}  // namespace
