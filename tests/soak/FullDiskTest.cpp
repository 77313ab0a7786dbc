// A full or read-only disk: the data folder fills up or turns read-only at a random moment of a fresh install, or of
// a start, a resumed battle and its result. Then the disk recovers and the game starts again: the account, the
// settings and the saved battle that were stored before are all there, and the tables of what the player owns equal
// the server's. A life on the failing disk may stop, but only at an error that it shows; it never crashes, and never
// goes on as if it had stored what it could not.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/PropertyList.h"
#include "game/app/ErrorReportWrapper.h"
#include "game/battle/flow/BattleScene.h"
#include "game/data/network/ErrorDialogLayer.h"
#include "game/data/network/LoadingLayer.h"
#include "game/home/shell/MapScene.h"
#include "game/home/title/AccountFile.h"
#include "game/tutorial/opening/TutorialScene.h"
#include "host/Files.h"
#include "tests/support/Disk.h"
#include "tests/support/Holdings.h"
#include "tests/support/Soak.h"
#include "tests/support/battle/Battles.h"
#include "tests/support/battle/Strokes.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"
#include "tests/support/script/Reading.h"

namespace {

using namespace engine;
using namespace support;
using server::Json;

/// About what the two lives write on a healthy disk: bytes that files grow by, and calls that change something.
constexpr std::int64_t kBattleBytes = 110'000, kInstallBytes = 8'800'000;
constexpr int kBattleCalls = 180, kInstallCalls = 750;

constexpr const char* kBattleEnds[] = {"battle/save_win", "battle/save_lose", "battle/save_giveup"};

/// How the disk fails in a round.
struct Failure {
    bool full;
    /// Bytes for a full disk, calls for a read-only one.
    std::int64_t after;

    /// A moment within a life that writes about `bytes` in `calls` on a healthy disk: spread evenly over that
    /// length half of the time, and otherwise over its orders of magnitude, so that the first small writes, such as
    /// the settings', are hit as often as the large ones of the database and the downloads.
    static Failure draw(SoakRound& round, std::int64_t bytes, int calls) {
        const bool full = round.chance(0.5);
        const double length = static_cast<double>(full ? bytes : calls) * 1.2;
        const double share = round.between(0, 1000) / 1000.0;
        const double after = round.chance(0.5) ? share * length : std::exp(share * std::log(length + 1)) - 1;
        return {full, static_cast<std::int64_t>(after)};
    }

    void apply(const std::filesystem::path& folder) const {
        full ? disk::fillAfter(folder, after) : disk::turnReadOnlyAfter(folder, static_cast<int>(after));
    }

    std::string describe() const {
        return full ? "a disk that fills up after " + std::to_string(after) + " bytes"
                    : "a disk that turns read-only after " + std::to_string(after) + " writes";
    }
};

bool has(const Json& text, const char* part) {
    return text.text().find(part) != std::string::npos;
}

/// Whether an error report tells of what a refusing disk causes. The game passes on a refused write in the words of
/// SQLite or of the C library (ENOSPC, EROFS), or says that a file could not be stored or a table not opened, for a
/// database that cannot be opened on a full or read-only disk; and a master database that could not be installed
/// lacks the tables that the version check then fills.
bool tellsOfTheDisk(const Json& record, bool masterUninstalled) {
    constexpr const char* kRefusedWrites[] = {"database or disk is full",    "disk I/O error",
                                              "attempt to write a readonly", "unable to open database file",
                                              "No space left on device",     "Read-only file system",
                                              "could not be written",        "the table cannot be opened"};
    const Json& detail = record["json"];
    if (std::ranges::any_of(kRefusedWrites, [&](const char* words) { return has(detail, words); })) return true;
    // The download screen's report of a file that there was no room for, or that could not be stored.
    if (has(record["path"], "DownloadLayer::retryDownload") &&
        (record["message"].text() == "3" || record["message"].text() == "4"))
        return true;
    return masterUninstalled && record["path"].text() == "updateCommons" &&
           (has(detail, "has no column named") || has(detail, "no such table"));
}

/// A device and a server of their own, as in a test of their own, and a player on the server.
class Device : public PlayerTest {
public:
    /// What the device has stored: the account in its file, the names of the settings and whether a battle is saved.
    Json stored() {
        const std::optional<Account> account = AccountFile::read();
        const engine::Value settings =
            engine::parsePropertyList(host::readFile(files() / engine::UserDefaults::kFileName));
        Json names = Json::array();
        for (const auto& [name, value] : settings.asDictionary()) names.push(name);
        return Json::object({{"account", account ? account->userId : 0},
                             {"settings", names},
                             {"battle", BattleModel::canLoad() ? 1 : 0}});
    }

    /// The local tables hold what the server says the player owns.
    void expectOwnedAsOnServer(const std::string& when) { expectEqual(onDevice(), onServer(player()), when); }

    /// A result-code dialog or a failed download.
    static bool showsAnError(const Game& game) {
        return game.shows(ofType<ErrorDialogLayer>()) || game.shows("MESSAGE_DOWNLOAD_ERROR") ||
               game.shows("MESSAGE_DOWNLOAD_FAIL_FREESPACE");
    }

