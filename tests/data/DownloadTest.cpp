/*
 * Tests the foreground download screen, the background downloader and the picture store against a
 * fake CDN. A test injects answers by path, offers a list of files to the model, runs frames until
 * a state is reached, and then compares the server's request log, the files below files() and the
 * stored revision with what it expects. The model and the downloader are singletons, so state set
 * by one step stays in force for the next. Of the answers that match a request, the one injected
 * last is used first, and one injected with a count gives way to the earlier ones when the count
 * is used up.
 */
#include <gmock/gmock.h>

#include "game/app/platform/DeviceInfoUtility.h"
#include "game/data/database/VersionCheck.h"
#include "game/data/download/BackGroundDownloader.h"
#include "game/data/download/DownloadInfo.h"
#include "game/data/download/DownloadLayer.h"
#include "game/data/download/DownloadModel.h"
#include "game/data/files/ImageStore.h"
#include "game/data/files/OVFileUtils.h"
#include "game/data/network/NetworkManager.h"
#include "tests/data/Zip.h"
#include "tests/support/Disk.h"
#include "tests/support/GameTest.h"
#include "tests/support/Pictures.h"

namespace {

using namespace engine;
using namespace support;
using server::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The revision offered unless a test names another. Tests store 120 to stand just below it and 121
// to match it.
constexpr int kRevision = 121;
constexpr char kTutorialList[] = "cdn/Version/";

Fault serve(std::string body) {
    return {Fault::Kind::Body, std::move(body)};
}

/// A CDN that answers every picture, and an empty tutorial list.
class Cdn : public GameTest {
protected:
    // Starts the game before the answers are set, so a test adds its own answers after this call
    // and they take precedence.
    Game& start() {
        Game& game = launch({.emptyScene = true});
        serveEverything();
        return game;
    }

    // Gives every picture name the same 4 by 4 PNG, so tests can list names freely. It clears the
    // earlier answers first, which lets a test call it halfway through to end the failures it
    // injected. The picture it writes stays behind as files()/sample.png.
    void serveEverything() {
        const std::string path = files() / "sample.png";
        Image(4, 4).savePng(path);
        server().clearFaults();
        server().inject("cdn/Images/", serve(OVFileUtils::readAllText(path)));
        server().inject(kTutorialList, serve("[]"));
    }

    // Builds the archive on disk and reads it back as an answer. The path is reused by each call,
    // but the Fault holds its own bytes, so an answer made earlier keeps its contents.
    Fault zipOf(const std::vector<std::pair<std::string, std::string>>& entries) {
        writeZip(files() / "sample.zip", entries);
        return serve(OVFileUtils::readAllText(files() / "sample.zip"));
    }

    /// Offers the list for both downloads.
    static void offer(const std::string& list, const Value& revision = kRevision) {
        // The list is JSON text: an array of arrays of groups, each with a server, its files and
        // perhaps a priority. The revision is a Value rather than an int so that tests can offer
        // numbers that no int holds.
        DownloadModel::getInstance()->init(
            {{"foreground", revision}, {"background", revision}, {"foreground_json", list}, {"background_json", list}});
    }

    /// The file names asked for so far.
    std::vector<std::string> fetched() {
        std::vector<std::string> names;
        // Keeps the order and the repeats of the requests, so one comparison shows both the
        // sequence and any file that was asked for twice. Requests for the tutorial list have
        // another path and are not counted.
        for (const auto& request : server().requests("cdn/Images/")) {
            names.push_back(OVFileUtils::getFileName(request.path));
        }
        return names;
    }

