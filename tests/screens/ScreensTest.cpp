// The gallery: plays to every screen and dialog through taps and photographs each in both orientations, for the eye.
//
// Without ZARKENFALL_SCREENS it runs one window in English and leaves the pictures in build/screenshots/screens/, so
// that the roads to the screens cannot rot. With it, it runs every window in every language and writes the pictures
// into the folder that the variable names, as "map-portrait-long-en.png".

#include <fnmatch.h>

#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/flow/overlays/BossBattleAnimationScene.h"
#include "game/battle/flow/overlays/PlayerSkillScene.h"
#include "game/battle/flow/overlays/SkillCutInScene.h"
#include "game/battle/flow/result/BattleResultFriendDialogLayer.h"
#include "game/battle/flow/result/BattleResultLayer.h"
#include "game/battle/flow/result/BattleResultTreasureSprite.h"
#include "game/battle/flow/result/RankUpDialogLayer.h"
#include "game/battle/flow/result/TresureDialog.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/party/PlayerObject.h"
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/collection/evolution/GrimoireEvolutionAnimationLayer.h"
#include "game/collection/evolution/GrimoireEvolutionDetailLayer.h"
#include "game/collection/levelup/LevelupWindowLayer.h"
#include "game/collection/party/ArmsSelectLayer.h"
#include "game/collection/party/GrimoirePartyFormationLayer.h"
#include "game/collection/party/GrimoirePartySelectLayer.h"
#include "game/collection/party/PartySkillDialog.h"
#include "game/collection/powerup/GrimoirePowerupDetailLayer.h"
#include "game/collection/sale/MaterialSellShop.h"
#include "game/collection/swords/OverTheLimitLayer.h"
#include "game/collection/swords/PowerupSwordLayer.h"
#include "game/collection/swords/SwordCellLayer.h"
#include "game/collection/swords/SwordInformationDialog.h"
#include "game/collection/swords/SwordListLayer.h"
#include "game/collection/swords/SwordSellDialog.h"
#include "game/data/download/BackGroundDownloader.h"
#include "game/data/download/DownloadLayer.h"
#include "game/data/download/practice/DownloadSlashLayer.h"
#include "game/data/files/ImageStore.h"
#include "game/data/network/ResultCode.h"
#include "game/home/tips/TipsLayer.h"
#include "game/home/title/SplashScene.h"
#include "game/home/village/TakeMaterialInfoLabel.h"
#include "game/shop/bonus/TotalLoginDialogLayer.h"
#include "game/shop/events/EventDetailLayer.h"
#include "game/shop/events/OpenEventDialogLayer.h"
#include "game/shop/gacha/BaseGachaLayer.h"
#include "game/shop/gacha/DailyDialogLayer.h"
#include "game/shop/gacha/FriendGachaCells.h"
#include "game/shop/gacha/PremiumGachaLayer.h"
#include "game/shop/review/ReviewDialogLayer.h"
#include "game/shop/spending/CrystalBuyDialog.h"
#include "game/shop/spending/StaminaRecoveryDialogLayer.h"
#include "game/social/accounts/BoastDialog.h"
#include "game/social/friends/FriendSearchLayers.h"
#include "game/social/helpers/SelectHelperLayer.h"
#include "game/tutorial/battle/TutorialBattleLayer.h"
#include "game/tutorial/battle/TutorialBattleScene.h"
#include "game/tutorial/ending/TutorialBookDetailLayer.h"
#include "game/tutorial/evolution/TutorialGrimoireEvolutionDetailLayer.h"
#include "game/tutorial/evolution/TutorialGrimoireEvolutionLayer.h"
#include "game/tutorial/gacha/TutorialPremiumGachaScene.h"
#include "game/tutorial/lessons/TutorialGrimoirePartyFormationLayer.h"
#include "game/tutorial/lessons/TutorialGrimoirePartySelectLayer.h"
#include "game/tutorial/lessons/TutorialGrimoirePowerupDetailLayer.h"
#include "game/tutorial/lessons/TutorialGrimoirePowerupLayer.h"
#include "game/tutorial/map/TutorialMapScene.h"
#include "game/tutorial/map/TutorialTabMenuLayer.h"
#include "game/tutorial/opening/GrimoiresPagerSelectorLayer.h"
#include "game/tutorial/opening/TutorialContactScene.h"
#include "game/tutorial/opening/TutorialGrimoiresSelectionScene.h"
#include "game/tutorial/opening/TutorialScene.h"
#include "game/tutorial/opening/TutorialSnsLoginScene.h"
#include "game/tutorial/swords/ArmsPagerSelectorLayer.h"
#include "game/tutorial/swords/TutorialArmsSelectionScene.h"
#include "game/tutorial/swords/TutorialSwordLessons.h"
#include "game/tutorial/village/VillageTutorialLayer.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "game/ui/dialogs/SortBaseDialog.h"
#include "game/ui/text/LocalizedString.h"
#include "server/player/Accounts.h"
#include "server/player/Grimoires.h"
#include "server/player/Swords.h"
#include "server/tutorial/FirstRun.h"
#include "tests/screens/LayoutCheck.h"
#include "tests/support/FrameLog.h"
#include "tests/support/battle/Battles.h"
#include "tests/support/battle/Strokes.h"
#include "tests/support/collection/Grids.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"
#include "tests/support/script/Reading.h"
#include "tests/support/shop/Gacha.h"
#include "tests/support/tutorial/FirstRun.h"
#include "tests/support/tutorial/Lessons.h"

using namespace engine;
using namespace support;

namespace {

struct Window {
    const char* name;
    host::PixelSize size;
};

/// A tall phone and a squat tablet, both upright; each screen is also turned on its side.
const Window kLong{"long", host::kPhoneSize}, kShort{"short", {768, 1024}};

struct Variant {
    Window window;
    const char* language;