    /// A life that stores something to begin with: the map, and a battle on the first floor that is saved after its
    /// first turn.
    Json prepareBattle() {
        const std::string text = liveAndKill([&] {
            Game& game = launchToMap();
            tapFloor(game, 1, 1);
            game.tap(picture("Map/UnselectLabel.png"), 60);
            game.tap("Button_StartDungeon.png");
            game.waitFor<BattleScene>(60);
            startTurn(game, 60);
            cutEveryBlock(game);
            waitForTurn(game, 60);
            return stored().print();
        });
        const Json before = Json::parse(text).value_or(Json());
        EXPECT_TRUE(before["battle"].integer() != 0) << "the battle was not saved";
        return before;
    }

    /// The start after the saved battle, on the failing disk: the title, the question whether to resume, a few turns
    /// or all of them, and after a win the result, back to the map.
    void resumeAndFight(Game& game, int turns) {
        game.tap(startButton, 60);
        game.waitUntil(
            "the resume question or the map", [&] { return game.shows("MESSAGE_RESTART_BATTLE") || isMapUsable(); },
            120);
        if (!game.shows("MESSAGE_RESTART_BATTLE")) return;
        game.tap(dialogYes);
        game.waitFor<BattleScene>(60);
        // The battle writes a save of its own when it first waits for the player.
        waitForTurn(game, 60);
        for (int turn = 0; turn < turns && battle().getWavesLeft() > 0; ++turn) {
            startTurn(game, 60);
            cutEveryBlock(game);
            waitForTurn(game, 60);
        }
        if (battle().getWavesLeft() > 0) return;
        game.waitUntil(
            "the map after the floor",
            [&] {
                if (isMapUsable()) return true;
                if (LoadingLayer::isShowing() || director().isChangingScene()) {
                    game.step();
                } else if (game.shows(dialogOk)) {
                    errorShown = errorShown || showsAnError(game);
                    game.touch(dialogOk);
                } else {
                    game.touch(winCenter());
                }
                game.wait(0.5);
                return false;
            },
            300);
    }

    /// A fresh install that makes its guest account and goes on into the first run.
    static void install(Game& game) {
        game.waitUntil(
            "a way in", [&] { return game.shows(startButton) || game.shows(guestButton); }, 60);
        game.tap(game.shows(startButton) ? startButton : guestButton, 60);
        readOn(game, 60);
        game.waitFor<TutorialScene>(60);
    }

    /// Runs `journey` on the failing disk. A journey that cannot go on must be stopped by an error that the game
    /// shows, and only where the disk has refused something. Answers what was stored at the end.
    Json onFailingDisk(const Failure& failure, bool hasAccount, const std::function<void(Game&)>& journey) {
        const size_t reported = reports().size();
        const std::string text = liveAndKill([&] {
            failure.apply(files());
            Game* game = nullptr;
            std::string stop;
            {
                testing::TestPartResultArray parts;
                const testing::ScopedFakeTestPartResultReporter quiet(&parts);
                try {
                    game = hasAccount ? &launchToTitle() : &launch();
                    journey(*game);
                } catch (const testing::AssertionException&) {
                    // Noted in `parts`.
                }
                for (int index = 0; index < parts.size() && stop.empty(); ++index) {
                    if (parts.GetTestPartResult(index).failed()) stop = parts.GetTestPartResult(index).message();
                }
            }
            if (!game) {
                ADD_FAILURE() << "the game did not start on " << failure.describe() << ":\n" << stop;
                return std::string();
            }
            if (!stop.empty()) {
                // A full disk may be found out by its free space before anything is refused.
                EXPECT_TRUE(disk::refusals() > 0 || failure.full)
                    << "the journey stopped although the disk refused nothing:\n"
                    << stop;
                EXPECT_TRUE(showsAnError(*game))
                    << "the journey stopped on " << failure.describe() << " without an error that says so:\n"
                    << stop;
            }
            // What the game shows as done must be stored.
            if (isMapUsable() && !errorShown)
                expectOwnedAsOnServer("on the map on the failing disk, which showed no error");
            Json now = stored();
            now.set("refusals", disk::refusals()).set("tutorial", game->find<TutorialScene>() ? 1 : 0);
            Json kept = Json::array();
            std::error_code absent;
            for (const auto& file : std::filesystem::directory_iterator(files() / "ErrReport", absent)) {
                const Json record = Json::parse(host::readFile(file)).value_or(Json());
                if (record.isObject()) kept.push(record);
            }
            now.set("reports", kept);
            disk::recover();
            return now.print();
        });
        const Json now = Json::parse(text).value_or(Json());
        madeOnFailingDisk = now["reports"].items();
        const std::vector<server::ReceivedRequest> sent = reports();
        for (size_t index = reported; index < sent.size(); ++index) madeOnFailingDisk.push_back(sent[index].parameters);
        return now;
    }

    std::vector<server::ReceivedRequest> reports() {
        return server().requests(std::string(ErrorReportWrapper::kRequestPath));
    }