    bool stored(const std::string& name) const { return std::filesystem::exists(files() / name); }
};

// Runs the download screen in a game that is started with the fixture. The screen's callback
// counts its calls in finished instead of setting a flag, so that a second call can be told from
// the first.
class Foreground : public Cdn {
protected:
    void showScreen(const std::string& list, const Value& revision = kRevision) {
        offer(list, revision);
        director().replaceScene(DownloadLayer::scene([this] { ++finished; }));
    }
    // A failed download must neither call back nor count as done: the model still has to see a
    // difference, or the next start would skip the files that are absent.
    void expectRetryDialog(const char* key = "MESSAGE_DOWNLOAD_ERROR") {
        game.waitFor(localized(key));
        EXPECT_EQ(finished, 0);
        EXPECT_TRUE(DownloadModel::getInstance()->isDifferenceFore());
    }
    void expectSuccess(int revision = kRevision) {
        game.waitUntil("the download to finish", [&] { return finished > 0; });
        // Runs on for a second after the first callback, so that a repeated one would raise the
        // count to 2 and fail the next check.
        game.wait(1);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(DownloadModel::getFileVersion(), revision);
    }

    Game& game = start();
    int finished = 0;
};

TEST_F(Foreground, TypeAndNeedFollowTheTutorialAndWhatIsStored) {
    // Steps 1, 3 and 7 expect Bulk whatever revision is stored. Steps 0 and 8 expect Restore with
    // -1 stored and Difference with 120. The stored 121.5 counts as 121, which equals the offered
    // revision, so nothing is needed.
    const struct {
        int step;
        float stored;
        bool bulk;
        int type;
        bool needed;
    } cases[] = {
        {3, -1, false, DownloadType::Bulk, true},        {3, 120, true, DownloadType::Bulk, true},
        {7, 120, false, DownloadType::Bulk, false},      {1, 121, true, DownloadType::Bulk, false},
        {0, -1, false, DownloadType::Restore, true},     {8, -1, false, DownloadType::Restore, false},
        {0, 120, false, DownloadType::Difference, true}, {0, 121.5, false, DownloadType::Difference, false},
        {8, 120, true, DownloadType::Difference, false}, {9, 121, true, DownloadType::Restore, true},
    };
    offer("[]");
    DownloadModel* model = DownloadModel::getInstance();
    for (const auto& state : cases) {
        SCOPED_TRACE(format("step %d with revision %g", state.step, state.stored));
        model->setTutorialFlg(state.step);
        // In the form that earlier versions stored.
        userDefaults().set("File.ver", state.stored);
        // The model outlives each round, so both flags are set every time; otherwise a case would
        // inherit them from the one before.
        model->setIsTutorialDownloaded(false);
        model->setIsBulkDownloaded(state.bulk);
        EXPECT_EQ(model->isNeedDownload(), state.needed);
        EXPECT_EQ(model->getDownloadType(), state.type);
    }
}

// Fractions are cut off, so 121.5 reads as 121, and a number outside the range of int reads as -1.
// The limits are tested one step beyond each end: 2147483648 and -2147483649.
TEST_F(Foreground, RevisionsAreStoredExactlyAndTheFloatsOfEarlierVersionsStillRead) {
    // As earlier versions stored the revision, and as a tampered file may hold it.
    const struct {
        Value stored;
        int read;
    } cases[] = {
        {120.0f, 120}, {121.5f, 121},         {16'777'216.0f, 16'777'216}, {-1.0f, -1},
        {1e10, -1},    {2'147'483'648.0, -1}, {-2'147'483'649.0, -1},      {int64_t{1} << 40, -1},
    };
    for (const auto& [stored, read] : cases) {
        userDefaults().set("File.ver", stored);
        EXPECT_EQ(DownloadModel::getFileVersion(), read) << stored.asString();
    }
    // 16777217 is the first whole number that a float cannot hold; it would come back as 16777216.
    // Reading it back unchanged shows that the revision no longer passes through a float. The
    // version check must send the same digits.
    for (const int revision : {16'777'217, INT_MAX}) {
        DownloadModel::setFileVersion(revision);
        EXPECT_EQ(DownloadModel::getFileVersion(), revision);
        EXPECT_EQ(VersionCheck::parameters()["revisions"]["foreground"], std::to_string(revision));
    }
}

TEST_F(Foreground, ARevisionThatNoIntHoldsIsRefusedAndTheLargestIsFetchedOnce) {
    game.expectErrorReport("json パース失敗");
    const std::string list = R"([[{"server": "Event", "file": ["e"]}]])";
    for (const Value& revision : {Value(2'147'483'648.0), Value(int64_t{1} << 40), Value(-1e10)}) {
        showScreen(list, revision);
        expectRetryDialog();
    }
    // The revision is checked before any file is requested, so three refused lists leave the log
    // empty. The single request further down therefore belongs to the INT_MAX run alone.
    EXPECT_THAT(fetched(), IsEmpty());

    showScreen(list, INT_MAX);
    expectSuccess(INT_MAX);
    EXPECT_FALSE(DownloadModel::getInstance()->isNeedDownload());
    EXPECT_THAT(fetched(), SizeIs(1));
}

// Grimoire 5 and material 12 each stand for two pictures. Entries of the wrong type, the unknown
// server Moon and names that leave their folder are passed over without a request. A 404 is asked
// for once and does not stop the rest. The tutorial list comes last and adds only a.zip, because
// grimoire 5 was already fetched.
TEST_F(Foreground, FetchesEachListedFileOnceAndSkipsTheRest) {
    server().inject(kTutorialList,
                    serve(R"([[{"server": "Grimoires", "file": [5]}, {"server": "CCB", "file": ["a.zip"]}]])"));
    server().inject("cdn/Images/CCB/", zipOf({{"Win/", ""}, {"Win/Win.ccbi", "{}"}}));
    server().inject("cdn/Images/Event/", Fault::httpStatus(404));
    showScreen(R"([[{"server": "Grimoires", "file": [5, "six"]}, {"server": "Moon", "file": ["x"]}, 7],
                   [{"server": "Materials", "file": [12]}, {"server": "Event", "file": ["gone", 3]},
                    {"server": "MapTiles", "file": ["t.png", "../../evil.png", "/evil.png", null]}]])");
    expectSuccess();

    EXPECT_THAT(fetched(), ElementsAre("Girl005.png", "ThumbGirl005.png", "ThumbMaterial0012.png",
                                       "ThumbMaterial0012S.png", "gone.png", "t.png", "a.zip"));
    for (const char* name : {"DAT001/GB005.png", "DAT001/GT005.png", "DAT004/MTI012.png", "DAT004/MTI012S.png",
                             "DAT070/MapTiles/t.png", "DAT080/view/Win/Win.ccbi"}) {
        EXPECT_TRUE(stored(name)) << name;
    }
    // The archive is removed once its entries are unpacked. From DAT070/MapTiles, the name
    // ../../evil.png would lead to files()/evil.png, which is why that place is checked.
    for (const char* name : {"DAT090/gone.png", "DAT080/a.zip", "evil.png"}) EXPECT_FALSE(stored(name)) << name;
    EXPECT_TRUE(game.shows(text("100.0%")));
    EXPECT_TRUE(DownloadModel::getInstance()->isTutorialDownloaded());
    EXPECT_FALSE(DownloadModel::getInstance()->isBulkDownloaded());
}

TEST_F(Foreground, PutsTheFilesOnTheDiskBesideTheFrames) {
    // Both recordings have to begin before the screen is shown, or the first writes could be
    // missed.
    disk::noteWritersBelow(files() / "DAT090");
    disk::noteSyncs(files() / "DAT090");
    showScreen(R"([[{"server": "Event", "file": ["e", "f"]}]])");
    expectSuccess();
    for (const char* name : {"DAT090/e.png", "DAT090/f.png"}) EXPECT_TRUE(stored(name)) << name;
    // Synced as before, but not on the thread that runs the frames.
    const std::vector<disk::Sync> syncs = disk::notedSyncs();
    for (const char* name : {"e.png", "f.png"}) {
        // A file is synced under the name it is written to before it takes its place.
        EXPECT_TRUE(std::ranges::any_of(syncs, [&](const disk::Sync& sync) {
            // Compares only the start of the name, since the file written first may carry
            // something after the final name.
            return OVFileUtils::getFileName(sync.path).starts_with(name);
        })) << name;
    }
    EXPECT_TRUE(
        std::ranges::none_of(syncs, [](const disk::Sync& sync) { return sync.thread == std::this_thread::get_id(); }));
    // Makes sure that writers were noted at all; with an empty list the check after it would pass
    // without proving anything.
    EXPECT_THAT(disk::writers(), Not(IsEmpty()));
    EXPECT_THAT(disk::writers(), Not(Contains(std::this_thread::get_id())));
}

TEST_F(Foreground, ABulkDownloadWaitsUntilThePrologueIsSkipped) {
    // Step 1 selects the bulk download, as in the table of types above.
    DownloadModel::getInstance()->setTutorialFlg(1);
    showScreen(R"([[{"server": "Swords", "file": [101]}]])");
    game.waitFor("skip.png");
    // The files have arrived and the model is marked, yet the callback is held back until the
    // player has skipped the prologue.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(DownloadModel::getInstance()->isBulkDownloaded());

    game.tap("skip.png");
    game.wait(0.5);
    game.tap("skip.png");
    expectSuccess();
}

TEST_F(Foreground, WithNothingNewItFinishesOnceItIsOnStage) {
    DownloadModel::setFileVersion(kRevision);
    DownloadModel::getInstance()->setIsTutorialDownloaded(true);
    showScreen(R"([[{"server": "Swords", "file": [101]}]])");
    // The callback must not come from within the scene change itself; it comes only when frames
    // run. The path cdn/ in the last check covers the tutorial list too, so not even that is
    // requested.
    EXPECT_EQ(finished, 0);
    expectSuccess();
    EXPECT_THAT(server().requests("cdn/"), IsEmpty());
}

TEST_F(Foreground, AsksAfterFourAttemptsAndReportsTheFourthFailure) {
    server().inject("cdn/Images/", Fault::httpStatus(503));
    showScreen(R"([[{"server": "Event", "file": ["e"]}]])");
    // The first dialog follows four attempts, and each tap on OK adds one more: 4, 5 and 6
    // requests for the first three dialogs. Nothing is reported up to there.
    for (size_t attempts = 4; attempts < 7; ++attempts) {
        expectRetryDialog();
        EXPECT_THAT(fetched(), SizeIs(attempts));
        EXPECT_THAT(server().requests("backdoor/"), IsEmpty());
        game.tap(dialogOk);
    }
    // The tap that ended the loop leads to the seventh attempt and the fourth dialog, the one that
    // comes with a report, so the report is expected only from here on.
    game.expectErrorReport("DownloadLayer::retryDownload::en");
    expectRetryDialog();
    serveEverything();
    game.tap(dialogOk);
    expectSuccess();
}

// Each of the three files causes one dialog. The plain file named DAT090 keeps e.png from being
// written until it is removed. The bad answers for c.png and s.zip are limited to 4, which uses up
// the attempts made before a dialog, so the next tap gets a good answer.
TEST_F(Foreground, AFileThatCannotBeWrittenReadOrUnpackedIsNeverDone) {
    game.expectErrorReport("Downloader::writeData");
    fileUtils().write(files() / "DAT090", "in the folder's way");
    // Well framed, with checksums that hold, but its pixels do not inflate.
    server().inject("cdn/Images/Campaign/", serve(pngOf(2, 2, PngColour::Rgba, "not compressed at all")), 4);
    server().inject("cdn/Images/Story/", zipOf({{"s.plist", "sound"}}));
    // Unpacked in DAT100/story, this entry would land at files()/evil. It is injected after the
    // good archive and so is served before it.
    server().inject("cdn/Images/Story/", zipOf({{"../../evil", "!"}}), 4);
    showScreen(R"([[{"server": "Event", "file": ["e"]}, {"server": "Campaign", "file": ["c"]},
                    {"server": "Story", "file": ["s.zip"]}]])");

