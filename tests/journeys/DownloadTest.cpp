/*
 * Plays the game's downloads against a test server: the first one on a new device, one after a
 * raised revision, one without enough free space, and a background one that a kill interrupts. The
 * tests count the requests that the server logged under a path prefix and compare them with what
 * DownloadModel and BackGroundDownloader report on the device. Where a test needs an earlier life
 * of the game, liveAndKill runs it first, and the next launch starts from what it left on the
 * device.
 */
#include <gmock/gmock.h>

#include "game/data/download/BackGroundDownloader.h"
#include "game/data/download/DownloadLayer.h"
#include "game/data/download/DownloadModel.h"
#include "game/data/download/practice/DownloadSlashLayer.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"
#include "tests/support/script/Reading.h"

namespace {

using namespace engine;
using namespace support;
using server::Fault;
using testing::HasSubstr;

constexpr char kPictures[] = "cdn/Images/";

class Download : public PlayerTest {
protected:
    size_t fetchCount() { return server().requests(kPictures).size(); }

    static void waitForBackgroundDownload(Game& game) {
        game.waitUntil(
            "the background download", [] { return !BackGroundDownloader::getInstance()->isRunning(); }, 120);
    }

    /// An earlier life, after which every file is on the device.
    void install() {
        liveAndKill([&] { waitForBackgroundDownload(launchToMap()); });
    }
};

TEST_F(Download, TheFirstOnePlaysThePrologueAndTheNextStartFetchesNothing) {
    // The game asks for this flag through tutorial/get_flg/ at each start, so it is set on the
    // server before the first launch.
    editPlayer([](server::World&, server::Player& player) { player.tutorialFlag = 1; });
    liveAndKill([&] {
        Game& game = launchToTitle();
        game.tap(startButton);
        EXPECT_THAT(readLine(game), HasSubstr("Great Library"));
        game.waitFor("skip.png");
        // The bulk download is complete while the prologue still plays, so the story only covers
        // it.
        EXPECT_TRUE(DownloadModel::getInstance()->isBulkDownloaded());
        for (int line = 0; line < 6; ++line) readLine(game);
        waitForLine(game);
        game.screenshot("download_prologue_portrait");
        game.rotate();
        game.screenshot("download_prologue_landscape");
        EXPECT_THAT(readOn(game).back(), HasSubstr("Will you help?"));
        game.waitUntilGone(ofType<DownloadLayer>(), 1);
    });
    // Counts everything under cdn/, not just the pictures. The assertion below keeps the last
    // comparison from passing as 0 == 0.
    const size_t fetched = server().requests("cdn/").size();
    ASSERT_GT(fetched, 0u);

    Game& game = launchToTitle();
    game.tap(startButton);
    game.settle();
    // Gives an unwanted download time to begin before the counts are read.
    game.wait(2);
    EXPECT_EQ(server().requests("tutorial/get_flg/").size(), 2u);
    EXPECT_FALSE(game.shows(ofType<DownloadLayer>()));
    EXPECT_EQ(server().requests("cdn/").size(), fetched);
}

TEST_F(Download, ARaisedRevisionOffersTheCuttingGameAndSurvivesAFailure) {
    install();
    server().publish([](server::Master&, server::Release& release) { ++release.foregroundRevision; });
    Game& game = launchToTitle();
    game.tap(startButton);
    auto* practice = game.waitFor<DownloadSlashLayer>();

    const auto& blocks = practice->getBlocks();
    // The list can still be empty, so that is checked before front() is read.
    game.waitUntil("a block within reach", [&] { return !blocks.empty() && blocks.front().position.y < 950; });
    game.screenshot("download_practice");
    // The stroke follows the block's own axis through its middle. With a rotation of 0 it runs
    // from 160 above to 160 below, 320 in all.
    const Point middle = blocks.front().position, along = Point(0, 160).rotated(-toRadians(blocks.front().rotation));
    game.stroke({middle + along, middle - along});
    EXPECT_TRUE(game.shows(text("SCORE:    10 +10")));

    // No count is given, so the fault holds until clearFaults(). A failed download must leave the
    // file version at 1.
    server().inject(kPictures, Fault::httpStatus(500));
    game.waitFor("MESSAGE_DOWNLOAD_ERROR");
    EXPECT_EQ(DownloadModel::getFileVersion(), 1);
    // Cleared before OK is tapped, because OK tries the download again.
    server().clearFaults();
    game.tap(dialogOk);
    waitForMap(game);
    EXPECT_EQ(DownloadModel::getFileVersion(), 2);

    // The next start tells the server each revision that the device holds, by its name.
    openTab(game, Tab::Menu);
    openSheetItem(game, Tab::Menu, "MenuReturnTitle.png");
    game.tap(startButton);
    waitForMap(game);
    const server::Json held = server().requests("user/ver/").back().parameters["revisions"];
    EXPECT_EQ(held["foreground"].text(), "2");
    EXPECT_EQ(held["background"].text(), "1");
}

TEST_F(Download, WaitsForFreeSpace) {
    Game& game = launchToTitle();
    game.tap(startButton);
    game.waitFor<DownloadLayer>();
    game.host().device().limitFreeSpace(10);
    game.waitFor("MESSAGE_DOWNLOAD_FAIL_FREESPACE");
    // OK tries again instead of going on: with the space still short, the same message returns.
    game.tap(dialogOk);
    game.waitFor("MESSAGE_DOWNLOAD_FAIL_FREESPACE");
    EXPECT_TRUE(DownloadModel::getInstance()->isFirstDownload());

    game.host().device().limitFreeSpace(1 << 30);
    game.tap(dialogOk);
    waitForMap(game);
    EXPECT_FALSE(DownloadModel::getInstance()->isFirstDownload());
}

TEST_F(Download, TheBackgroundOneGoesOnWhereAKillStoppedIt) {
    // The number has to outlive the kill, so it travels as a string. It is the index of the first
    // background request in the server's log.
    const size_t foreground = std::stoul(liveAndKill([&] {
        Game& game = launchToTitle();
        game.tap(startButton);
        game.waitFor<DownloadLayer>();
        game.waitUntilGone(ofType<DownloadLayer>());
        const size_t before = fetchCount();
        // Five files in and still running: the kill has to land in the middle of the download.
        game.waitUntil("some files of the background download", [&] { return fetchCount() >= before + 5; });
        EXPECT_TRUE(BackGroundDownloader::getInstance()->isRunning());
        return std::to_string(before);
    }));
    const size_t atTheKill = fetchCount();

    waitForBackgroundDownload(launchToMap());
    const auto requests = server().requests(kPictures);
    std::set<std::string> distinct;
    // Takes the background requests from both lives. If 60 came for 59 distinct paths, 60 <= 59 +
    // 1 holds; with 58 distinct paths, two files came twice and the check fails.
    for (size_t each = foreground; each < requests.size(); ++each) distinct.insert(requests[each].path);
    EXPECT_GT(requests.size(), atTheKill);
    EXPECT_LE(requests.size() - foreground, distinct.size() + 1) << "only the file in flight may come twice";
}

}  // namespace
