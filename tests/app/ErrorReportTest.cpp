/*
 * Follows an error report from the file that `sendErrorToServer` writes to the request that the
 * server receives. The tests look at both ends: `stored` lists the files that wait, `sent` the
 * requests that arrived. A file goes only when the server has accepted its report, so what a run
 * leaves behind is sent again by the next launch.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/app/ErrorReportWrapper.h"
#include "game/data/files/OVFileUtils.h"
#include "game/data/player/UserModel.h"
#include "host/Files.h"
#include "tests/support/GameTest.h"

using server::Fault;
using support::Game;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class ErrorReports : public support::GameTest {
protected:
    std::vector<std::string> stored() const { return OVFileUtils::getFiles(files() / "ErrReport"); }
    std::vector<server::ReceivedRequest> sent() { return server().requests("backdoor/save_app_error/"); }
};

TEST_F(ErrorReports, AReportIsSentCutToLengthAndThenDeleted) {
    Game& game = launch({.emptyScene = true});
    game.expectErrorReport("Somewhere");
    UserModel::getInstance()->setUid(12);

    // The "%n" is an argument and must stay plain text, not be formatted again. The detail would
    // be 603 bytes long and is cut to 511: "%n " and 508 of the x.
    ErrorReportWrapper::create()->sendErrorToServer("Somewhere", 404, "%s %s", "%n", std::string(600, 'x'));
    // Listed before the game has settled: the file is there as soon as the call returns.
    EXPECT_THAT(stored(), ElementsAre("Err_20270115-120000"));
    // 509 bytes and a character of three make 512. A cut at 511 would split the character, so it
    // goes as a whole and 509 bytes remain.
    ErrorReportWrapper::create()->sendErrorToServer("Somewhere", "text", "%s魔", std::string(509, 'x'));
    EXPECT_THAT(stored(), UnorderedElementsAre("Err_20270115-120000", "Err_20270115-120000_2"));
    game.settle();

    ASSERT_EQ(sent().size(), 2u);
    const server::Json report = sent()[0].parameters;
    EXPECT_EQ(report["message"].text(), "404");
    EXPECT_EQ(report["user_id"].text(), "12");
    EXPECT_EQ(report["json"].text(), "%n " + std::string(508, 'x'));
    EXPECT_EQ(sent()[1].parameters["json"].text(), std::string(509, 'x'));
    EXPECT_THAT(stored(), testing::IsEmpty());
}

TEST_F(ErrorReports, AReportStaysUntilALaterLaunchHasItAccepted) {
    // An array that is never closed, so not valid JSON. It is never sent and is still there at the
    // end.
    host::writeFile(files() / "ErrReport/Err_damaged", "[1, 2");
    liveAndKill([&] {
        Game& game = launch({.emptyScene = true});
        game.host().network().setOnline(false);
        UserModel::getInstance()->setUid(12);
        // Two in one second are two files.
        ErrorReportWrapper::create()->sendErrorToServer("Offline", 1, "detail");
        ErrorReportWrapper::create()->sendErrorToServer("Offline", 2, "detail");
        game.settle();
    });
    // Neither a refusal nor a reply that cannot be read deletes it, or is reported in turn.
    for (const Fault& fault : {Fault::reply(-1), Fault::garbage()}) {
        liveAndKill([&] {
            server().inject("backdoor/", fault);
            launch({.emptyScene = true}).settle();
        });
        // The two reports and the damaged file.
        EXPECT_EQ(stored().size(), 3u);
    }

    Game& game = launch({.emptyScene = true});
    game.expectErrorReport("Offline");
    game.settle();

    // The offline run sends nothing, the two failing launches two requests each, and the last
    // launch two more. Requests 4 and 5 are therefore those of the last launch.
    ASSERT_EQ(sent().size(), 6u);
    // A set, so that the test does not depend on the order in which the files are sent.
    std::set<std::string> messages;
    for (size_t request = 4; request < 6; ++request) {
        // This launch sets no uid; the report keeps the one of the run that wrote it.
        EXPECT_EQ(sent()[request].parameters["user_id"].text(), "12");
        messages.insert(sent()[request].parameters["message"].text());
    }
    EXPECT_THAT(messages, ElementsAre("1", "2"));
    EXPECT_THAT(stored(), ElementsAre("Err_damaged"));
}

TEST_F(ErrorReports, AStoredReportCannotSetTheKeysOfEveryRequest) {
    // Mixes keys that belong to a report with keys that the game adds to its requests, and one
    // that is neither.
    host::writeFile(files() / "ErrReport/Err_planted",
                    R"({"path": "Planted", "message": "1", "json": "x", "user_id": "12", "access_token": "stolen",
                        "sns_id": "someone", "version": "0.1", "extra": "more"})");
    Game& game = launch({.emptyScene = true});
    game.expectErrorReport("Planted");
    game.settle();

    ASSERT_EQ(sent().size(), 1u);
    const server::Json report = sent()[0].parameters;
    EXPECT_EQ(report["path"].text(), "Planted");
    EXPECT_EQ(report["user_id"].text(), "12");
    // The token, the network id and the version come from the running game, whatever the file
    // says, while `path` and `user_id` are taken from the file. The unknown key is dropped.
    EXPECT_EQ(report["access_token"].text(), UserModel::getInstance()->getSnsAccessToken());
    EXPECT_EQ(report["sns_id"].text(), UserModel::getInstance()->getSnsId());
    EXPECT_NE(report["version"].text(), "0.1");
    EXPECT_FALSE(report.has("extra"));
}