    expectRetryDialog();
    std::filesystem::remove(files() / "DAT090");
    game.tap(dialogOk);
    expectRetryDialog();
    EXPECT_FALSE(stored("DAT040/c.png"));
    game.tap(dialogOk);
    expectRetryDialog();
    game.tap(dialogOk);
    expectSuccess();

    for (const char* name : {"DAT090/e.png", "DAT040/c.png", "DAT100/story/s.plist"}) EXPECT_TRUE(stored(name)) << name;
    EXPECT_FALSE(stored("evil"));
}

TEST_F(Foreground, AListThatDoesNotReadIsFetchedAgain) {
    const std::string tiles = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>tiles</key><array><string>map_0_0.jpg</string></array></dict></plist>)";
    server().inject("cdn/Images/MapTiles/", serve(tiles));
    // An error page in its place, and a list cut short.
    server().inject("cdn/Images/MapTiles/", serve(tiles.substr(0, tiles.size() / 2)), 1);
    // The answers come in reverse order of injection: the HTML page, then the half list, then the
    // whole one. That makes three requests for one file, all within the automatic attempts and
    // without a dialog.
    server().inject("cdn/Images/MapTiles/", serve("<html>Oops"), 1);
    showScreen(R"([[{"server": "MapTiles", "file": ["mapImage.plist"]}]])");
    expectSuccess();
    EXPECT_THAT(fetched(), ElementsAre("mapImage.plist", "mapImage.plist", "mapImage.plist"));
    EXPECT_EQ(OVFileUtils::readAllText(files() / "DAT070/MapTiles/mapImage.plist"), tiles);
}

