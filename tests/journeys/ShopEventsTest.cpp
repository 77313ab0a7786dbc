#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/BattleScene.h"
#include "game/battle/flow/result/BattleResultLayer.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/data/files/ImageStore.h"
#include "game/shop/events/EventDetailLayer.h"
#include "game/shop/events/EventLayer.h"
#include "game/shop/events/OpenEventDialogLayer.h"
#include "game/social/helpers/SelectHelperLayer.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/NumberLabelBMFont.h"
#include "game/ui/text/LocalizedString.h"
#include "tests/support/battle/Battles.h"
#include "tests/support/battle/Strokes.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"

using namespace support;
using server::Fault;

namespace {

constexpr char kEvents[] = "map/events";
constexpr char kHelpers[] = "map/helper";
constexpr int kTower = 192;
const Query eventTab = picture("TabMenuEventOn.png");

Query banner(int dungeonId) {
    return picture(engine::format("Event%04d_en.png", dungeonId));
}

class ShopEvents : public PlayerTest {
protected:
    /// Floors 5 and 4 of the tower are cleared, so 3 is the next and 2 and 1 are locked.
    void climbTower(std::initializer_list<int> cleared) {
        editPlayer([cleared](server::World&, server::Player& player) {
            for (const int layer : cleared) player.progress.push_back({kTower, layer, true});
        });
    }

    /// With floors 5 and 4 cleared, sets out alone for the tower's floor 3, whose enemies are as `enemy` makes them.
    Game& setOutInTheTower(const std::function<void(server::Json&)>& enemy) {
        climbTower({5, 4});
        server().publish([enemy](server::Master& master, server::Release&) {
            for (server::Json& row : master.editTable("floor_enemies")) {
                if (row["dungeon_id"].integer() == kTower) enemy(row);
            }
        });
        Game& game = launchToMap();
        game.tap(eventTab);
        game.tap(banner(kTower));
        game.tap(text("Ivy Floor"), {10});
        game.tap(picture("Map/UnselectLabel.png"));
        game.tap(picture("Button_StartDungeon.png"));
        game.waitFor<BattleScene>(60);
        return game;
    }

