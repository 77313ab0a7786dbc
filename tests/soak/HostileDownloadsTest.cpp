// Hostile downloads: a server and a CDN that send revisions beyond any int, settings that someone has edited, archives
// that claim or hold far more than their size, and lists and archives of very many entries. Each is refused as a broken
// list or file is, or installed exactly; none crashes, holds what it unpacks in memory or stops the screen.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <set>

#include "game/data/database/VersionCheck.h"
#include "game/data/download/BackGroundDownloader.h"
#include "game/data/download/DownloadInfo.h"
#include "game/data/download/DownloadLayer.h"
#include "game/data/download/DownloadModel.h"
#include "game/data/files/OVFileUtils.h"
#include "tests/data/Zip.h"
#include "tests/support/GameTest.h"
#include "tests/support/Memory.h"
#include "tests/support/Soak.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;
using namespace support;
using server::Fault;

constexpr char kOneFile[] = R"([[{"server": "Event", "file": ["e"]}]])";

/// A revision as a server may send it or a file may hold it: at the edges of an int, far beyond, or anywhere.
Value drawRevision(SoakRound& round) {
    switch (round.between(0, 7)) {
        case 0: return INT_MAX;
        case 1: return static_cast<double>(INT_MAX) + 1;
        case 2: return static_cast<double>(INT_MIN) - 1;
        case 3: return 16'777'217;
        case 4: return int64_t{round.between(1, INT_MAX)} << round.between(1, 32);
        case 5: return std::ldexp(round.between(1, 1000), round.between(0, 1000));
        case 6: return -std::ldexp(round.between(1, 1000), round.between(0, 60));
        default: return round.between(0, INT_MAX);
    }
}

/// The revision that the game should take from it; nothing when it must refuse it.
std::optional<int> expected(const Value& revision) {
    const double number = std::trunc(revision.asDouble());
    if (!(number >= INT_MIN && number <= INT_MAX)) return std::nullopt;
    return static_cast<int>(number);
}

class HostileDownloads : public GameTest {
protected:
    /// A fresh device for each round: nothing downloaded, the CDN honest.
    void resetDevice() {
        director().replaceScene(Scene::create());
        game.settle();
        userDefaults().remove("File.ver");
        userDefaults().remove("UpdatedRevision");
        userDefaults().remove("UpdatingRevision");
        DownloadModel::getInstance()->setTutorialFlg(0);
        DownloadModel::getInstance()->setIsTutorialDownloaded(true);
        server().clearFaults();
        const std::string picture = (files() / "sample.png").string();
        Image(4, 4).savePng(picture);
        server().inject("cdn/Images/", {Fault::Kind::Body, OVFileUtils::readAllText(picture)});
        fs::remove_all(files() / "DAT110");
        finished = 0;
    }

    void offer(const std::string& list, const Value& revision) {
        DownloadModel::getInstance()->init(
            {{"foreground", revision}, {"background", revision}, {"foreground_json", list}, {"background_json", list}});
    }

    void showScreen() {
        director().replaceScene(DownloadLayer::scene([this] { ++finished; }));
    }

    /// Waits for the end of the screen's download, and answers whether it ended well; a refusal leaves its dialog.
    bool downloadEnds(double patience = 60) {
        const Query refusal = localized("MESSAGE_DOWNLOAD_ERROR"),
                    noRoom = localized("MESSAGE_DOWNLOAD_FAIL_FREESPACE");
        game.waitUntil(
            "the download to end", [&] { return finished > 0 || game.shows(refusal) || game.shows(noRoom); }, patience);
        return finished > 0;
    }

    /// A revision from the server: taken exactly by both downloads, or refused by both.
    void hugeRevision(SoakRound& round) {
        const Value revision = drawRevision(round);
        SCOPED_TRACE("revision " + revision.asString());
        const std::optional<int> taken = expected(revision);
        offer(kOneFile, revision);
        showScreen();
        const bool downloaded = downloadEnds();
        EXPECT_EQ(downloaded, taken.has_value());
        EXPECT_EQ(DownloadModel::getFileVersion(), taken && *taken > 0 ? *taken : -1);

        BackGroundDownloader* background = BackGroundDownloader::getInstance();
        background->start();
        game.wait(1);
        if (taken) {
            game.waitUntil("the background download", [&] { return !background->isRunning(); });
            EXPECT_EQ(DownloadInfo::create()->updatedRevision, *taken);
        } else {
            EXPECT_EQ(DownloadInfo::create()->updatedRevision, DownloadInfo::kNone);
            background->stop();
            refusals = true;
        }
    }