TEST_F(Foreground, TheRetryAfterAMissingOrUnreadableListStartsAgain) {
    for (const char* part : {"チュートリアル用JSON", "Oops", "json パース失敗"}) game.expectErrorReport(part);
    server().inject(kTutorialList, Fault::garbage(), 1);
    // Injected last, the 404 is served first and the garbage answers the retry. The second retry
    // gets the empty list from serveEverything(). Each tap thus has to request the tutorial list
    // again rather than go on without it.
    server().inject(kTutorialList, Fault::httpStatus(404), 1);
    showScreen(R"([[{"server": "Event", "file": ["e"]}]])");
    for (int failure = 0; failure < 2; ++failure) {
        expectRetryDialog();
        game.tap(dialogOk);
    }
    expectSuccess();
    EXPECT_TRUE(stored("DAT090/e.png"));
}

TEST_F(Foreground, WaitsForFreeSpace) {
    game.host().device().limitFreeSpace(10);
    showScreen(R"([[{"server": "Event", "file": ["e"]}]])");
    expectRetryDialog("MESSAGE_DOWNLOAD_FAIL_FREESPACE");
    EXPECT_FALSE(stored("DAT090/e.png"));
    game.host().device().limitFreeSpace(1 << 20);
    game.tap(dialogOk);
    expectSuccess();
}

