// Killed: the game is killed at a random moment of something that writes, and started again. Every start reaches the
// step of the first run that the server has noted for the account, or once the run is over the map or the question
// whether to resume the battle; an account once in its file stays; the server has applied each request wholly or not
// at all and paid each sortie once; and once a start has the user information, the device's tables are the server's.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <sstream>

#include "game/battle/flow/BattleScene.h"
#include "game/collection/levelup/LevelupWindowLayer.h"
#include "game/collection/powerup/GrimoirePowerupDetailLayer.h"
#include "game/data/database/DaoMst.h"
#include "game/data/download/BackGroundDownloader.h"
#include "game/data/download/DownloadLayer.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkCache.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/MapScene.h"
#include "game/home/title/AccountFile.h"
#include "game/home/title/TitleScene2.h"
#include "game/tutorial/gacha/TutorialPremiumGachaScene.h"
#include "game/tutorial/map/TutorialMapScene.h"
#include "game/tutorial/opening/TutorialContactScene.h"
#include "game/tutorial/opening/TutorialGrimoiresSelectionScene.h"
#include "game/tutorial/opening/TutorialScene.h"
#include "game/tutorial/opening/TutorialSnsLoginScene.h"
#include "server/player/Grimoires.h"
#include "server/player/Stamina.h"
#include "server/tutorial/FirstRun.h"
#include "tests/support/Holdings.h"
#include "tests/support/Soak.h"
#include "tests/support/battle/Battles.h"
#include "tests/support/battle/Strokes.h"
#include "tests/support/collection/Grids.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"
#include "tests/support/script/Reading.h"
#include "tests/support/shop/Gacha.h"
#include "tests/support/tutorial/FirstRun.h"

namespace {

using namespace support;
using Clock = std::chrono::steady_clock;

constexpr char kNewerMaterialName[] = "Star Dust";

/// The part of a life that is to be cut, in seconds of the real clock from its start.
struct Span {
    double from = 0, to = 0;
};

/// A device and a server of their own, as in a test of their own, and a player on the server who has finished the
/// first run. Each life notes where its part that is to be cut begins and ends.
class Device : public PlayerTest {
public:
    using PlayerTest::account;
    using PlayerTest::player;

    Device() {
        // So that the table of materials has rows to compare.
        editPlayer([](server::World&, server::Player& player) { player.materials = {{1, 3}, {2, 1}}; });
    }

    /// So that every version check of a life brings the master a newer row, whose version must never be kept
    /// without it. What is published stays with the life.
    void publishNewerRow() {
        server().publish([](server::Master& master, server::Release&) {
            changeRows(master, "mst_materials", {{"material_id", 1}}, {{"name_en", kNewerMaterialName}});
        });
    }

    /// A fresh install that makes its guest account and takes the first steps of the first run, each of which the
    /// server notes: the name, and past the offer to link an account, the starter, up to the contact.
    void createAccount() {
        begin();
        Game& game = launch();
        game.tap(guestButton, 60);
        readOn(game, 60);
        giveName(game, "Mira");
        skipTheLink(game);
        chooseStarter(game, 0);
        game.waitFor<TutorialContactScene>(60);
        end();
    }

    /// The first start of the player on this device, which fetches every asset, in the foreground and then in the
    /// background.
    void download() {
        Game& game = launchToTitle();
        game.tap(startButton);
        game.waitFor<DownloadLayer>(60);
        begin();
        game.waitUntilGone(ofType<DownloadLayer>(), 120);
        game.waitUntil(
            "the background download", [] { return !BackGroundDownloader::getInstance()->isRunning(); }, 120);
        end();
    }

    /// The player's battle on the first floor, won with real strokes.
    void battleAndWin() {
        begin();
        Game& game = launch({.emptyScene = true});
        startBattle(game);
        TitleScene2::chageUserIdFromLocalDB(UserModel::getInstance());
        for (int turn = 0; turn < 40 && battle().getWavesLeft() > 0; ++turn) {
            startTurn(game);
            cutEveryBlock(game);
            waitForTurn(game, 60);
        }
        game.settle(60);
        end();
    }

    /// One premium draw, paid with crystals, and its reveal.
    void draw() {
        Game& game = launchToMap();
        putOffReview();
        openTab(game, Tab::Gacha);
        begin();
        game.tap(summonOnce);
        game.tap(dialogYes);
        watchReveal(game);
        end();
    }