    /// The start after the disk has recovered, through the title as a player would, with the files as they are.
    /// Answers what is stored then.
    Json restart(std::optional<bool> expectResume) {
        const std::string text = liveAndKill([&] {
            Game& game = launch();
            const Json now = stored();
            game.waitUntil(
                "a way in", [&] { return game.shows(startButton) || game.shows(guestButton); }, 60);
            game.tap(game.shows(startButton) ? startButton : guestButton, 60);
            const auto arrived = [&] {
                return isMapUsable() || game.shows("MESSAGE_RESTART_BATTLE") || game.find<TutorialScene>();
            };
            for (int stories = 0; stories < 3 && !arrived(); ++stories) {
                game.waitUntil(
                    "the map, the resume question or a step of the first run",
                    [&] { return arrived() || !currentLine().empty() || game.find<MapScene>(); }, 120);
                if (game.find<MapScene>()) waitForMap(game, 120);
                if (!arrived()) readOn(game, 120);
            }
            game.waitUntil("the map, the resume question or a step of the first run", arrived, 120);
            if (expectResume) {
                EXPECT_EQ(game.shows("MESSAGE_RESTART_BATTLE"), *expectResume) << "the saved battle was lost";
            }
            if (game.shows("MESSAGE_RESTART_BATTLE")) {
                const size_t paid = server().requests("battle/consume_stamina").size();
                game.tap(dialogYes);
                game.waitFor<BattleScene>(60);
                waitForTurn(game, 60);
                EXPECT_EQ(server().requests("battle/consume_stamina").size(), paid);
            } else if (game.find<MapScene>()) {
                expectOwnedAsOnServer("on the map after the disk recovered");
            }
            return now.print();
        });
        return Json::parse(text).value_or(Json());
    }

    /// Excuses the error reports of the life on the failing disk, sent or kept for later, that a refusal causes:
    /// those that tell of a write that the disk refused, and of the master database that such a write left
    /// uninstalled. Any other report, and any that the start after the recovery makes of its own, still fails the
    /// test.
    void excuseErrorReports() {
        const bool masterUninstalled = std::ranges::any_of(
            madeOnFailingDisk, [](const Json& record) { return has(record["path"], "getInitialMasterDB"); });
        for (const Json& record : madeOnFailingDisk) {
            if (tellsOfTheDisk(record, masterUninstalled))
                expectErrorReport(record["path"].text() + " | " + record["message"].text() + " | " +
                                  record["json"].text());
        }
    }

    /// Whether the life on the failing disk has shown an error on its way.
    bool errorShown = false;
    /// The error reports that the last life on the failing disk sent, or kept for later.
    std::vector<Json> madeOnFailingDisk;

private:
    void TestBody() override {}
};

bool contains(const Json& names, const Json& name) {
    return std::ranges::any_of(names.items(), [&](const Json& one) { return one == name; });
}

/// The settings of `before` are all in `after`, and so is its account.
void expectKept(const Json& before, const Json& after, const std::string& when) {
    EXPECT_EQ(after["account"].integer(), before["account"].integer()) << "the account " << when;
    for (const Json& name : before["settings"].items()) {
        EXPECT_TRUE(contains(after["settings"], name)) << "the setting " << name.text() << " " << when;
    }
}

TEST(FullDisk, LosesNothingThatWasStoredAndSaysWhatItCouldNotStore) {
    std::map<std::string, int> refused;
    soak(
        2, 200,
        [&](SoakRound& round) {
            {
                SCOPED_TRACE("a resumed battle and its result");
                Device device;
                const Json before = device.prepareBattle();
                const Failure failure = Failure::draw(round, kBattleBytes, kBattleCalls);
                SCOPED_TRACE(failure.describe());
                const int turns = round.between(0, 4);
                const Json during =
                    device.onFailingDisk(failure, true, [&](Game& game) { device.resumeAndFight(game, turns); });
                const bool ended = std::ranges::any_of(
                    kBattleEnds, [&](const char* path) { return !device.server().requests(path).empty(); });
                // A battle that has ended may still be offered when the disk could not forget it; the server answers
                // its outcome again and pays nothing twice.
                const Json after = device.restart(ended ? std::nullopt : std::optional(true));
                expectKept(before, after, "after the disk recovered");
                if (during["refusals"].integer() > 0) ++refused["battle"];
                device.excuseErrorReports();
            }
            {
                SCOPED_TRACE("a fresh install");
                Device device;
                const Failure failure = Failure::draw(round, kInstallBytes, kInstallCalls);
                SCOPED_TRACE(failure.describe());
                const Json during = device.onFailingDisk(failure, false, &Device::install);
                const Json after = device.restart(false);
                // An install that went on into the first run had stored its account.
                if (during["tutorial"].integer() != 0)
                    EXPECT_NE(during["account"].integer(), 0) << "the account was not stored";
                if (during["account"].integer() != 0) expectKept(during, after, "after the disk recovered");
                if (during["refusals"].integer() > 0) ++refused["install"];
                device.excuseErrorReports();
            }
        },
        // A life that stops at an error first waits out its journey's patience, which takes a while on a busy machine.
        600);
    std::printf("full disk: the disk refused something in %d battles and %d installs\n", refused["battle"],
                refused["install"]);
}

}  // namespace
