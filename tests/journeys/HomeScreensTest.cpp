/*
 * Plays the village, the rename dialog and the options in the running game against a test server
 * whose faults are set per request path. `editPlayer` changes the server's player before the
 * launch, and the checks then compare the client's tables with that player. Where something has to
 * outlast the process, a first life runs inside `liveAndKill` and a second `launchToMap` reads
 * what was kept. The village tests rest on a harvest being held back until the village is left or
 * the app goes to the background.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "game/app/Notifications.h"
#include "game/data/database/AbstractDao.h"
#include "game/data/database/DaoHolderMaterials.h"
#include "game/data/player/UserModel.h"
#include "game/home/options/OptionDialogLayer.h"
#include "game/home/options/RenameDialogLayer.h"
#include "game/home/shell/HeaderLayer.h"
#include "game/home/village/VillageLayer.h"
#include "game/ui/audio/AudioManager.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"

using namespace support;
using engine::EditBox;
using engine::Slider;
using server::Fault;

namespace {

constexpr char kTakeMaterials[] = "material/take_materials/";
const Query clayKiln = picture("homeCollect0.png"), copperKiln = picture("homeCollect1.png");

/// The clay kiln holds its five units and the copper kiln two; the silver one is empty and the golden one closed.
void openKilns(server::World& world, server::Player& player) {
    // Times count back from the server's clock: spot 1 was emptied 5000 before now and is full,
    // spot 2 650 before and has two units, spot 3 just now. Spot 4 has no entry, which leaves it
    // closed. The tests build on the sum, 5 + 2 + 0 = 7.
    player.spotsEmptyAt = {{1, world.now - 5000}, {2, world.now - 650}, {3, world.now}};
}

std::map<int, int> ownedMaterials() {
    std::map<int, int> owned;
    for (const DtoHolderMaterials* row : DaoHolderMaterials::create()->getHolderMaterials()) {
        owned[row->material_id] = row->count;
    }
    return owned;
}

int total(const std::map<int, int>& materials) {
    int sum = 0;
    for (const auto& [id, count] : materials) sum += count;
    return sum;
}

/// A kiln that is ready never comes to rest for long, so it is touched as it shakes.
void harvest(Game& game, const Query& kiln) {
    game.touch(kiln);
    game.wait(0.2);
}

class HomeScreens : public PlayerTest {
protected:
    /// Opens the village with the kilns of `openKilns` and harvests the clay kiln, whose send the server drops once.
    Game& harvestClayIntoADroppedSend() {
        editPlayer(openKilns);
        Game& game = launchToMap();
        openTab(game, Tab::Home);
        harvest(game, clayKiln);
        // The fault is set after the harvest and still meets it, because nothing is sent before
        // the village is left or the app goes to the background. With a count of 1 the next send
        // gets through.
        server().inject(kTakeMaterials, Fault::drop(), 1);
        return game;
    }
};

void slideTo(Game& game, const Query& slider, float value) {
    // The drag starts at the middle of the track, wherever the knob stands, and ends at the wanted
    // share of its width: 0.25 on a track 200 wide that begins at x = 100 ends at 150.
    const engine::Rect track = game.waitFor(slider)->getWorldBoundingBox();
    game.drag({track.midX(), track.midY()}, {track.minX() + track.size.width * value, track.midY()});
}

void shootBothWays(Game& game, const std::string& name) {
    // The first shot is named portrait without a look at the window, so the game must be upright
    // on entry. Two turns leave it upright again.
    for (const char* orientation : {"_portrait", "_landscape"}) {
        game.screenshot(name + orientation);
        game.rotate();
        game.step(2);
    }
}

TEST_F(HomeScreens, AHarvestIsSentOnLeavingAndSurvivesARestart) {
    editPlayer([](server::World& world, server::Player& player) {
        openKilns(world, player);
        // Ten units owned beforehand show that a harvest is added to the stock: 10 + 5 + 2 + 0 =
        // 17 at the end.
        player.materials[1] = 10;
    });
    liveAndKill([&] {
        Game& game = launchToMap();
        openTab(game, Tab::Home);
        EXPECT_EQ(game.count(ofType<klinToBase>()), 3);
        game.back();
        game.settle();
        EXPECT_TRUE(server().requests(kTakeMaterials).empty());

        openTab(game, Tab::Home);
        // The third kiln is the empty one; touching it must add nothing to the 17 units counted
        // later.
        for (const Query& kiln : {clayKiln, copperKiln, picture("homeCollect2.png")}) harvest(game, kiln);
        EXPECT_EQ(game.count(ofType<TakeMaterialInfoLabel>()), 1) << "the others wait their turn";
        game.wait(0.7);
        EXPECT_EQ(game.count(ofType<TakeMaterialInfoLabel>()), 2);
        // The lines of the harvest stand clear of the tabs, upright and turned.
        for (int turn = 0; turn < 2; ++turn) {
            EXPECT_TRUE(standsClearOfTheTabs(ofType<TakeMaterialInfoLabel>())) << turn;
            // Upright at the window's edge less half the label; turned a tab's width further in.
            const engine::Node* line = game.find(ofType<TakeMaterialInfoLabel>());
            EXPECT_NEAR(line->getParent()->convertToWorldSpace(line->getPosition()).x,
                        engine::winSize().width - 125 - (turn == 0 ? 0 : 116), 0.01)
                << turn;
            game.rotate();
            game.step(2);
        }
        shootBothWays(game, "village");
        game.waitUntilGone(ofType<TakeMaterialInfoLabel>());

        openTab(game, Tab::Home);
        game.settle();
        waitForMap(game);
        EXPECT_EQ(total(ownedMaterials()), 17);
        EXPECT_EQ(ownedMaterials(), player().materials);
    });

    Game& game = launchToMap();
    EXPECT_EQ(total(ownedMaterials()), 17);
    openTab(game, Tab::Home);
    // A full clay kiln reads 1 and holds five units, so a charge below 0.2 means that not one unit
    // has grown again: the harvest was kept across the restart.
    EXPECT_LT(dynamic_cast<klinToBase*>(game.find(ofType<klinToBase>().containing(clayKiln)))->getCharge(), 0.2);
}

TEST_F(HomeScreens, AHarvestGoesOutWithTheAppAndARefusedOneWaitsForTheNextSend) {
    Game& game = harvestClayIntoADroppedSend();
    game.visitBackground();
    game.tap(dialogOk);
    // Nothing is credited before the server agrees, hence 0 and not 5 after the dropped send. The
    // harvest stays queued, and the second visit to the background sends it again.
    EXPECT_EQ(total(ownedMaterials()), 0);

    game.visitBackground();
    game.settle();
    EXPECT_EQ(total(ownedMaterials()), 5);
    EXPECT_TRUE(game.shows(ofType<VillageLayer>()));

    // Those who wait for the end of a send hear of it even when the village has gone.
    harvest(game, copperKiln);
    const engine::Ref<engine::Node> listener = engine::Node::create();
    bool ended = false;
    engine::notifications().addObserver(VillageLayer::kUpdateEnd, engine::bind(listener.get(), [&] { ended = true; }));
    // The copper kiln's two units are refused while the village is being left. The end is still
    // announced, and the stock stays at 5 instead of 7.
    server().inject(kTakeMaterials, Fault::reply(6905), 1);
    game.back();
    game.tap(dialogOk);
    EXPECT_TRUE(ended);
    EXPECT_EQ(total(ownedMaterials()), 5);
    waitForMap(game);
}

TEST_F(HomeScreens, WhatIsQueuedForTheDiskIsOnItBeforeTheGameGoesToTheBackground) {
    Game& game = launchToMap();
    // A step written behind the frames, whose disk is slow.
    std::promise<void> go;
    const std::shared_future<void> released = go.get_future().share();
    std::atomic<bool> committed = false;
    AbstractDao::writeBehind(
        [released, &committed] {
            released.wait();
            committed = true;
            return true;
        },
        [](bool) {});
    // The release needs a thread of its own, as the test's thread is meant to be held up inside
    // `visitBackground` until the write is done. If the game did not wait, the notification would
    // come before the 300 ms are over and the observer would note false.
    std::thread disk([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        go.set_value();
    });
    const engine::Ref<engine::Node> listener = engine::Node::create();
    // Takes the value at the moment of the notification; reading `committed` after the join would
    // not tell which of the two came first.
    bool committedInTheBackground = false;
    engine::notifications().addObserver(notice::kDidEnterBackground,
                                        engine::bind(listener.get(), [&] { committedInTheBackground = committed; }));
    game.visitBackground();
    // Joined before `go` and `committed` leave scope, and because a `std::thread` destroyed while
    // joinable ends the process.
    disk.join();
    EXPECT_TRUE(committedInTheBackground);
}

TEST_F(HomeScreens, AHarvestThatALeftVillageCouldNotSendIsThereToHarvestInTheNext) {
    Game& game = harvestClayIntoADroppedSend();
    game.back();
    game.tap(dialogOk);
    waitForMap(game);
    EXPECT_EQ(total(ownedMaterials()), 0);

    openTab(game, Tab::Home);
    EXPECT_DOUBLE_EQ(dynamic_cast<klinToBase*>(game.find(ofType<klinToBase>().containing(clayKiln)))->getCharge(), 1);
    harvest(game, clayKiln);
    game.back();
    game.settle();
    waitForMap(game);
    EXPECT_EQ(total(ownedMaterials()), 5);
    EXPECT_EQ(ownedMaterials(), player().materials);
}

TEST_F(HomeScreens, ARenameIsCheckedOnBothSidesAndKept) {
    liveAndKill([&] {
        Game& game = launchToMap();
        openSheetItem(game, Tab::Menu, "MenuRename.png");
        shootBothWays(game, "profile");
        game.tap(text(std::to_string(account.userId)));
        EXPECT_EQ(game.javaCalls("copyClipboard").at(0).text(0), std::to_string(account.userId));

        // One round of the dialog: the name is typed, the answer takes the place of the edit box,
        // and OK on a refusal brings the box back for the next call to type into.
        const auto submit = [&](const std::string& name, const std::string& answer) {
            game.type(ofType<EditBox>(), name);
            game.tap("OK.png");
            game.waitFor(answer);
            EXPECT_FALSE(game.shows(ofType<EditBox>()));
            game.tap(dialogOk);
        };
        submit("  ", "MESSAGE_PROF_NONAME");
        EXPECT_TRUE(server().requests("user/change_username/").empty());
        // The name is short, so the message has to come from the server's code and not from a
        // length check in the client.
        server().inject("user/change_username/", Fault::reply(7901), 1);
        submit("Mira", "MESSAGE_PROF_OVER_CHAR");
        server().inject("user/change_username/", Fault::drop(), 1);
        submit("Mira", "MESSAGE_NET_DISCONNECT");
        EXPECT_EQ(UserModel::getInstance()->getUser_name(), "Guest");

        submit("Mira", "MESSAGE_PROF_FIN");
        game.waitUntilGone(ofType<RenameDialogLayer>(), 1);
        EXPECT_TRUE(game.shows(text("Mira").in(ofType<HeaderLayer>()).evenIfHidden()));
        waitForMap(game);
    });
    launchToMap();
    EXPECT_EQ(UserModel::getInstance()->getUser_name(), "Mira");
}

TEST_F(HomeScreens, TheOptionsAreRuledAcrossTheirBoardAboveTheCacheButton) {
    Game& game = launchToMap();
    openSheetItem(game, Tab::Menu, "MenuOption.png");
    for (const float below : {80.f, 150.f}) {
        const engine::Node* rule =
            game.find(picture("stateless/Base/FrameA_Border.png").in(ofType<OptionDialogLayer>()));
        ASSERT_TRUE(rule);
        EXPECT_EQ(rule->getContentSize(), engine::Size(560, 34));
        EXPECT_EQ(rule->getParent()->convertToWorldSpace(rule->getPosition()),
                  engine::winCenter() - engine::Point(0, below));
        game.rotate();
        game.settle();
    }
}

TEST_F(HomeScreens, VolumesAreHeardAtOnceAndKeptOnlyByOk) {
    const Query music = ofType<Slider>().nth(0), effects = ofType<Slider>().nth(1);
    liveAndKill([&] {
        Game& game = launchToMap();
        openSheetItem(game, Tab::Menu, "MenuOption.png");
        slideTo(game, music, 0.25f);
        slideTo(game, effects, 0);
        shootBothWays(game, "options");
        game.tap("OK.png");
        waitForMap(game);
    });

    Game& game = launchToMap();
    const float kept = engine::audio().getMusicVolume();
    // A drag lands near 0.25 and perhaps not on it, so the stored value is taken as it is and the
    // later comparisons with it can be exact.
    EXPECT_NEAR(kept, 0.25, 0.05);
    EXPECT_FALSE(AudioManager::getInstance()->getCanPlaySE());

    // Both ways of leaving drop the change, though it was heard as soon as the slider moved. A
    // pass ends on the map, where the next one starts.
    const std::function<void()> waysOut[] = {[&] { game.back(); }, [&] { openTab(game, Tab::Map); }};
    for (const auto& leave : waysOut) {
        openSheetItem(game, Tab::Menu, "MenuOption.png");
        slideTo(game, music, 1);
        EXPECT_EQ(engine::audio().getMusicVolume(), 1);
        leave();
        EXPECT_FALSE(game.shows(ofType<OptionDialogLayer>()));
        EXPECT_EQ(engine::audio().getMusicVolume(), kept);
        waitForMap(game);
    }
}

}  // namespace