    void shootBothWays(Game& game, const std::string& name) {
        for (const char* orientation : {"_portrait", "_landscape"}) {
            game.screenshot(name + orientation);
            game.rotate();
            game.step(10);
        }
    }
};

TEST_F(ShopEvents, TheListLeadsToTheFloorsAndAFloorToItsHelpers) {
    Game& game = launchToMap();
    game.tap(eventTab);
    for (const int dungeon : {101, kTower, 151, 152}) game.waitFor(banner(dungeon));
    EXPECT_TRUE(game.shows(text(localizedFormat("WORD_DROP_REMAINDER", "480"))));
    // The shut dungeon says so, and not how long it would still be open.
    EXPECT_TRUE(game.shows(picture("stateless/Map/Dungeon_Closed.png").in(banner(152))));
    EXPECT_TRUE(game.shows(text(localizedFormat("WORD_DROP_REMAINDER", "0")).in(banner(152))));
    const auto showsTimeLeft = [&game](int dungeon) {
        return game.shows(textWith("minutes left").in(banner(dungeon))) ||
               game.shows(textWith("hours left").in(banner(dungeon)));
    };
    EXPECT_TRUE(showsTimeLeft(151));
    EXPECT_FALSE(showsTimeLeft(152));
    game.step(30);
    shootBothWays(game, "events");

    // A dungeon with nothing left to drop stays shut.
    game.tap(banner(152));
    game.tap(dialogOk.in(ofType<DialogLayer>()), {5});
    EXPECT_TRUE(game.shows(banner(101)));

    game.tap(banner(101));
    const Query firstFloor = text("Quiet Reading Room");
    game.waitFor(firstFloor);
    game.step(20);
    // The floors alone, each row 150 high, the first at the top.
    auto* floors = game.find<EventDetailLayer>();
    const int rows = game.count(ofType<CCMenuItemSpriteWithTapSE>().in(floors));
    EXPECT_FALSE(game.shows(banner(101)));
    EXPECT_GT(rows, 0);
    EXPECT_EQ(floors->getContentSize().height, 150.f * static_cast<float>(rows));
    {
        // A floor's battles at its top right, its stamina an icon's height and 20 lower, each number centred 5 short
        // of its icon's right end; the name's box leaves them an icon and a number and 100 more.
        engine::Node* name = game.find(firstFloor);
        engine::Node* frame = name->getParent();
        std::vector<engine::Node*> numbers = ofType<NumberLabelBMFont>().in(frame).all();
        ASSERT_EQ(numbers.size(), 2u);
        std::ranges::sort(numbers, std::greater{}, &engine::Node::getPositionY);
        const engine::Node* icons[] = {game.find(picture("stateless/Map/RequiredBattle.png").in(frame)),
                                       game.find(picture("stateless/Map/RequiredStamina.png").in(frame))};
        const engine::Size icon = icons[0]->getContentSize();
        for (int line = 0; line < 2; ++line) {
            const float width = numbers[line]->getScaledSize().width;
            const engine::Point place(560 - (icon.width + width) - 40, 150 - icon.height - line * (icon.height + 20));
            EXPECT_EQ(icons[line]->getPosition(), place) << line;
            EXPECT_EQ(icons[line]->getAnchorPoint(), engine::Point(0.5f, 0.5f)) << line;
            EXPECT_EQ(numbers[line]->getPosition(), place + engine::Point(icon.width - 5, 0)) << line;
            EXPECT_EQ(numbers[line]->getAnchorPoint(), engine::Point(0.5f, 0.5f)) << line;
        }
        // A label's box is whole points wide.
        EXPECT_NEAR(name->getContentSize().width, 560 - (icon.width + numbers[0]->getScaledSize().width) - 100, 0.5f);
        EXPECT_EQ(name->getContentSize().height, 120);
    }
    game.screenshot("event_floors");

    // A drag that ends on a floor is no tap.
    const engine::Point middle = centerOf(game.waitFor(firstFloor));
    game.drag(middle + engine::Point(0, -60), middle, 6);
    game.settle();
    EXPECT_TRUE(server().requests(kHelpers).empty());

    server().inject(kHelpers, Fault::reply(3903), 1);
    game.tap(firstFloor);
    game.waitFor(textWith(CCLocalizedString("MESSAGE_OVERLIMIT_BOOK_GACHA")));
    EXPECT_EQ(server().requests(kHelpers).back().parameters["dungeon_id"].text(), "101");
    game.tap(dialogClose);

    // The list closes behind the helper choice.
    game.tap(firstFloor);
    game.waitFor(ofType<SelectHelperLayer>());
    EXPECT_FALSE(game.find<EventLayer>()->isOpen());
    game.back();
    waitForMap(game);
}

TEST_F(ShopEvents, TheTowerOpensItsNextFloorAndCelebratesItsClear) {
    climbTower({5, 4});
    Game& game = launchToMap();
    game.tap(eventTab);
    game.tap(banner(kTower));
    game.waitFor(picture("EventDetail0192_en.png"));
    game.waitFor(picture("TowerNew.png"));
    game.step(30);
    shootBothWays(game, "tower");
    game.back();
    waitForMap(game);

    // After the battle of floor 3, the home scene opens the tower on its clear.
    climbTower({3});
    game.find<EventLayer>()->openAchieveEvent({.typeId = 92, .dungeonId = kTower, .justWon = true});
    game.waitFor(picture("EventDetail0192_en.png"));
    game.waitFor(picture("TowerDefeat.png"));
    game.wait(1);
    game.screenshot("tower_clear");
    game.back();
    waitForMap(game);

    climbTower({2, 1});
    game.find<EventLayer>()->openAchieveEvent({.typeId = 92, .dungeonId = kTower, .justWon = true});
    game.waitFor(picture("EventDetail0192_en.png"));
    game.wait(1.5);
    EXPECT_FALSE(game.shows(picture("TowerComplete.png"))) << "the completion waits two seconds";
    game.waitFor(picture("TowerComplete.png"), {5});
    game.wait(1);
    game.screenshot("tower_complete");
    game.back();
    waitForMap(game);
}

TEST_F(ShopEvents, AWonTowerFloorOpensTheTowerOnItsClear) {
    Game& game = setOutInTheTower([](server::Json& enemy) { enemy.set("hp", 1); });
    EXPECT_EQ(server().requests("battle/outbreak").back().parameters["dungeon_id"].text(), "192");

    cutUntilWon(game);
    game.tap(dialogOk, 60);
    game.waitFor<BattleResultLayer>(30);
    tapThroughResult(game, {.answerOk = true});

    // The tower opens again, with the floor that was won marked and the next one new.
    game.waitFor(picture("EventDetail0192_en.png"), {20});
    game.waitFor(picture("TowerDefeat.png"));
    game.wait(1);
    game.screenshot("tower_won");
    server::Player after = player();
    EXPECT_TRUE(after.findProgress(kTower, 3) && after.findProgress(kTower, 3)->cleared);
    game.back();
    waitForMap(game);
}

TEST_F(ShopEvents, ALostTowerFloorLeadsBackToTheTower) {
    Game& game = setOutInTheTower(
        [](server::Json& enemy) { enemy.set("hp", 1'000'000).set("attack", 1'000'000).set("speed", 1); });
    passTurn(game);
    game.tap(picture("Button/No.png").in(ofClass("ContinueScene")), 60);
    game.tap(dialogYes);
    game.waitFor(ofClass("GameOverScene"));
    game.tap(dialogOk, 60);

    // The server names the tower's kind, and the home scene opens the tower's list with it.
    game.waitFor(picture("EventDetail0192_en.png"), {30});
    EXPECT_FALSE(game.shows(picture("TowerDefeat.png"))) << "no floor was won";
    server::Player after = player();
    EXPECT_FALSE(after.findProgress(kTower, 3) && after.findProgress(kTower, 3)->cleared);
    game.back();
    waitForMap(game);
}

TEST_F(ShopEvents, WithoutEventsTheTabSaysSoAndStaysClosed) {
    Game& game = launchToMap();
    server().inject(kEvents, Fault::reply(2904), 1);
    game.tap(eventTab);
    game.waitFor(localized("MESSAGE_MAP_EVENT_NOT_EXISTS"));
    game.tap(dialogOk);
    EXPECT_FALSE(game.find<EventLayer>()->isOpen());

    // A reply without a single dungeon shows the empty board.
    server().inject(kEvents, Fault::reply(0, server::Json::object({{"event", server::Json::array()}})), 1);
    game.tap(eventTab);
    game.waitFor(localized("MESSAGE_NO_EVENT"));
    game.back();
    waitForMap(game);
    game.tap(eventTab);
    game.waitFor(banner(101));

    // A tab of the menu closes the list, and the event tab stays.
    openTab(game, Tab::Shop);
    EXPECT_FALSE(game.find<EventLayer>()->isOpen());
    EXPECT_FALSE(game.shows(banner(101)));
    game.back();
    waitForMap(game);
    EXPECT_TRUE(game.shows(eventTab));
}

}  // namespace