TEST_F(Foreground, AnArchiveWaitsForTheRoomThatItsEntriesClaim) {
    // Each entry fits into the free space alone, but together they claim 3000000000 against
    // 2500000000. The sum is also beyond a 32-bit int, where it would wrap to -1294967296 and seem
    // to fit. The check must come before the first entry is written, so a may not exist.
    writeZipClaiming(files() / "claims.zip", {{"a", 1'500'000'000}, {"b", 1'500'000'000}});
    server().inject("cdn/Images/Battle/", serve(OVFileUtils::readAllText(files() / "claims.zip")));
    game.host().device().limitFreeSpace(int64_t{2'500'000'000});
    showScreen(R"([[{"server": "Battle", "file": ["claims.zip"]}]])");
    expectRetryDialog("MESSAGE_DOWNLOAD_FAIL_FREESPACE");
    EXPECT_FALSE(stored("DAT110/battle/a"));
}

TEST_F(Foreground, TheGaugeMovesWhileAnArchiveIsUnpacked) {
    std::vector<std::pair<std::string, std::string>> entries;
    // A single archive with many entries: a gauge that counted only finished files would have
    // hardly any steps to show here.
    for (int i = 0; i < 1000; ++i) entries.emplace_back("e" + std::to_string(i), "entry");
    server().inject("cdn/Images/Battle/", zipOf(entries));
    showScreen(R"([[{"server": "Battle", "file": ["many.zip"]}]])");
    std::set<std::string> shown;
    game.waitUntil("the download to finish", [&] {
        // Collects the percentages while waiting. The set drops repeats, so its size is the number
        // of different readings that the gauge showed.
        for (const std::string& text : game.texts()) {
            if (text.ends_with('%')) shown.insert(text);
        }
        return finished > 0;
    });
    EXPECT_GE(shown.size(), 5u);
    EXPECT_TRUE(shown.contains("100.0%"));
    EXPECT_TRUE(stored("DAT110/battle/e999"));
    EXPECT_FALSE(stored("DAT110/many.zip"));
}

TEST_F(Foreground, TheDeviceIdentifierIsStoredOnceAndSentAsStored) {
    // Settles first, so that the requests sent by updateUDID() have reached the server before its
    // log is read.
    const auto sentIds = [&] {
        game.settle();
        std::vector<std::string> ids;
        for (const server::ReceivedRequest& sent : server().requests("user/update_udid")) {
            ids.push_back(sent.parameters["udid"].text());
        }
        return ids;
    };
    server().inject("user/update_udid", Fault::reply(0), 2);
    DownloadLayer::updateUDID();
    const std::string fromJava = OpenUDIDSupport::OpenUDIDWrapper::getUDID();
    ASSERT_FALSE(fromJava.empty());
    EXPECT_EQ(userDefaults().getString("openUDID"), fromJava);
    // Changes the stored value between the calls. The second call must send it as it is and must
    // not overwrite it with the identifier that the device gives.
    userDefaults().set("openUDID", "kept");
    DownloadLayer::updateUDID();
    EXPECT_THAT(sentIds(), ElementsAre(fromJava, "kept"));
    EXPECT_EQ(userDefaults().getString("openUDID"), "kept");
}

// Drives the background downloader without a screen. Unlike the foreground fixture, it leaves
// start() to each test, since one of them needs to launch the game twice.
class Background : public Cdn {
protected:
    static constexpr char kThreeFiles[] = R"([[{"server": "Event", "file": ["a", "b", "c"]}]])";

    static BackGroundDownloader* downloader() { return BackGroundDownloader::getInstance(); }
    // Waits until no work is left, then reads the revision through a new DownloadInfo, so that the
    // stored value is checked and not one kept by the downloader.
    static void runToTheEnd(Game& game) {
        downloader()->start();
        game.waitUntil("the background download", [] { return !downloader()->isRunning(); });
        EXPECT_EQ(DownloadInfo::create()->updatedRevision, kRevision);
    }
};

// Swords go before Event although they stand in the second array. Within Event, priority 1 goes
// before 0, then comes the group whose priority is the text "1", then 150 and 99. The file one is
// listed twice but requested once, and the Battle archive is not requested here.
TEST_F(Background, GoesByServerAndPriorityAndOnlyOnce) {
    Game& game = start();
    offer(
        R"([[{"server": "Event", "file": ["last"], "priority": 150}, {"server": "Event", "file": ["also"], "priority": 99},
               {"server": "Event", "file": ["middle"], "priority": "1"}, {"server": "Event", "file": ["one"], "priority": 1},
               {"server": "Event", "file": ["zero", "one"], "priority": 0}, {"server": "Battle", "file": ["b.zip"]}],
              [{"server": "Swords", "file": [101], "priority": 99}]])");
    server().inject("cdn/Images/Event/middle", Fault::httpStatus(403));
    runToTheEnd(game);
    // The second run adds no request, not even for the file that was answered with 403: a refusal
    // by the server counts as settled, and the revision is recorded in spite of it.
    runToTheEnd(game);
    EXPECT_THAT(fetched(),
                ElementsAre("ThumbSword101.png", "one.png", "zero.png", "middle.png", "last.png", "also.png"));
    EXPECT_TRUE(stored("DAT003/SWI101.png"));
}