    friend void PrintTo(const Variant& variant, std::ostream* out) {
        *out << variant.window.name << " window in " << variant.language;
    }
};

/// Opens the clay kiln, and with it the village, the swords and the materials; and gives something to show.
void seasonPlayer(server::World& world, server::Player& player) {
    player.spotsEmptyAt = {{1, world.now}};
    player.materials = {{1, 3}, {2, 10}};
    player.crystals = 20;
}

const char* galleryFolder() {
    return std::getenv("ZARKENFALL_SCREENS");
}

std::vector<Variant> variants() {
    if (!galleryFolder()) return {{kLong, "en"}};
    std::vector<Variant> all;
    for (const Window& window : {kLong, kShort}) {
        for (const char* language : {"en", "ja", "ko", "zh"}) all.push_back({window, language});
    }
    return all;
}

/// A fault of the layout check that a screen may show: where, which, of what node, and why.
struct Allowance {
    /// A pattern for the picture's name without ".png", as "battle-*-landscape-short-*".
    const char* picture;
    layout::Fault fault;
    /// A part of the finding's line, as a text or a class.
    const char* node;
    const char* reason;
};

using enum layout::Fault;

/// What a screen shows because it is designed so.
const Allowance kDesigned[] = {
    {"dialog-sort-*", Covered, "by SortBaseDialog", "the order popup closes at any touch outside its board"},
    {"devtools-bitmap-fonts-*", Overlap, "in BattleResultBMFontCheck",
     "the check sets the result's two words on one place, to compare them"},
    {"village-harvest-landscape-*", OutsideWindow, "in TakeMaterialInfoLabel",
     "a note slides in from the window's right edge, past the tabs, before it rests clear of them"},
    {"village-harvest-landscape-*", UnderTabBar, "in TakeMaterialInfoLabel",
     "a note slides in from the window's right edge, past the tabs, before it rests clear of them"},
    {"*", UnderPicture, "FingerPointer1.png", "the hand of a lesson or of the map is laid over what it points at"},
    // The check takes a picture's whole box as opaque.
    {"login-bonus-*", UnderPicture, "by engine::Sprite Rays.png",
     "the rays behind the day are light that it shows through"},
    {"map-after-win-*", UnderPicture, "by engine::Sprite shine_rotate.png",
     "the rays that turn over a newly opened floor are light that its number shows through"},
    {"battle-colour-chain-*", UnderPicture, "by CCLocalizedSprite ColorChain_",
     "a cut's headlines stack down from the window's top right corner for a second and a half, in a window on its "
     "side over the heads of the enemies"},
    {"battle-colour-chain-*", Overlap, "in ComboNumEffectCCBILayer",
     "a cut's combo count stands for a moment where its block broke, over whatever stands there"},
    {"battle-colour-chain-*", OutsideWindow, "in ComboNumEffectCCBILayer",
     "a cut's combo count stands for a moment where its block broke, also at the window's edge"},
};

/// Faults that are known and are being mended, each with the defect that it shows; a fault stays here only until it
/// is mended.
const std::vector<Allowance> kBeingMended{};

bool allows(const Allowance& allowance, const std::string& picture, const layout::Finding& finding) {
    return fnmatch(allowance.picture, picture.c_str(), 0) == 0 && allowance.fault == finding.fault &&
           finding.what.find(allowance.node) != std::string::npos;
}

/// Fails the test, and goes on, for each fault of the running scene that no list allows.
void expectTidyLayout(const std::string& picture) {
    std::string faults;
    for (const layout::Finding& finding : layout::findFaults()) {
        const auto allowed = [&](const Allowance& allowance) { return allows(allowance, picture, finding); };
        if (std::ranges::any_of(kDesigned, allowed) || std::ranges::any_of(kBeingMended, allowed)) continue;
        faults += format("\n  %s: %s", layout::nameOf(finding.fault), finding.what);
    }
    if (!faults.empty()) ADD_FAILURE() << picture << " is not laid out cleanly:" << faults;
}

/// The same launch with the window on its side.
Launch onItsSide(Launch launch) {
    std::swap(launch.size.width, launch.size.height);
    return launch;
}

class Screens : public PlayerTest, public testing::WithParamInterface<Variant> {
public:
    Launch options(bool emptyScene = false) const {
        return {.size = GetParam().window.size, .language = GetParam().language, .emptyScene = emptyScene};
    }

    /// Photographs what shows, turns the window and photographs it again, and turns it back. A screen that keeps its
    /// orientation is photographed once. Each picture waits `settle` seconds, and then until the screen is `ready`.
    void shoot(Game& game, const std::string& screen, double settle = 0.5, const std::function<bool()>& ready = {}) {
        game.wait(settle);
        for (int turn = 0; turn < 2; ++turn) {
            if (ready) game.waitUntil(screen + " is ready", ready);
            photograph(game, screen);
            if (!game.rotate()) return;
            game.wait(settle);
        }
    }

    /// Photographs a screen whose animation the first picture caught in flight once more, as `shoot` does, when it has
    /// played out in each orientation: as a player sees it at rest. Turning the window starts some animations again.
    void shootAtRest(Game& game, const std::string& screen, double animation) {
        shoot(game, screen + "-at-rest", animation);
    }

    /// Whether a carousel stands between two shines, each picture alone.
    template <typename Carousel>
    static bool shinesAtRest() {
        const auto shines = tagged(Carousel::kShineTag).in(ofType<Carousel>());
        return std::ranges::all_of(shines.evenIfHidden().all(), [](engine::Node* node) {
            auto* shine = dynamic_cast<engine::Sprite*>(node);
            return !shine || shine->getOpacity() == 0;
        });
    }

    /// Taps Start at the title as a player who has reached the lessons of the scenario.
    Game& startAtTheLessonsOf(int scenario) {
        editPlayer(
            [scenario](server::World& world, server::Player& player) { reachTheLessonsOf(world, player, scenario); });
        Game& game = launchToTitle(options());
        game.tap(startButton);
        return game;
    }

    /// Waits for the screen of that type, photographs it as `shoot` does once it has settled, and leaves it with the
    /// back key.
    template <typename Screen>
    void shootAndLeave(Game& game, const std::string& screen, double settle = 1) {
        game.waitFor<Screen>();
        shoot(game, screen, settle);
        game.back();
        game.waitUntilGone(ofType<Screen>());
    }

    /// Photographs what shows as the window stands.
    void photograph(Game& game, const std::string& screen) {
        const char* orientation = winSize().width > winSize().height ? "landscape" : "portrait";
        frames::mark(format("%s-%s", screen, orientation));
        const std::string name =
            format("%s-%s-%s-%s.png", screen, orientation, GetParam().window.name, GetParam().language);
        const char* folder = galleryFolder();
        game.screenshotAt(folder ? std::filesystem::path(folder) / name
                                 : packageFolder().parent_path().parent_path() / "screenshots" / "screens" / name);
        expectTidyLayout(name.substr(0, name.size() - 4));
    }

    /// Leaves whatever is open, as a player would: the back key, and the Map tab if that is not enough. A back key on
    /// the bare map would ask to quit.
    static void backToMap(Game& game) {
        for (int presses = 0; presses < 2 && !isMapUsable(); ++presses) {
            game.back();
            game.settle();
        }
        if (!isMapUsable()) openTab(game, Tab::Map);
        waitForMap(game);
    }