    /// The leader eats the two grimoires that `feed` gave it.
    void powerUp() {
        Game& game = launchToMap();
        openSheetItem(game, Tab::Grimoire, "MenuPowerup.png");
        const server::Player me = player();
        const int base = leader(me);
        ASSERT_TRUE(turnTo(game, base));
        game.tap(tileOf(base));
        auto* screen = game.waitFor<GrimoirePowerupDetailLayer>();
        game.settle();
        for (const int seq : food(me)) {
            ASSERT_TRUE(turnTo(game, seq));
            game.tap(tileOf(seq));
        }
        ASSERT_GT(screen->getSelectionCount(), 0);
        begin();
        game.tap("Button/Action.png");
        game.waitUntil(
            "the powerup's end",
            [&] {
                auto* window = game.find<LevelupWindowLayer>();
                if (window && !window->isBusy()) game.touch(engine::winCenter());
                game.step();
                return !window && !screen->isSynthesising() && !LoadingLayer::isShowing();
            },
            120);
        game.settle();
        end();
    }

    /// Crystals for a draw.
    void affordDraw() {
        editPlayer([](server::World&, server::Player& player) { player.crystals = std::max(player.crystals, 20); });
    }

    /// Two fresh grimoires for the leader to eat, and the mana for it.
    void feed() {
        editPlayer([](server::World& world, server::Player& player) {
            const int kind = player.findGrimoire(leader(player))->grimoireId;
            for (int copy = 0; copy < 2; ++copy) server::giveGrimoire(world.master, player, kind);
            player.mana = std::max(player.mana, 10'000);
        });
    }

    static int leader(const server::Player& player) { return player.parties.at(player.selectedParty - 1).members[0]; }

    /// What the leader eats: the newest grimoires that no party holds and no lock keeps, as many as fit in one
    /// powerup with room to spare.
    static std::vector<int> food(const server::Player& player) {
        constexpr size_t kMost = 4;
        std::vector<int> seqs;
        for (const server::OwnedGrimoire& grimoire : player.grimoires) {
            if (!player.isInParty(grimoire.seq) && !grimoire.favorite) seqs.push_back(grimoire.seq);
        }
        std::ranges::sort(seqs, std::greater());
        if (seqs.size() > kMost) seqs.resize(kMost);
        return seqs;
    }

    /// Runs a life to its end, and answers the span that it noted.
    Span measure(void (Device::*life)()) {
        return read(liveAndKill([&] { return live(life); }));
    }

    /// Runs a life and kills it `seconds` after the beginning of its part to cut. Answers the span that the life
    /// noted if it ended first, and nothing if the kill cut it short.
    std::optional<Span> killAfter(double seconds, void (Device::*life)()) {
        const std::optional<std::string> span = liveAndKillAfter(seconds, [&] { return live(life); });
        if (!span) return std::nullopt;
        return read(*span);
    }

    /// A start after the kill, through the title as a player would. It must go where the step that the server has
    /// noted for the account leads, and once it has the user information, the device's tables must be the server's.
    /// Answers the ids of the account in the file at its start and at its end, which may have made the account, and
    /// where it went.
    struct Restarted {
        std::string id, written, place;
    };
    Restarted restart(bool hasAccount) {
        // The life runs in a process of its own, so what it found comes back as its text.
        std::istringstream ids(liveAndKill([&] {
            publishNewerRow();
            Game& game = hasAccount ? launchToTitle() : launch();
            const std::optional<Account> stored = AccountFile::read();
            const std::string id = stored ? std::to_string(stored->userId) : "0";
            if (stored && stored->userId != 0) {
                bool known = false;
                server().edit([&](server::World& world) { known = world.findPlayer(stored->userId) != nullptr; });
                EXPECT_TRUE(known) << "the server does not know the account " << id;
            }
            // A player who has tapped a way in once is offered Start, which makes the guest account if need be.
            game.waitUntil(
                "a way in", [&] { return game.shows(startButton) || game.shows(guestButton); }, 60);
            game.tap(game.shows(startButton) ? startButton : guestButton, 60);
            const size_t paid = server().requests("battle/consume_stamina").size();
            const size_t informed = server().requests("user/get_user_info/").size();
            std::string place;
            const auto arrived = [&] {
                place = placeOf(game);
                return !place.empty();
            };
            // A download that was cut short tells its story again while it goes on.
            for (int stories = 0; stories < 3 && !arrived(); ++stories) {
                game.waitUntil(
                    "the map, the resume question or a step of the first run",
                    [&] { return arrived() || !currentLine().empty(); }, 120);
                if (!arrived()) readOn(game, 120);
            }
            game.waitUntil("the map, the resume question or a step of the first run", arrived, 120);
            const std::optional<Account> written = AccountFile::read();
            int step = -1;
            server().edit([&](server::World& world) {
                if (const server::Player* player = written ? world.findPlayer(written->userId) : nullptr)
                    step = player->tutorialFlag;
            });
            EXPECT_NE(step, -1) << "the start went to " << place << " without an account that the server knows";
            const std::vector<std::string> places = placesFor(step);
            EXPECT_NE(std::ranges::find(places, place), places.end())
                << "the start of an account at the step " << step << " of the first run went to " << place;
            const bool hasInformation = server().requests("user/get_user_info/").size() > informed;
            if (place == "the map" || place == "the resume question")
                EXPECT_TRUE(hasInformation) << place << " without the user information";
            const auto materials = DaoMst::create()->getMaterialsData();
            EXPECT_TRUE(!materials.empty() && materials.front()->material_name == kNewerMaterialName)
                << "the master at " << place << " lacks the newer row that its versions claim";
            if (hasInformation && written) {
                // The map may first show its notices.
                if (game.find<MapScene>()) waitForMap(game, 120);
                game.waitUntil(
                    "the requests' end", [] { return NetworkCache::shared()->isIdle(); }, 60);
                game.settle();
                const Holdings device = onDevice(), stored = onServer(server(), written->userId);
                expectEqual(device, stored, "at " + place);
                EXPECT_EQ(device.figures, stored.figures) << "the user's figures at " << place;
            }
            if (place == "the resume question") {
                game.tap(dialogYes);
                game.waitFor<BattleScene>(60);
                waitForTurn(game, 60);
            }
            EXPECT_EQ(server().requests("battle/consume_stamina").size(), paid);
            return id + ' ' + (written ? std::to_string(written->userId) : "0") + ' ' + place;
        }));
        Restarted found;
        ids >> found.id >> found.written >> std::ws;
        std::getline(ids, found.place);
        return found;
    }

    /// Where a start has arrived: the map, the resume question or a step of the first run; nothing while it is on
    /// its way.
    static std::string placeOf(const Game& game) {
        if (game.shows("MESSAGE_RESTART_BATTLE")) return "the resume question";
        if (game.find<TutorialMapScene>()) return "the map's lessons";
        if (game.find<MapScene>()) return "the map";
        if (game.find<TutorialScene>()) return "the naming";
        if (game.find<TutorialSnsLoginScene>()) return "the offer to link";
        if (game.find<TutorialGrimoiresSelectionScene>()) return "the starter choice";
        if (game.find<TutorialContactScene>()) return "the contact";
        if (game.find<TutorialPremiumGachaScene>()) return "the first draw";
        return "";
    }

    /// Where a start goes at a step of the first run: the scene of the step, and once the run is over the map, or
    /// the question whether to resume a saved battle.
    static std::vector<std::string> placesFor(int step) {
        using namespace server::firstRun;
        switch (step) {
            case naming: return {"the naming"};
            case starterChoice: return {"the starter choice"};
            case tutorialBattle: return {"the contact"};
            case partyLesson:
            case powerupLesson: return {"the map's lessons"};
            case gacha:
            case gachaDrawn: return {"the first draw"};
            default: return {"the map", "the resume question"};
        }
    }

private:
    void TestBody() override {}

    std::string live(void (Device::*life)()) {
        started_ = Clock::now();
        publishNewerRow();
        (this->*life)();
        std::ostringstream span;
        span << span_.from << ' ' << span_.to;
        return span.str();
    }

    static Span read(const std::string& text) {
        Span span;
        std::istringstream(text) >> span.from >> span.to;
        return span;
    }

    double sinceStart() const { return std::chrono::duration<double>(Clock::now() - started_).count(); }
    /// Where the part that is to be cut begins: a life that is to be killed starts its count here.
    void begin() {
        span_.from = sinceStart();
        startKillClock();
    }
    void end() { span_.to = sinceStart(); }

    Clock::time_point started_;
    Span span_;
};

/// What the server holds of a player before a life, to judge what the life did to it.
struct Before {
    server::Player player;
    server::Json outcome;
    int staminaCost = 0;
    int maxStamina = 0;
    int drawPrice = 0;
};

Before lookBefore(Device& device) {
    Before before{.player = device.player()};
    device.server().edit([&](server::World& world) {
        server::Player& player = world.player(before.player.id);
        // A sortie sets out with full stamina, so that what it takes shows, and no point comes back within a life.
        server::refillStamina(world, player);
        before.player = player;
        before.outcome = world.document("battle_outcome", player.id);
        before.maxStamina = server::maxStamina(world.master, player);
        before.staminaCost =
            world.master.row("mst_dungeons_layers", {{"dungeon_id", 1}, {"dungeon_layer_id", 1}})["stamina"].integer();
        before.drawPrice =
            world.master.row("gacha_buttons", {{"config_id", "premium"}, {"config_sub_id", 1}})["draw_cost"].integer();
    });
    return before;
}

// A kill cannot split a request on the server, as each is one transaction: what a life changed there is some number
// of whole requests. Each kind of life has its judge, which sees the server after the kill.

struct Judged {
    server::Player was, now;
    /// Grimoires that the life added, or took when it is negative.
    int gained;
};

Judged judge(Device& device, const Before& before) {
    Judged judged{before.player, device.player(), 0};
    judged.gained = static_cast<int>(std::ssize(judged.now.grimoires) - std::ssize(judged.was.grimoires));
    return judged;
}

/// Each account is whole, and each new one stands at a step of the first run with what that step gives: a name
/// from the second on, and the starter's set only at the third.
void judgeAccounts(Device& device, const Before&) {
    using namespace server::firstRun;
    device.server().edit([&](server::World& world) {
        for (const server::Player* player : world.players()) {
            EXPECT_EQ(player->passwordHashes.size(), 1u) << "the account " << player->id << " is not whole";
            if (player->id == device.account.userId) continue;
            const int step = player->tutorialFlag;
            EXPECT_TRUE(step == naming || step == starterChoice || step == tutorialBattle)
                << "the account " << player->id << " at the step " << step;
            EXPECT_EQ(player->name != "Guest", step != naming)
                << "the account " << player->id << " named " << player->name << " at the step " << step;
            EXPECT_EQ(!player->grimoires.empty(), step == tutorialBattle)
                << "the account " << player->id << " owns " << player->grimoires.size() << " grimoires at the step "
                << step;
        }
    });
}

/// The download changes nothing on the server.
void judgeNothing(Device&, const Before&) {}

void judgeDraw(Device& device, const Before& before) {
    const auto [was, now, gained] = judge(device, before);
    EXPECT_TRUE(gained == 0 || gained == 1) << gained << " grimoires from one draw";
    EXPECT_EQ(was.crystals - now.crystals, gained * before.drawPrice) << "crystals paid for " << gained << " draws";
}

void judgePowerup(Device& device, const Before& before) {
    auto [was, now, gained] = judge(device, before);
    const server::OwnedGrimoire* grownBefore = was.findGrimoire(Device::leader(was));
    const server::OwnedGrimoire* grown = now.findGrimoire(Device::leader(was));
    ASSERT_TRUE(grownBefore && grown);
    if (gained < 0) {
        EXPECT_EQ(gained, -std::ssize(Device::food(was))) << "the powerup ate part of its food";
        EXPECT_EQ(was.mana - now.mana, grownBefore->level * 100 * -gained) << "the powerup's price";
        EXPECT_TRUE(grown->level > grownBefore->level || grown->experience > grownBefore->experience)
            << "the leader ate and did not grow";
    } else {
        EXPECT_EQ(gained, 0);
        EXPECT_EQ(now.mana, was.mana) << "mana paid for a powerup that did not happen";
        EXPECT_EQ(grown->level, grownBefore->level);
        EXPECT_EQ(grown->experience, grownBefore->experience) << "the leader grew without eating";
    }
}

void judgeSortie(Device& device, const Before& before) {
    const auto [was, now, gained] = judge(device, before);
    server::Json outcome, sortie;
    device.server().edit([&](server::World& world) {
        outcome = world.document("battle_outcome", was.id);
        sortie = world.document("sortie", was.id);
    });
    const server::Json& reply = outcome["reply"];
    const bool won = outcome != before.outcome && outcome["kind"].text() == "win";
    // Stamina comes back while a battle goes on, and a win that raises the rank fills it again; neither comes to the
    // price of a second sortie.
    const int spent = before.maxStamina - now.stamina;
    EXPECT_LE(spent, before.staminaCost) << "a sortie was paid more than once";
    if (won) {
        EXPECT_TRUE(sortie.isNull()) << "a won sortie is still open";
        EXPECT_EQ(now.mana - was.mana,
                  reply["users"]["after"]["mana"].integer() - reply["users"]["before"]["mana"].integer())
            << "the win was paid other than once";
        const bool treasure = reply["treasure"]["type"].integer() == 1;
        EXPECT_EQ(gained, std::ssize(reply["get_gears"].items()) + (treasure ? 1 : 0)) << "the win's grimoires";
    } else {
        EXPECT_EQ(now.mana, was.mana) << "mana paid without a win";
        EXPECT_EQ(gained, 0) << "drops without a win";
        if (spent > 0) EXPECT_NE(sortie["paid"].integer(), 0) << "stamina taken for a sortie not paid";
    }
}

struct Moment {
    const char* name;
    void (Device::*life)();
    void (*judge)(Device&, const Before&);
    bool hasAccount;
    /// What the server gives the player before each life, so that it can do what it does.
    void (Device::*prepare)() = nullptr;
    /// Whether each kill needs a device of its own, because what is cut happens only once on a device.
    bool oncePerDevice = false;
};

const Moment kMoments[] = {
    {"account creation", &Device::createAccount, judgeAccounts, false, nullptr, true},
    {"download", &Device::download, judgeNothing, true, nullptr, true},
    {"battle and win", &Device::battleAndWin, judgeSortie, true},
    {"draw", &Device::draw, judgeDraw, true, &Device::affordDraw},
    {"powerup", &Device::powerUp, judgePowerup, true, &Device::feed},
};

/// The spans of each kind of life, as the last life of the kind that ran to its end measured them. The first of each
/// kind is not killed; a later one that ends before its kill measures the span again, as the machine's load changes.
std::map<std::string, Span> measured;

/// Kills, and how many of them cut their life short, by kind.
struct Count {
    int kills = 0, cut = 0;
};

TEST(Killed, EveryStartGoesOnWhereItWasAndLosesNoAccount) {
    std::map<std::string, Count> counts;
    std::map<std::string, int> places;
    const int killsPerDevice = soakAtFullLength() ? 2 : 1;
    soak(
        1, 30,
        [&](SoakRound& round) {
            for (const Moment& moment : kMoments) {
                SCOPED_TRACE(moment.name);
                auto device = std::make_unique<Device>();
                if (!measured.contains(moment.name)) {
                    if (moment.prepare) ((*device).*moment.prepare)();
                    const Span span = device->measure(moment.life);
                    ASSERT_GT(span.to, span.from) << "the life did not note its span";
                    measured[moment.name] = span;
                    std::printf("killed: a life of %s takes %.2f s, its part to cut %.2f to %.2f s\n", moment.name,
                                span.to, span.from, span.to);
                    if (moment.oncePerDevice) device = std::make_unique<Device>();
                }
                std::string kept = "0";
                for (int kill = 0; kill < killsPerDevice; ++kill) {
                    if (moment.oncePerDevice && kill > 0) device = std::make_unique<Device>(), kept = "0";
                    if (moment.prepare) ((*device).*moment.prepare)();
                    const Before before = moment.hasAccount ? lookBefore(*device) : Before{};
                    Span& span = measured[moment.name];
                    const double seconds = round.between(0, 999) / 1000.0 * (span.to - span.from);
                    Count& count = counts[moment.name];
                    ++count.kills;
                    if (const std::optional<Span> lived = device->killAfter(seconds, moment.life)) {
                        if (lived->to > lived->from) span = *lived;
                    } else {
                        ++count.cut;
                    }
                    {
                        SCOPED_TRACE("the server after a kill at " + std::to_string(seconds) + " s");
                        moment.judge(*device, before);
                    }
                    const auto [id, written, place] = device->restart(moment.hasAccount);
                    ++places[place.empty() ? "nowhere" : place];
                    if (kept != "0") EXPECT_EQ(id, kept) << "the account was lost after a kill at " << seconds << " s";
                    if (id != "0")
                        EXPECT_EQ(written, id) << "the start after a kill at " << seconds << " s lost the account";
                    kept = written != "0" ? written : id;
                }
            }
        },
        // A full round has ten kills, each with a fresh start, and its first also measures each kind; two of the
        // kinds install afresh. On a busy machine that takes minutes.
        600);
    Count all;
    for (const auto& [kind, count] : counts) {
        std::printf("killed: %s, %d of %d kills cut the life short\n", kind.c_str(), count.cut, count.kills);
        // A kill falls within the part to cut, so that over a full run most cut their life short; kills that mostly
        // came after the life had ended would have tested nothing. A round played alone has too few to judge.
        if (count.kills >= 10) EXPECT_GT(2 * count.cut, count.kills) << "most kills of " << kind << " came too late";
        all.kills += count.kills, all.cut += count.cut;
    }
    std::printf("killed: %d of %d kills cut the life short\n", all.cut, all.kills);
    for (const auto& [place, starts] : places) std::printf("killed: %d starts went to %s\n", starts, place.c_str());
}

}  // namespace