TEST_F(Background, ARevisionThatNoIntHoldsIsRefusedAndAStoredOneIsForgotten) {
    Game& game = start();
    game.expectErrorReport("json パース失敗");
    userDefaults().set("UpdatedRevision", 1e10);
    EXPECT_EQ(DownloadInfo::create()->updatedRevision, DownloadInfo::kNone);

    // 4294967296 would become 0 if it were cut to 32 bits. The list has to be refused whole: no
    // file is requested and the stored setting keeps its value.
    offer(kThreeFiles, int64_t{1} << 32);
    downloader()->start();
    game.wait(1);
    EXPECT_THAT(fetched(), IsEmpty());
    EXPECT_EQ(userDefaults().getDouble("UpdatedRevision"), 1e10);
}

TEST_F(Background, StoppingAndStartingSendsTheFileInFlightOnce) {
    Game& game = start();
    offer(kThreeFiles);
    downloader()->start();
    // Stopped while the list is read, it asks for nothing; the server has the first request before its answer comes.
    downloader()->stop();
    game.wait(1);
    EXPECT_THAT(fetched(), IsEmpty());
    downloader()->start();
    game.waitUntil("the first request", [&] { return !fetched().empty(); });
    // The request is already with the server, so its answer is still stored, but stopping keeps
    // b.png from being requested.
    downloader()->stop();
    game.wait(2);
    EXPECT_THAT(fetched(), ElementsAre("a.png"));
    EXPECT_TRUE(stored("DAT090/a.png"));

    // The loop is entered while the download is stopped, so isRunning() has to stay true as long
    // as files are left. Stopping and starting in each frame must neither repeat the request in
    // flight nor skip a file.
    while (downloader()->isRunning()) {
        downloader()->stop();
        downloader()->start();
        game.step();
    }
    EXPECT_THAT(fetched(), ElementsAre("a.png", "b.png", "c.png"));
}