    /// Opens each item of a tab's sheet in turn and photographs what it opens.
    void shootSheet(Game& game, int tab, const std::string& prefix, std::initializer_list<const char*> items) {
        openTab(game, tab);
        shoot(game, prefix + "-sheet");
        backToMap(game);
        for (const char* item : items) {
            openSheetItem(game, tab, item);
            std::string screen = item;
            screen = prefix + "-" + screen.substr(4, screen.size() - 8);  // "MenuParty.png" is "party"
            std::ranges::transform(screen, screen.begin(), [](unsigned char c) { return std::tolower(c); });
            shoot(game, screen, 1);
            backToMap(game);
        }
    }
};

TEST_P(Screens, TheMainRoad) {
    Game& game = launchToTitle(options());
    shoot(game, "title", 1);
    shootAtRest(game, "title", 2.5);
    game.tap(startButton);
    waitForMap(game, 120);
    shoot(game, "map");

    tapFloor(game, 1, 1);
    game.waitFor<SelectHelperLayer>();
    shoot(game, "helpers", 1);
    game.tap(picture("Map/UnselectLabel.png"));
    game.waitFor<PartySkillDialog>();
    shoot(game, "party-review", 1);
    game.tap("Button_StartDungeon.png");
    game.waitFor<BattleScene>(60);
    waitForTurn(game, 60);
    shoot(game, "battle");

    game.back();
    game.waitFor(ofClass("BattleOptionMenuScene"));
    shoot(game, "battle-pause");
    game.tap(picture("Button/SettingOption.png"));
    game.waitFor(ofClass("BattleOptionLayer"));
    shoot(game, "battle-pause-options");
    game.back();
    game.waitUntilGone(ofClass("BattleOptionLayer"));
    game.back();
    game.waitUntilGone(ofClass("BattleOptionMenuScene"));

    cutUntilWon(game);
    game.waitFor(ofClass("ClearScene"), 60);
    shoot(game, "battle-clear", 1);
    game.waitFor(ofType<TipsLayer>(), 60);
    shoot(game, "battle-clear-tips", 1);
    game.tap(dialogOk);
    game.waitFor<BattleResultLayer>(30);
    shoot(game, "battle-result", 5);
    // The spoils come in last, five seconds after the screen opens.
    shootAtRest(game, "battle-result", 4);
    tapThroughResult(game, {.untilTreasure = true});
    if (game.find<TresureDialog>()) {
        shoot(game, "battle-result-treasure", 1.5);
        game.tap(dialogOk.in(ofType<TresureDialog>()), 10);
    }
    waitForMap(game, 60);
    shoot(game, "map-after-win", 2);
}

/// The end of a lost battle keeps its orientation, so it is played once upright and once on its side.
void loseABattle(Screens& test, Game& game) {
    const Columns killer{{"hp", 1'000'000}, {"attack", 1'000'000}, {"speed", 1}};
    startBattle(game, {.waves = {{killer}}});
    passTurn(game);
    game.waitFor(ofClass("ContinueScene"), 60);
    test.shoot(game, "battle-continue");
    game.tap(picture("Button/No.png").in(ofClass("ContinueScene")));
    game.waitFor(dialogYes);
    test.shoot(game, "battle-continue-refusal");
    game.tap(dialogYes);
    game.waitFor(ofClass("GameOverScene"));
    test.shoot(game, "battle-game-over", 2);
    game.waitFor(ofType<TipsLayer>(), 60);
    test.shoot(game, "battle-game-over-tips", 1);
}

TEST_P(Screens, TheLostBattle) {
    loseABattle(*this, launch(options(true)));
}

TEST_P(Screens, TheLostBattleOnItsSide) {
    loseABattle(*this, launch(onItsSide(options(true))));
}

TEST_P(Screens, TheCollection) {
    editPlayer(seasonPlayer);
    Game& game = launchToMap(options());
    shootSheet(game, Tab::Grimoire, "grimoire",
               {"MenuParty.png", "MenuPowerup.png", "MenuEvolution.png", "MenuBookShelf.png", "MenuMana.png",
                "MenuMaterial.png", "MenuSwordList.png", "MenuDictionary.png"});
}

TEST_P(Screens, TheShopAndTheGacha) {
    editPlayer(seasonPlayer);
    Game& game = launchToMap(options());
    shootSheet(game, Tab::Shop, "shop",
               {"MenuBuy.png", "MenuRecoveryStamina.png", "MenuExpandBookshelf.png", "MenuExpandfriendlimit.png",
                "MenuPresent.png"});
    openTab(game, Tab::Gacha);
    shoot(game, "gacha", 1);
    // The review prompt after a draw is put off; it has a picture of its own in the gacha's tests.
    engine::userDefaults().set("latestReviewCanceled", static_cast<int>(engine::Clock::time()));
    game.tap(picture(LocalizedString::getLocaleUrlString("ButtonOnce.png")));
    game.waitFor(dialogYes);
    shoot(game, "gacha-confirm");
    game.tap(dialogYes);
    auto* reveal = game.waitFor<BaseGachaLayer>(30);
    game.waitUntil(
        "the grimoire has shown", [&] { return reveal->isReady(); }, 30);
    shoot(game, "gacha-reveal", 1.5);
    shootAtRest(game, "gacha-reveal", 3.5);
    while (auto* shown = game.find<BaseGachaLayer>()) {
        game.waitUntil("the grimoire has shown", [&] { return !game.find<BaseGachaLayer>() || shown->isReady(); });
        if (game.find<BaseGachaLayer>()) game.touch(winCenter());
        game.step();
    }
    shootAndLeave<MonsterDetailLayer>(game, "gacha-detail", 2.5);  // once the portrait has faded in
    backToMap(game);
    game.tap(picture("TabMenuEventOn.png"));
    game.settle();
    shoot(game, "events", 1);
    backToMap(game);
    openTab(game, Tab::Home);
    shoot(game, "village", 1);
    backToMap(game);
}

TEST_P(Screens, TheSocialScreens) {
    Game& game = launchToMap(options());
    shootSheet(game, Tab::Friend, "friends",
               {"MenuFriendList.png", "MenuFriendSearch.png", "MenuFriendApproval.png", "MenuFriendApplying.png",
                "MenuFriendInvitation.png"});
}

// The notices and the help are web pages of the Java side, over a map that does not change.
TEST_P(Screens, TheOtherMenu) {
    Game& game = launchToMap(options());
    shootSheet(game, Tab::Menu, "menu",
               {"MenuRename.png", "MenuOption.png", "MenuSNS.png", "MenuSpecial.png", "MenuAchievement_Android.png"});
}

TEST_P(Screens, TheCommonDialogs) {
    Game& game = launchToMap(options());
    server().inject("map/helper", server::Fault::drop(), 1);
    tapFloor(game, 1, 1);
    game.waitFor(text(CCLocalizedString("MESSAGE_NET_DISCONNECT")));
    shoot(game, "dialog-disconnected", 1);
    game.back();
    waitForMap(game);

    server().inject("map/helper", server::Fault::reply(ResultCode::BookshelfFull), 1);
    tapFloor(game, 1, 1);
    game.waitFor("Button/Reduce.png");
    shoot(game, "dialog-bookshelf-full", 1);
    backToMap(game);
}

// Too little stamina for the floor: the sortie offers to refill it.
TEST_P(Screens, TheShortStamina) {
    editPlayer([](server::World& world, server::Player& player) {
        player.stamina = 0;
        player.staminaTime = world.now;
    });
    Game& game = launchToMap(options());
    tapFloor(game, 1, 1);
    game.waitFor<SelectHelperLayer>();
    game.tap(picture("Map/UnselectLabel.png"));
    game.waitFor<PartySkillDialog>();
    game.tap("Button_StartDungeon.png");
    game.waitFor<StaminaRecoveryDialogLayer>();
    shoot(game, "dialog-stamina", 1);
}

TEST_P(Screens, TheFirstRun) {
    Game& game = launch(options());
    game.waitFor(guestButton, 30);
    shoot(game, "title-new", 1);
    shootAtRest(game, "title-new", 2.5);
    game.tap(guestButton);
    waitForLine(game, 60);
    shoot(game, "prologue", 1);
    readOn(game, 60);
    game.waitUntilGone(ofType<DownloadLayer>(), 60);
    game.waitFor<TutorialScene>(60);
    readOn(game, 60);
    shoot(game, "tutorial-name", 1);
    game.type(ofType<engine::EditBox>().nth(0), "Mira");
    game.tap(picture("Button/ButtonNext.png"));

    game.waitFor<TutorialSnsLoginScene>(30);
    shoot(game, "tutorial-link", 1);
    game.tap(picture("Button/ButtonNext.png").in(ofType<TutorialSnsLoginScene>()));
    game.waitFor<TutorialGrimoiresSelectionScene>(30);
    readOn(game, 60);
    auto* carousel = game.waitFor<GrimoiresPagerSelectorLayer>();
    game.waitUntil("the starters are shown", [&] { return carousel->getPageCount() == 3; });
    shoot(game, "tutorial-starters", 1, shinesAtRest<GrimoiresPagerSelectorLayer>);
    game.tap(tagged(GrimoiresPagerSelectorLayer::kPortraitTag).where("in front", [](engine::Node* node) {
        const engine::Size window = engine::winSize();
        const float middle = window.width * (window.width > window.height ? 0.75f : 0.5f);
        return std::abs(node->getWorldBoundingBox().midX() - middle) < 40;
    }));
    game.waitFor<BookDetailLayerTutorial>();
    shoot(game, "tutorial-starter-detail", 2.5);  // once the portrait has faded in
    game.touch(winCenter());
    game.waitFor(dialogYes);
    shoot(game, "tutorial-starter-question");
    game.tap(dialogYes);
    auto* reveal = static_cast<BaseGachaLayer*>(game.waitFor(ofType<PremiumGachaLayer>(), 30));
    game.waitUntil(
        "the starter has been revealed", [&] { return reveal->isReady(); }, 30);
    shoot(game, "tutorial-starter-reveal", 1);
    shootAtRest(game, "tutorial-starter-reveal", 3.5);
    game.touch(winCenter());

    game.waitFor<TutorialContactScene>(30);
    waitForLine(game, 60);
    shoot(game, "tutorial-contact", 1);
    readOn(game, 60);
    readOn(game, 60);
    game.waitFor<TutorialBattleScene>(60);
    game.waitFor(ofType<TutorialBattleLayer>(), 60);
    waitForLine(game, 60);
    shoot(game, "tutorial-battle-lesson", 1);
    readLesson(game, 60);
    waitForState(game, BattleState::Shoot);
    game.waitFor(ofType<TutorialBattleLayer>(), 60);
    waitForLine(game, 60);
    shoot(game, "tutorial-battle-hold", 1);
}

/// The lessons of the map, after the first battle: the party, the powerup and the tutorial's own draw.
TEST_P(Screens, TheMapLessons) {
    editPlayer([](server::World& world, server::Player& player) {
        ownTheFirstRunSet(world, player, server::firstRun::partyLesson);
        player.mana = 10'000;
    });
    Game& game = launchToTitle(options());
    startFromTheTitle(game);
    game.waitFor<TutorialMapScene>(60);
    waitForLine(game, 60);
    shoot(game, "tutorial-map", 1);
    readOn(game, 60);

    learnTheParty(game, [&](const std::string& step) { shoot(game, "tutorial-lesson-" + step, 1); });

    readOn(game);
    openFromGrimoireSheet(game, &TutorialTabMenuLayer::getPowerupMenuItem);
    auto* list = game.waitFor<TutorialGrimoirePowerupLayer>();
    readOn(game);
    shoot(game, "tutorial-lesson-powerup", 1);
    game.tap(tileAt<TutorialGrimoirePowerupLayer>(list->getAllowedTags().at(0)));
    auto* detail = game.waitFor<TutorialGrimoirePowerupDetailLayer>();
    readOn(game);
    shoot(game, "tutorial-lesson-sacrifice", 1);
    game.tap(tileAt<TutorialGrimoirePowerupDetailLayer>(detail->getAllowedTag()));
    game.tap("Button/Action.png");
    watchThePowerup(game, detail);
    readOn(game);

    auto* gacha = game.waitFor<TutorialPremiumGachaScene>(60);
    readTheSummary(game, gacha);
    shoot(game, "tutorial-gacha", 1);
    drawTheTutorialGacha(game, gacha);
    shoot(game, "tutorial-gacha-detail", 1);
    game.touch(winCenter());
    waitForLine(game, 60);
    shoot(game, "tutorial-farewell", 1);
    readOn(game, 60);
    waitForMap(game, 120);
}

/// What greets the first start of a day: the gifts waiting, the login bonus and the day's free draw.
TEST_P(Screens, TheDaysGreeting) {
    Game& game = launchToTitle(options());
    game.tap(startButton);
    const Query bonus = ofType<TotalLoginDialogLayer>();
    game.waitUntil(
        "a greeting", [&] { return game.shows(dialogOk) || game.shows(bonus); }, 120);
    if (!game.shows(bonus)) {
        shoot(game, "dialog-gifts-waiting", 1);
        game.tap(dialogOk);
    }
    game.waitFor(bonus, 30);
    shoot(game, "login-bonus", 1);
    game.tap(picture("stateless/Button/OK.png").in(bonus));
    game.settle();
    if (game.shows(ofType<DailyDialogLayer>())) shoot(game, "daily-gacha", 1);
    waitForMap(game, 60);
}

/// A powerup and an evolution, each to its result; and a harvest of the village's kilns.
TEST_P(Screens, TheGrowth) {
    int base = 0;
    std::vector<int> blobs;
    editPlayer([&](server::World& world, server::Player& player) {
        player.mana = 20'000;
        base = server::giveGrimoire(world.master, player, 1).seq;
        for (int i = 0; i < 2; ++i) blobs.push_back(server::giveGrimoire(world.master, player, 101).seq);
        // The second ember blob, at its highest level, and the ink sprite that it evolves with.
        player.findGrimoire(7)->level = 10;
        server::giveGrimoire(world.master, player, 401);
        player.spotsEmptyAt = {{1, world.now - 5000}, {2, world.now - 650}, {3, world.now}};
    });
    Game& game = launchToMap(options());

    openSheetItem(game, Tab::Grimoire, "MenuPowerup.png");
    tapTile(game, base);
    auto* powerup = game.waitFor<GrimoirePowerupDetailLayer>();
    shoot(game, "powerup-base", 1);
    for (const int blob : blobs) tapTile(game, blob);
    shoot(game, "powerup-chosen", 1);
    game.tap("Button/Action.png");
    game.waitFor(localized("MESSAGE_POWERUP_SYNTHESIS"));
    shoot(game, "powerup-synthesis", 0.3);
    for (int shown = 0; game.shows(ofType<LevelupWindowLayer>()) || powerup->isSynthesising(); ++shown) {
        game.waitUntil("a window is ready", [&] {
            auto* window = game.find<LevelupWindowLayer>();
            if (!window) return !powerup->isSynthesising();
            return window->getState() == LevelupWindowLayer::State::Title && !window->isBusy();
        });
        auto* window = game.find<LevelupWindowLayer>();
        if (!window) break;
        if (shown == 0) shoot(game, "powerup-levelup");
        game.touch(winCenter());
        game.waitUntil("its board is ready",
                       [&] { return window->getState() == LevelupWindowLayer::State::Board && !window->isBusy(); });
        if (shown == 0) shoot(game, "powerup-levelup-board");
        game.touch(winCenter());
        game.waitUntil("it has gone", [&] { return game.find<LevelupWindowLayer>() != window; });
    }
    shoot(game, "powerup-done", 1);
    backToMap(game);

    openSheetItem(game, Tab::Grimoire, "MenuEvolution.png");
    game.tap(tileOf(7));
    game.waitFor<GrimoireEvolutionDetailLayer>();
    shoot(game, "evolution-detail", 1);
    game.tap(picture("Button/Yes.png").in(ofType<GrimoireEvolutionDetailLayer>()));
    game.waitFor<GrimoireEvolutionAnimationLayer>();
    // The fusion starts again when the window turns; each picture is taken where it comes to rest.
    shoot(game, "evolution-fusion", 3.2);
    game.touch(winCenter());
    game.waitFor<MonsterDetailLayer>();
    game.waitUntilGone(ofType<GrimoireEvolutionAnimationLayer>());
    shoot(game, "evolution-result", 2);
    game.touch(winCenter());
    game.waitUntilGone(ofType<MonsterDetailLayer>());
    backToMap(game);

    openTab(game, Tab::Home);
    for (const char* kiln : {"homeCollect0.png", "homeCollect1.png"}) {
        game.touch(picture(kiln));
        game.wait(0.2);
    }
    game.waitFor(ofType<TakeMaterialInfoLabel>());
    shoot(game, "village-harvest", 0.3);
    backToMap(game);
}

/// The choices that the collection's screens open: a member, a sword, an order, a sale.
TEST_P(Screens, TheCollectionsChoices) {
    editPlayer([](server::World& world, server::Player& player) {
        seasonPlayer(world, player);
        server::giveSword(world.master, player, 102);
    });
    Game& game = launchToMap(options());
    openSheetItem(game, Tab::Grimoire, "MenuParty.png");
    game.waitFor(text("1/5"));
    const Query shownPage = ofType<PartiesPagerSelectorLayer::PartyFormationLayer>().where(
        "in view", [](engine::Node* page) { return std::abs(page->convertToWorldSpace({}).x) < 1; });
    game.tap(ofType<ThumbImageLayer>()
                 .where("in the last slot", [](engine::Node* tile) { return tile->getTag() == 4; })
                 .in(shownPage));
    shootAndLeave<GrimoirePartySelectLayer>(game, "party-member-choice");
    game.tap(ofType<ThumbImageLayer>().containing(picture("SWI101.png")).in(shownPage));
    shootAndLeave<ArmsSelectLayer>(game, "party-sword-choice");
    backToMap(game);

    openSheetItem(game, Tab::Grimoire, "MenuBookShelf.png");
    game.tap("Button/REG.png");
    shootAndLeave<SortBaseDialog>(game, "dialog-sort");
    backToMap(game);

    openSheetItem(game, Tab::Grimoire, "MenuMaterial.png");
    game.tap(ofType<ThumbImageLayer>().containing(text("x   3")));
    shootAndLeave<MaterialSellDialog>(game, "material-sell-dialog");
    backToMap(game);
}

/// A win that raises the rank, brings a grimoire never seen and a helper who is not yet a friend.
TEST_P(Screens, TheRichWin) {
    LentHelper helper;
    server().edit([&](server::World& world) { helper = lendAStranger(world); });
    editPlayer([](server::World&, server::Player& player) { player.experience = 79; });
    const Columns newKind{{"hp", 1}, {"drop_grimoire_id", 122}, {"drop_rate", 100}};
    const Columns dropper{{"hp", 1}, {"drop_grimoire_id", 101}, {"drop_rate", 100}};
    Game& game = launch(options(true));
    startBattle(game, {.dungeonId = 1, .layerId = 2, .waves = {{newKind, dropper}}, .editModel = helper.lend});
    cutUntilWon(game);
    game.waitFor(ofClass("ClearScene"), 60);
    game.tap(dialogOk, 60);
    game.waitFor<BattleResultLayer>(30);
    game.waitFor(ofType<RankUpDialogLayer>(), 30);
    shoot(game, "battle-result-rank-up", 1.5);
    game.tap(dialogOk.in(ofType<RankUpDialogLayer>()));
    game.waitUntil("the drops", [&] { return game.count(ofType<BattleResultTreasureSprite>()) == 2; });
    shoot(game, "battle-result-drops", 4);
    for (int taps = 0; !game.shows(ofType<BattleResultFriendDialogLayer>()); ++taps) {
        if (taps == 60) game.fail("The helper is never offered as a friend");
        game.touch(winCenter());
        game.wait(1);
    }
    shoot(game, "battle-result-friend", 1);
    game.tap(picture("Button/Yes.png").in(ofType<BattleResultFriendDialogLayer>()));
    game.waitFor("MESSAGE_END_APP_FRIEND");
    shoot(game, "battle-result-friend-applied", 1);
}

/// A draw without the crystals for it: the offer to link an account, then the one to buy crystals.
TEST_P(Screens, TheShortPurse) {
    editPlayer([](server::World&, server::Player& player) { player.crystals = 0; });
    Game& game = launchToMap(options());
    engine::userDefaults().set("latestReviewCanceled", static_cast<int>(engine::Clock::time()));
    openTab(game, Tab::Gacha);
    game.tap(picture(LocalizedString::getLocaleUrlString("ButtonOnce.png")));
    game.tap(dialogYes);
    game.waitFor<SnsConnectDialog>();
    shoot(game, "gacha-link-offer", 1);
    game.tap(picture("CloseNoticeButton.png").in(ofType<SnsConnectDialog>()));
    game.waitFor<CrystalBuyDialog>();
    shoot(game, "dialog-crystal-buy", 1);
    game.tap(dialogNo.in(ofType<CrystalBuyDialog>()));
    game.waitUntilGone(ofType<CrystalBuyDialog>());
    backToMap(game);
}

/// A member's skill: its board, and the cut-in when it is used.
TEST_P(Screens, TheSkill) {
    Game& game = launch(options(true));
    startBattle(game, {.party = {1}, .waves = {{sandbag}}});
    PlayerObject& cindrel = *playerManager().getMember(0);
    for (int turns = 0; !cindrel.isSkillCharged(); ++turns) {
        if (turns == 20) game.fail("The skill never charges");
        passTurn(game);
    }
    waitForTurn(game);
    game.touch(centerOf(cindrel.data.sprite));
    game.waitFor<PlayerSkillLayer>();
    shoot(game, "battle-skill", 1);
    game.tap("Button/Yes.png");
    game.waitFor(ofClass("SkillCutInScene"));
    shoot(game, "battle-skill-cut-in", 0.3);
}

/// Blocks of one colour cut in one stroke: the colour chain's headlines over the enemies and the combo. A headline
/// passes within a second and a half, so each orientation is played apart.
void chainColours(Screens& test, Game& game) {
    startBattle(game, {.waves = {{sandbag, sandbag}}});
    battle().getSelectBlockUI()->ChangeBlockKindFirst(kColorRed, 50);
    startTurn(game);
    if (cutEveryBlock(game) < 3) game.fail("The stroke left blocks of the chain");
    game.waitFor(picture("ColorChain_1.png"), 5);
    game.wait(0.4);
    test.photograph(game, "battle-colour-chain");
}

TEST_P(Screens, TheColourChain) {
    chainColours(*this, launch(options(true)));
}

TEST_P(Screens, TheColourChainOnItsSide) {
    chainColours(*this, launch(onItsSide(options(true))));
}

/// A lone boss who uses his skill on arriving: the warning, his title and his cut-in. The boss's entrance keeps the
/// orientation that the battle begins in, so it is played once upright and once on its side; the cut-in can be turned,
/// and one begun on its side is photographed apart.
void meetTheBoss(Screens& test, Game& game, const std::string& cutIn) {
    const Columns headwind{{"hp", 1'000'000}, {"attack", 1}, {"skill_id", 7}};
    openBattle(game, setOut(game, {.waves = {{headwind}}}));
    game.waitFor<BossBattleAnimationScene>();
    test.shoot(game, "battle-boss-warning", 1);
    test.shoot(game, "battle-boss-title", 1.5);
    game.waitFor<EnemySkillCutInScene>(30);
    test.shoot(game, cutIn, 0.7);
}

TEST_P(Screens, TheBoss) {
    meetTheBoss(*this, launch(options(true)), "battle-enemy-cut-in");
}

TEST_P(Screens, TheBossOnItsSide) {
    meetTheBoss(*this, launch(onItsSide(options(true))), "battle-enemy-cut-in-begun-on-its-side");
}

/// The splash of every start, and the cutting game that a download of new files offers on a device that has the old.
TEST_P(Screens, TheSplashAndThePractice) {
    liveAndKill([&] {
        Game& game = launchToMap(options());
        game.waitUntil(
            "the background download", [] { return !BackGroundDownloader::getInstance()->isRunning(); }, 120);
    });
    server().publish([](server::Master&, server::Release& release) { ++release.foregroundRevision; });
    Game& game = launch(options());
    game.waitFor<SplashScene>();
    shoot(game, "splash", 0.3);
    game.tap(startButton, 30);
    auto* practice = game.waitFor<DownloadSlashLayer>(60);
    const auto& blocks = practice->getBlocks();
    shoot(game, "download-practice", 0.2, [&] {
        return std::ranges::any_of(blocks, [](const auto& block) {
            return block.position.y < winSize().height - 200 && block.position.y > winSize().height / 3;
        });
    });
}

/// The sword that the first won floor gives, of the player's choosing.
TEST_P(Screens, TheSwordLesson) {
    Game& game = startAtTheLessonsOf(1);
    game.waitFor<TutorialArmsSelectionScene>(60);
    waitForLine(game, 60);
    shoot(game, "tutorial-sword-lesson", 1);
    readOn(game);
    auto* carousel = game.waitFor<ArmsPagerSelectorLayer>();
    game.waitUntil("the swords are shown", [&] { return carousel->getPageCount() == 3; });
    shoot(game, "tutorial-sword-choice", 1, shinesAtRest<ArmsPagerSelectorLayer>);
    game.tap(tagged(ArmsPagerSelectorLayer::kPictureTag).where("in front", [](engine::Node* node) {
        const engine::Size window = engine::winSize();
        const float middle = window.width * (window.width > window.height ? 0.75f : 0.5f);
        return std::abs(node->getWorldBoundingBox().midX() - middle) < 40;
    }));
    game.waitFor(dialogYes);
    shoot(game, "tutorial-sword-question", 0.5, shinesAtRest<ArmsPagerSelectorLayer>);
    game.tap(dialogYes);
    waitForLine(game, 60);
    shoot(game, "tutorial-sword-given", 1);
}

/// The second floor's lessons: the village's kiln, the sword list and the sword's powerup.
TEST_P(Screens, TheVillageLesson) {
    Game& game = startAtTheLessonsOf(2);
    game.waitFor<TutorialMapScene>(60);
    waitForLine(game, 60);
    shoot(game, "tutorial-village-intro", 1);
    readOn(game);
    game.tap(tabButton(Tab::Home));
    game.waitFor<VillageTutorialLayer>();
    waitForLine(game, 60);
    shoot(game, "tutorial-village-lesson", 1);
    readOn(game);
    shoot(game, "tutorial-village-kiln", 1);
    game.tap(ofType<TutorialKlin>().nth(0));
    game.wait(0.5);
    shoot(game, "tutorial-village-harvest", 0.3);
    readOn(game);
    game.waitUntilGone(ofType<VillageTutorialLayer>());

    readOn(game);
    openFromGrimoireSheet(game, &TutorialTabMenuLayer::getSwordListMenuItem);
    game.waitFor<TutorialSwordListLayer>();
    readOn(game);
    shoot(game, "tutorial-swords-lesson", 1);
    game.tap(ofType<TutorialSwordCellLayer>());
    game.waitFor<TutorialSwordInformationDialog>();
    shoot(game, "tutorial-sword-information", 1);
    game.tap(picture("Button/Powerup.png"));
    game.waitFor<TutorialPowerupSwordLayer>();
    shoot(game, "tutorial-sword-powerup", 1);
    game.tap(picture("Button/Yes.png"));
    waitForLine(game, 60);
    shoot(game, "tutorial-sword-powered-up", 1);
}

/// The third floor's lesson: an evolution that costs nothing.
TEST_P(Screens, TheEvolutionLesson) {
    Game& game = startAtTheLessonsOf(3);
    game.waitFor<TutorialMapScene>(60);
    readOn(game, 60);
    openFromGrimoireSheet(game, &TutorialTabMenuLayer::getEvolutionMenuItem);
    auto* list = game.waitFor<TutorialGrimoireEvolutionLayer>();
    waitForLine(game, 60);
    shoot(game, "tutorial-evolution-lesson", 1);
    readOn(game);
    game.waitUntil("the grimoire is pointed at", [&] { return list->getFingerPointer() != nullptr; });
    shoot(game, "tutorial-evolution-list", 1);
    game.tap(list->getFingerPointer()->getParent());
    auto* detail = game.waitFor<TutorialGrimoireEvolutionDetailLayer>();
    readOn(game);
    game.waitUntil("Yes is pointed at", [&] { return detail->getFingerPointer() != nullptr; });
    shoot(game, "tutorial-evolution-detail", 1);
    game.tap(picture("Button/Yes.png").in(ofType<TutorialGrimoireEvolutionDetailLayer>()));
    game.waitFor<GrimoireEvolutionAnimationLayer>();
    game.wait(1.2);
    game.touch(winCenter());
    game.waitFor<MonsterDetailLayer>();
    waitForLine(game, 60);
    shoot(game, "tutorial-evolution-farewell", 1);
}

/// The first battle won, to its clear screen; a battle keeps the orientation that it begins in.
void clearTheTutorialBattle(Screens& test, Game& game) {
    startFromTheTitle(game);
    winTheTutorialBattle(game, enterTheTutorialBattle(game));
    test.shoot(game, "tutorial-clear", 1);
}

void atTheTutorialBattle(server::World& world, server::Player& player) {
    player.tutorialFlag = server::firstRun::tutorialBattle;
    server::giveStarterSet(world, player, 1);
}

TEST_P(Screens, TheTutorialClear) {
    editPlayer(atTheTutorialBattle);
    clearTheTutorialBattle(*this, launchToTitle(options()));
}

TEST_P(Screens, TheTutorialClearOnItsSide) {
    editPlayer(atTheTutorialBattle);
    clearTheTutorialBattle(*this, launchToTitle(onItsSide(options())));
}

/// The developer hub, the screens that its buttons open and those that only have a name. They speak the developers'
/// own language on every device.
TEST_P(Screens, TheDeveloperTools) {
    Game& game = launchToMap(options());
    ASSERT_TRUE(game.host().openDeveloperScene("hub"));
    game.waitFor(ofClass("TitleScene"));
    shoot(game, "devtools-hub", 1);

    struct Screen {
        const char* button;
        const char* name;
        const char* kind;
        const char* back;
    };
    for (const Screen& screen : std::initializer_list<Screen>{
             {"ローカルDBを覗く", "database", "LocalDBWatchScene", "back"},
             {"ファイル\nダウンロード情報表示", "downloads", "DownloadDebugScene", "back"},
             {"スクリプト機能", "scripts", "ScriptCheck", "戻る"},
             {"全モンスター詳細\n（激重注意）", "monsters", "MonsterDetailCheck", "タイトルに戻る"},
             {"エラーダイアログ", "error-dialogs", "ErrorDialogCheck", "titleに戻る"},
             {"Dialogチェック", "dialogs", "DialogChecker", "[Back Title]"},
             {"Tips表示", "tips", "TipsChecker", "[Back Title]"},
             {"ButtonCheck", "buttons", "ButtonLabelChecker", "[Back Title]"},
             {"BattleResult\nBMFont", "bitmap-fonts", "BattleResultBMFontCheck", "[Back Title]"},
             {"ccbi再生", "layouts", "AnimationPlayerScene", "back"},
             {"BGM再生", "music", "BgmPlayer", "titleに戻る"},
         }) {
        game.tap(text(screen.button).in(ofClass("TitleScene")));
        game.waitFor(ofClass(screen.kind));
        // The monster detail's portrait fades in over two seconds.
        shoot(game, std::string("devtools-") + screen.name, screen.name == std::string("monsters") ? 2.5 : 1);
        // The tips viewer opens with a tip.
        if (game.shows(dialogOk)) game.tap(dialogOk);
        game.tap(text(screen.back));
        game.waitFor(ofClass("TitleScene"));
    }

    game.tap(text("ローカルDBを覗く").in(ofClass("TitleScene")));
    game.tap(text("mst_grimoires"));
    game.waitFor(ofClass("LocalDBTable"));
    shoot(game, "devtools-database-table", 1);

    ASSERT_TRUE(game.host().openDeveloperScene("hub"));
    game.tap(text("BATTLE").in(ofClass("TitleScene")));
    game.waitFor(ofClass("TestBattleTitle"));
    shoot(game, "devtools-battle-launcher", 1);
    game.tap(text("ブロック設定画面へ"));
    game.waitFor(ofClass("BlockSettingsScene"));
    shoot(game, "devtools-block-settings", 1);

    for (const char* scene : {"sqlite-test", "download-test", "paging-view-test", "virtualizing-scroll-view-test",
                              "skill-dialog-test", "block-view", "draw-test"}) {
        ASSERT_TRUE(game.host().openDeveloperScene(scene));
        game.settle();
        shoot(game, std::string("devtools-") + scene, 1);
    }
}

/// The battle's developer menu and the panels that its rows open.
TEST_P(Screens, TheBattleDeveloperTools) {
    Game& game = launch(options(true));
    startBattle(game);
    game.host().toggleBattleDeveloperMenu();
    const Query menu = ofClass("BattleDeveloperMenu");
    game.waitFor(menu);
    shoot(game, "devtools-battle-menu", 1);
    for (const auto& [row, name] : std::initializer_list<std::pair<const char*, const char*>>{
             {"SwordColorSetting", "sword-colours"},
             {"TimeSettings", "times"},
             {"UndeadSettings", "undead"},
             {"SkillSetting", "skills"},
             {"ScriptSetting", "scripts"},
             {"SettingBackGround", "grounds"},
             {"ParticleSetting", "particles"},
             {"EventSetting", "events"},
         }) {
        game.tap(text(row).in(menu));
        game.settle();
        shoot(game, std::string("devtools-battle-") + name, 1);
        // The skill editor's answers are words; the other panels have a picture.
        game.tap(game.shows(text("Cancel")) ? text("Cancel") : picture("OK.png"));
        // A row may take the name of what its panel has set.
        game.waitFor(text("Close").in(menu));
    }
    game.tap(text("BattleSimulation").in(menu));
    game.settle();
    shoot(game, "devtools-battle-sampling", 1);
}

/// Whether a sword row shows the sword of this SEQ.
Query swordRow(int seq) {
    return ofType<SwordCellLayer>().where(
        "of the sword", [seq](engine::Node* row) { return static_cast<SwordCellLayer*>(row)->getSword()->seq == seq; });
}

/// A sword's detail and what it opens: the powerup, the limit break and the sale.
TEST_P(Screens, TheSwordDialogs) {
    int starter = 0, growing = 0, ripe = 0;
    editPlayer([&](server::World& world, server::Player& player) {
        seasonPlayer(world, player);
        // The apprentice's blade, which the party carries, has the longest name and comment.
        starter = player.swords.front().seq;
        server::OwnedSword& young = server::giveSword(world.master, player, 102);
        young.level = 3;
        young.limitLevel = 5;
        growing = young.seq;
        // Two at their limit, so that one can break the other's.
        for (int copy = 0; copy < 2; ++copy) {
            server::OwnedSword& old = server::giveSword(world.master, player, 102);
            old.level = 5;
            old.limitLevel = 5;
            ripe = old.seq;
        }
        player.materials = {{1, 15}, {2, 5}, {3, 5}, {8, 1}};
    });
    Game& game = launchToMap(options());
    openSheetItem(game, Tab::Grimoire, "MenuSwordList.png");
    game.waitFor<SwordListLayer>();

    game.tap(swordRow(starter));
    shootAndLeave<SwordInformationDialog>(game, "sword-information-equipped");

    game.tap(swordRow(growing));
    game.waitFor<SwordInformationDialog>();
    shoot(game, "sword-information", 1);
    game.tap(picture("Button/Powerup.png").in(ofType<SwordInformationDialog>()));
    shootAndLeave<PowerupSwordLayer>(game, "sword-powerup");

    game.tap(swordRow(ripe));
    game.tap(picture("Button/OverTheLimit.png").in(ofType<SwordInformationDialog>()));
    shootAndLeave<OverTheLimitLayer>(game, "sword-limit-break");

    game.tap(swordRow(growing));
    game.tap(picture("Button/Sell.png").in(ofType<SwordInformationDialog>()));
    shootAndLeave<SwordSellDialog>(game, "sword-sale");
    backToMap(game);
}

/// A search that finds a player, and the request sent to him.
TEST_P(Screens, TheFriendSearch) {
    server().edit([](server::World& world) {
        server::Player& other = server::createAccount(world, "another-device");
        other.name = "Wilhelmina";  // as long as a name may be
        server::giveStarterSet(world, other);
    });
    Game& game = launchToMap(options());
    openSheetItem(game, Tab::Friend, "MenuFriendSearch.png");
    game.type(ofType<engine::EditBox>(), "Wilhelmina");
    game.tap(picture("Button/OK.png"));
    game.waitFor(picture("Button/Apply.png").in(ofType<FriendSearchResultLayer>()), 30);
    shoot(game, "friends-search-result", 1);
    game.tap(picture("Button/Apply.png").in(ofType<FriendSearchResultLayer>()));
    game.waitFor(localized("MESSAGE_END_APP_FRIEND"));
    shoot(game, "friends-search-applied");
    game.tap(dialogOk);
    backToMap(game);
}

/// The friend points' draw: the question of how many, and the one that says there are too few.
TEST_P(Screens, TheFriendDraw) {
    editPlayer([](server::World&, server::Player& player) { player.friendPoints = 1500; });
    Game& game = launchToMap(options());
    putOffReview();
    openTab(game, Tab::Gacha);
    const Query summon = picture(LocalizedString::getLocaleUrlString("ButtonFriend.png"));
    game.tap(summon);
    game.waitFor<FriendConfirmDialog>();
    shoot(game, "gacha-friend-confirm", 1);
    game.tap(text("7回").in(ofType<FriendConfirmDialog>()));
    watchReveal(game);
    game.back();
    game.waitUntilGone(ofType<MonsterDetailLayer>());
    game.tap(summon);
    game.waitFor(localized("MESSAGE_GACHA_FRIEND_ZERO_CONFIRMATION"));
    shoot(game, "gacha-friend-too-few", 1);
    game.tap(dialogOk);
    game.waitUntilGone(ofType<FriendConfirmDialog>());
    backToMap(game);
}

/// A legend from the premium draw: the review prompt, then the offer to share the find, first to sign in for it.
TEST_P(Screens, TheRareDraw) {
    editPlayer([](server::World&, server::Player& player) { player.crystals = 10; });
    server().publish([](server::Master& master, server::Release&) {
        std::vector<server::Json>& pool = master.editTable("gacha_pool");
        std::erase_if(pool, [](const server::Json& row) { return row["pool"].text() == "premium"; });
        pool.push_back(server::Json::object({{"pool", "premium"}, {"grimoire_id", 301}, {"weight", 1}}));
    });
    Game& game = launchToMap(options());
    openTab(game, Tab::Gacha);
    game.tap(picture(LocalizedString::getLocaleUrlString("ButtonOnce.png")));
    game.tap(dialogYes);
    watchReveal(game);
    game.waitFor<ReviewDialogLayer>();
    shoot(game, "dialog-review", 1);
    game.tap(picture("Button/ButtonLater.png").in(ofType<ReviewDialogLayer>()));
    game.waitFor<BoastDialog>();
    shoot(game, "dialog-boast-sign-in", 1);
    game.choose(Service::GoogleLogin, Outcome::Success);
    game.tap(picture("stateless/Button/Button_Googlelogin.png").in(ofType<BoastDialog>()));
    game.waitFor(picture(getLocaleImagePath("Button/Wall_Posts_Bunner.png")).in(ofType<BoastDialog>()), 30);
    shoot(game, "dialog-boast", 1);
    game.back();
    game.waitUntilGone(ofType<BoastDialog>());
    backToMap(game);
}

/// The floors of an event dungeon and of the tower. Turning the window goes back to the list of dungeons, so the floors
/// are opened in each orientation.
TEST_P(Screens, TheEventFloors) {
    editPlayer([](server::World&, server::Player& player) {
        for (const int layer : {5, 4}) player.progress.push_back({192, layer, true});
    });
    Game& game = launchToMap(options());
    for (int turn = 0; turn < 2; ++turn) {
        for (const int dungeon : {101, 192}) {
            game.tap(picture("TabMenuEventOn.png"));
            game.tap(picture(LocalizedString::getLocaleUrlString(format("Event%04d.png", dungeon))));
            game.waitFor<EventDetailLayer>();
            // The tower's new floor slides in after the others.
            if (dungeon == 192) game.waitFor(picture("TowerNew.png"));
            game.wait(2.5);
            photograph(game, format("event-floors-%d", dungeon));
            backToMap(game);
        }
        game.rotate();
        game.wait(0.5);
    }
}

/// The first clear of a floor that opens an event announces it, after the rank-up.
TEST_P(Screens, TheEventOpened) {
    Game& game = launch(options(true));
    startBattle(game,
                {.waves = {{weakling}}, .editMaster = [](server::Master& master) {
                     addRow(master, "event_openers", {{"dungeon_id", 1}, {"dungeon_layer_id", 1}, {"event_id", 192}});
                     // The result announces the event after the rank-up.
                     changeRows(master, "ranks", {{"rank", 1}}, {{"need_exp", 1}});
                 }});
    // The announcement needs the event's picture, which the background download fetches.
    game.waitUntil(
        "the picture is at hand",
        [] { return ImageStore::getOpenEventImage(192) != "stateless/Base/MenuBackground.png"; }, 60);
    cutUntilWon(game);
    game.tap(dialogOk, 60);
    game.waitFor<BattleResultLayer>(30);
    tapThroughResult(game, {.answerOk = true, .until = [&] { return game.find<OpenEventDialogLayer>() != nullptr; }});
    if (!game.find<OpenEventDialogLayer>()) game.fail("The new event is not announced");
    shoot(game, "battle-result-event-opened", 1);
    game.tap(dialogOk.in(ofType<OpenEventDialogLayer>()));
    game.waitUntilGone(ofType<OpenEventDialogLayer>());
}

/// A legend found in battle: its reveal over the result, the review prompt and the offer to share it. The game learns
/// at the title whether it may ask for a review, so the floor is played from the map.
TEST_P(Screens, TheRareFind) {
    server().publish([](server::Master& master, server::Release&) {
        for (server::Json& enemy : master.editTable("floor_enemies")) {
            if (enemy["dungeon_id"].integer() != 1 || enemy["dungeon_layer_id"].integer() != 1) continue;
            enemy.set("hp", 1);
            enemy.set("drop_grimoire_id", 301);
            enemy.set("drop_rate", 100);
        }
    });
    Game& game = launchToMap(options());
    tapFloor(game, 1, 1);
    game.tap(picture("Map/UnselectLabel.png"));
    game.tap("Button_StartDungeon.png");
    game.waitFor<BattleScene>(60);
    cutUntilWon(game);
    game.waitFor(ofClass("ClearScene"), 60);
    game.tap(dialogOk, 60);
    game.waitFor<BattleResultLayer>(30);
    auto* reveal = game.waitFor<BaseGachaLayer>(30);
    game.waitUntil(
        "the legend has shown", [&] { return reveal->isReady(); }, 30);
    shoot(game, "battle-result-reveal", 1);
    shootAtRest(game, "battle-result-reveal", 3.5);
    for (int taps = 0; !game.shows(ofType<BoastDialog>()); ++taps) {
        if (taps == 60) game.fail("The find is never offered for sharing");
        if (game.shows(ofType<ReviewDialogLayer>())) {
            shoot(game, "battle-result-review", 1);
            game.tap(picture("Button/ButtonLater.png").in(ofType<ReviewDialogLayer>()));
            continue;
        }
        game.touch(winCenter());
        game.wait(0.5);
    }
    shoot(game, "battle-result-boast", 1);
    game.back();
    game.waitUntilGone(ofType<BoastDialog>());
}

/// A floor of the tower won: the home scene opens the tower again on its clear, the floor marked and the next one new.
TEST_P(Screens, TheTowerClimb) {
    constexpr int kTower = 192;
    editPlayer([](server::World&, server::Player& player) {
        for (const int layer : {5, 4}) player.progress.push_back({kTower, layer, true});
    });
    server().publish([](server::Master& master, server::Release&) {
        for (server::Json& enemy : master.editTable("floor_enemies")) {
            if (enemy["dungeon_id"].integer() == kTower) enemy.set("hp", 1);
        }
    });
    Game& game = launchToMap(options());
    // Turning the window goes back to the list of dungeons, so a floor is won in each orientation.
    for (int turn = 0; turn < 2; ++turn) {
        game.tap(picture("TabMenuEventOn.png"));
        game.tap(picture(LocalizedString::getLocaleUrlString(format("Event%04d.png", kTower))));
        game.tap(picture("TowerNew.png"), 10);
        game.tap(picture("Map/UnselectLabel.png"));
        game.tap("Button_StartDungeon.png");
        game.waitFor<BattleScene>(60);
        cutUntilWon(game);
        game.tap(dialogOk, 60);
        game.waitFor<BattleResultLayer>(30);
        tapThroughResult(game, {.answerOk = true});
        // The floor that was won is marked, moves down and the next one slides in.
        game.waitFor(picture("TowerDefeat.png"), 20);
        game.wait(3);
        photograph(game, "event-tower-won");
        backToMap(game);
        game.rotate();
        game.wait(0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(, Screens, testing::ValuesIn(variants()), [](const auto& variant) {
    return format("%s_%s", variant.param.window.name, variant.param.language);
});

}  // namespace