    /// A "File.ver" that someone has edited reads as a revision or as none, and is told to the server as it reads.
    void tamperedFileVersion(SoakRound& round) {
        const Value stored =
            round.chance(0.2) ? Value(std::to_string(round.between(-5, 5)) + "x") : drawRevision(round);
        SCOPED_TRACE("File.ver " + stored.asString());
        userDefaults().set("File.ver", stored);
        const int read = DownloadModel::getFileVersion();
        EXPECT_EQ(read, expected(stored).value_or(-1));
        EXPECT_EQ(VersionCheck::parameters()["revisions"]["foreground"], std::to_string(read));
        offer(kOneFile, 5);
        EXPECT_EQ(DownloadModel::getInstance()->isNeedDownload(), read < 5);
    }

    /// A small archive of a great many zeros is unpacked without holding them, or refused for want of room.
    void zipBomb(SoakRound& round) {
        const int64_t size =
            (int64_t{1} << 20) * (soakAtFullLength() ? round.between(256, 1024) : round.between(48, 64));
        writeZipOfZeros(files() / "bomb.zip", "zeros", size);
        server().inject("cdn/Images/Battle/", {Fault::Kind::Body, OVFileUtils::readAllText(files() / "bomb.zip")});
        const bool room = round.chance(0.7);
        game.host().device().limitFreeSpace(room ? INT64_MAX : size / 2);
        offer(R"([[{"server": "Battle", "file": ["bomb.zip"]}]])", 7);
        peakMemoryGrowth();
        showScreen();
        EXPECT_EQ(downloadEnds(300), room);
        EXPECT_LT(peakMemoryGrowth(), size / 4);
        EXPECT_EQ(OVFileUtils::getFileSize(files() / "DAT110/battle/zeros"), room ? size : 0);
        game.host().device().limitFreeSpace(INT64_MAX);
    }

    /// An archive of a great many entries is unpacked over many frames, with the gauge moving.
    void manyEntries(SoakRound& round) {
        const int count = soakAtFullLength() ? round.between(20'000, 100'000) : round.between(300, 800);
        std::vector<std::pair<std::string, std::string>> entries;
        for (int i = 0; i < count; ++i) entries.emplace_back("e" + std::to_string(i), std::to_string(i));
        writeZip(files() / "many.zip", entries, true);
        server().inject("cdn/Images/Battle/", {Fault::Kind::Body, OVFileUtils::readAllText(files() / "many.zip")});
        offer(R"([[{"server": "Battle", "file": ["many.zip"]}]])", 7);
        showScreen();
        std::set<std::string> shown;
        game.waitUntil(
            "the archive to be unpacked",
            [&] {
                for (const std::string& text : game.texts()) {
                    if (text.ends_with('%')) shown.insert(text);
                }
                return finished > 0;
            },
            600);
        EXPECT_GE(shown.size(), 3u);
        const std::string last = std::to_string(count - 1);
        EXPECT_EQ(OVFileUtils::readAllText(files() / ("DAT110/battle/e" + last)), last);
    }

    /// A list of a great many files is read, and its files asked for one by one, by both downloads.
    void hugeList(SoakRound& round) {
        const int count = soakAtFullLength() ? round.between(20'000, 100'000) : round.between(100, 300);
        std::string list = "[[";
        for (int i = 0; i < count; ++i) list += format(R"(%s{"server": "Event", "file": ["e%d"]})", i ? "," : "", i);
        list += "]]";
        server().clearFaults();
        server().inject("cdn/Images/", Fault::httpStatus(404));
        offer(list, 7);
        showScreen();
        EXPECT_TRUE(downloadEnds(3600));
        EXPECT_EQ(server().requests("cdn/Images/Event/").size(), static_cast<size_t>(count));

        BackGroundDownloader* background = BackGroundDownloader::getInstance();
        background->start();
        game.waitUntil(
            "the background download", [&] { return !background->isRunning(); }, 3600);
        EXPECT_EQ(server().requests("cdn/Images/Event/").size(), static_cast<size_t>(2 * count));
    }

    Game& game = launch({.emptyScene = true});
    int finished = 0;
    bool refusals = false;
};

TEST_F(HostileDownloads, AreRefusedOrInstalledExactlyWithoutHoldingOrStoppingTheGame) {
    const std::function<void(SoakRound&)> attacks[] = {
        [&](SoakRound& round) { hugeRevision(round); }, [&](SoakRound& round) { tamperedFileVersion(round); },
        [&](SoakRound& round) { zipBomb(round); },      [&](SoakRound& round) { manyEntries(round); },
        [&](SoakRound& round) { hugeList(round); },
    };
    // The brief rounds meet every attack once at least; the full ones draw them.
    int next = 0;
    soak(
        5, 200,
        [&](SoakRound& round) {
            resetDevice();
            const int count = static_cast<int>(std::size(attacks));
            attacks[soakAtFullLength() ? round.between(0, count - 1) : next++ % count](round);
        },
        1200);
    if (refusals) game.expectErrorReport("json パース失敗");
}

}  // namespace