TEST_F(Background, WaitsForFreeSpaceUntilTheNextStart) {
    Game& game = start();
    game.host().device().limitFreeSpace(10);
    offer(kThreeFiles);
    downloader()->start();
    game.wait(2);
    // The picture was received but found no room. It is not tried again by itself during the wait;
    // the next start requests it anew, which is why a.png appears twice at the end.
    EXPECT_THAT(fetched(), ElementsAre("a.png"));
    EXPECT_FALSE(stored("DAT090/a.png"));

    game.host().device().limitFreeSpace(1 << 20);
    runToTheEnd(game);
    EXPECT_THAT(fetched(), ElementsAre("a.png", "a.png", "b.png", "c.png"));
}

TEST_F(Background, GivesUpOnAnUnusableFileUntilTheNextStart) {
    Game& game = start();
    offer(kThreeFiles);
    // Well framed, with checksums that hold, but of a palette that it lacks.
    server().inject("cdn/Images/Event/b", serve(pngOf(2, 2, PngColour::Indexed, compressed(std::string(6, '\0')))));
    downloader()->start();
    game.wait(5);
    // After four attempts at b.png the run ends. It does not go on to c.png, and no revision is
    // recorded, so the list remains open.
    EXPECT_THAT(fetched(), ElementsAre("a.png", "b.png", "b.png", "b.png", "b.png"));
    EXPECT_EQ(DownloadInfo::create()->updatedRevision, DownloadInfo::kNone);

    serveEverything();
    runToTheEnd(game);
    // Five requests from the first run plus one each for b.png and c.png. The stored a.png is not
    // fetched again.
    EXPECT_THAT(fetched(), SizeIs(7));
}

TEST_F(Background, AfterAKillItFetchesOnlyTheRest) {
    // Ends the first life with two files stored and the third not yet requested. The server's log
    // outlasts the killed game, so the last check lists the requests of both lives, and a repeated
    // a.png or b.png would show.
    liveAndKill([&] {
        Game& game = start();
        offer(kThreeFiles);
        downloader()->start();
        game.waitUntil("the second file", [&] { return stored("DAT090/b.png"); });
        downloader()->stop();
        game.wait(1);
    });
    EXPECT_THAT(fetched(), ElementsAre("a.png", "b.png"));

    Game& game = start();
    offer(kThreeFiles);
    runToTheEnd(game);
    EXPECT_THAT(fetched(), ElementsAre("a.png", "b.png", "c.png"));
}