namespace {

using ShopEventNotice = support::BattleTest;

TEST_F(ShopEventNotice, TheFirstClearOfAFloorAnnouncesTheEventThatItOpens) {
    // The announcement needs the event's picture, which the background download has fetched by then.
    game.waitUntil("the picture is at hand",
                   [] { return ImageStore::getOpenEventImage(kTower) != "stateless/Base/MenuBackground.png"; });
    startBattle(
        game, {.waves = {{weakling}}, .editMaster = [](server::Master& master) {
                   addRow(master, "event_openers", {{"dungeon_id", 1}, {"dungeon_layer_id", 1}, {"event_id", kTower}});
                   // The result announces the event after the rank-up.
                   changeRows(master, "ranks", {{"rank", 1}}, {{"need_exp", 1}});
               }});
    cutUntilWon(game);
    game.tap(dialogOk, 60);
    game.waitFor<BattleResultLayer>(30);
    tapThroughResult(game, {.answerOk = true, .until = [&] { return game.find<OpenEventDialogLayer>() != nullptr; }});
    if (!game.find<OpenEventDialogLayer>()) game.fail("The new event is not announced");
    game.wait(1);
    game.screenshot("event_opened");
    EXPECT_TRUE(game.shows(localized("MASSAGE_EVENT_DIALOG_TITLE")));
    game.tap(dialogOk.in(ofType<OpenEventDialogLayer>()));
    game.waitUntilGone(ofType<OpenEventDialogLayer>());
}

}  // namespace