using RealAssets = StageTest;

TEST_F(RealAssets, BothDownloadsBringWhatTheVersionCheckLists) {
    DownloadModel* model = DownloadModel::getInstance();
    // Takes the revisions and lists from the server's own reply in place of offer(). The callback
    // holds model by reference, so the game is settled here, before the model is asked.
    NetworkManager::send("user/ver/", {},
                         [&](TransferDataModel* reply) { model->init(reply->getValue("revisions").asDictionary()); });
    game.settle();
    ASSERT_TRUE(model->isNeedDownload());

    bool finished = false;
    show(DownloadLayer::create([&] { finished = true; }));
    game.waitUntil(
        "the foreground download", [&] { return finished; }, 120);
    EXPECT_FALSE(model->isNeedDownload());
    EXPECT_TRUE(OVFileUtils::checkImageFile(ImageStore::getGrimoireThumbCachePath(1)));

    BackGroundDownloader::getInstance()->start();
    game.waitUntil(
        "the background download", [] { return !BackGroundDownloader::getInstance()->isRunning(); }, 120);
    EXPECT_TRUE(OVFileUtils::checkImageFile(ImageStore::getSwordThumbCachePath(101)));
}

using Pictures = Cdn;

// The name on the server and the name on disk differ: CutInGirl007.png is kept as GC007.png, and a
// banner is requested by its first argument but stored under its second.
TEST_F(Pictures, AreFetchedIntoTheirFoldersOrReplacedByAPlaceholder) {
    start();
    EXPECT_EQ(ImageStore::getCutInGirlImage(7), files() / "DAT001/GC007.png");
    EXPECT_EQ(ImageStore::getOpenEventImage(3), files() / "DAT090/EventDialog0003_en.png");
    EXPECT_EQ(ImageStore::getGachaBannerImage("winter.png", "rare"), files() / "DAT040/rare.png");
    EXPECT_TRUE(stored("DAT040/rare.png"));
    EXPECT_THAT(fetched(), ElementsAre("CutInGirl007.png", "EventDialog0003_en.png", "winter.png"));

    // Injected last, this answer also covers the pictures served before. The girl's picture falls
    // back to a bundled placeholder, while getMonsterImage() returns its usual path even now, so
    // that path does not prove that the file exists.
    server().inject("cdn/", Fault::httpStatus(404));
    EXPECT_EQ(ImageStore::getGirlImage(8), "stateless/Grimoire/Noimage.png");
    EXPECT_EQ(ImageStore::getMonsterImage(8), files() / "DAT001/GB008.png");
}

TEST_F(Pictures, NamesThatLeaveTheirFolderAreRefused) {
    start();
    ImageStore::getGachaLayoutImage("fine.png");
    EXPECT_EQ(ImageStore::getGachaLayoutImage("../evil.png"), "stateless/Grimoire/ThumbNoimage.png");
    // The file sample.png lies directly in files(), above the picture folders, where
    // serveEverything() wrote it. It must survive, just as the fetch of ../evil.png must be
    // refused before a request goes out.
    ImageStore::deleteGachaLayoutImage("../sample.png");
    EXPECT_TRUE(stored("sample.png"));
    EXPECT_THAT(fetched(), ElementsAre("fine.png"));
}

TEST_F(Pictures, AMissingTileListIsReported) {
    Game& game = start();
    game.expectErrorReport("fail read [mapImage.plist].");
    server().inject("cdn/", Fault::httpStatus(404));
    // Without the list there is no tile to choose, so the result is null instead of a placeholder
    // path.
    EXPECT_EQ(ImageStore::getMapTileImage(), nullptr);
    game.settle();
}

}  // namespace
