#include "tests/support/tutorial/Lessons.h"

#include <gtest/gtest.h>

#include "game/app/Settings.h"
#include "game/collection/levelup/LevelupWindowLayer.h"
#include "game/data/database/AbstractDao.h"
#include "game/data/download/DownloadLayer.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/shop/gacha/BaseGachaLayer.h"
#include "game/tutorial/battle/TutorialBattleLayer.h"
#include "game/tutorial/ending/TutorialBookDetailLayer.h"
#include "game/tutorial/gacha/TutorialPremiumGachaScene.h"
#include "game/tutorial/lessons/TutorialGrimoirePartyFormationLayer.h"
#include "game/tutorial/lessons/TutorialGrimoirePartySelectLayer.h"
#include "game/tutorial/lessons/TutorialGrimoirePowerupDetailLayer.h"
#include "game/tutorial/lessons/TutorialGrimoirePowerupLayer.h"
#include "game/tutorial/map/TutorialTabMenuLayer.h"
#include "game/tutorial/widgets/FingerPointerSprite.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"
#include "tests/support/script/Reading.h"

namespace support {

void readLesson(Game& game, double within) {
    const Query lessonOverlay = ofType<TutorialBattleLayer>();
    game.waitFor(lessonOverlay, within);
    while (game.shows(lessonOverlay)) {
        if (game.shows(dialogYes)) return;
        if (!currentLine().empty() && game.shows(ofType<ScriptPlayer>().where("waiting", [](engine::Node* node) {
                return static_cast<ScriptPlayer*>(node)->isWaitingForTap();
            }))) {
            game.touch(engine::winCenter());
        }
        game.step();
    }
    game.settle();
}

void localDatabase(const std::string& sql) {
    ZQSQLiteManager file;
    ASSERT_TRUE(file.openDatabase(AbstractDao::kLocalDatabase));
    file.authDatabase(settings::databasePassPhrase);
    ASSERT_EQ(file.exec(sql), 0) << sql;
}

void startFromTheTitle(Game& game, bool firstStart) {
    game.tap(startButton);
    if (!firstStart) return;
    readOn(game, 60);
    game.waitUntilGone(ofType<DownloadLayer>(), 60);
}

void openFromGrimoireSheet(Game& game, engine::MenuItem* (TutorialTabMenuLayer::*item)() const) {
    auto* menu = TutorialTabMenuLayer::getInstance();
    game.tap(tabButton(Tab::Grimoire));
    game.waitUntil("the sheet is open", [&] { return (menu->*item)() != nullptr; });
    game.tap((menu->*item)());
}

void watchThePowerup(Game& game, TutorialGrimoirePowerupDetailLayer* detail) {
    game.waitUntil("the powerup has been shown", [&] {
        if (auto* window = game.find<LevelupWindowLayer>(); window && !window->isBusy()) {
            game.touch(engine::winSize().center());
        }
        return detail->isLessonDone();
    });
}

void learnTheParty(Game& game) {
    openFromGrimoireSheet(game, &TutorialTabMenuLayer::getPartyMenuItem);
    auto* party = game.waitFor<TutorialGrimoirePartyFormationLayer>();
    readOn(game);
    game.tap(party->getTutorialPager()->getGrimoireThumbs().at(3).get());
    auto* choice = game.waitFor<TutorialGrimoirePartySelectLayer>();
    readOn(game);
    game.tap(tileAt<TutorialGrimoirePartySelectLayer>(TutorialGrimoirePartySelectLayer::kLessonTile));
    game.waitUntil("the finger points at Action", [&] { return choice->getFingerPointer() != nullptr; });
    game.tap(choice->getFingerPointer()->getParent());
    game.waitUntilGone(ofType<TutorialGrimoirePartySelectLayer>());
    readOn(game);
    game.waitUntilGone(ofType<TutorialGrimoirePartyFormationLayer>());
}

void learnThePowerup(Game& game) {
    readOn(game);
    openFromGrimoireSheet(game, &TutorialTabMenuLayer::getPowerupMenuItem);
    auto* list = game.waitFor<TutorialGrimoirePowerupLayer>();
    readOn(game);
    game.tap(tileAt<TutorialGrimoirePowerupLayer>(list->getAllowedTags().at(0)));
    auto* detail = game.waitFor<TutorialGrimoirePowerupDetailLayer>();
    readOn(game);
    game.tap(tileAt<TutorialGrimoirePowerupDetailLayer>(detail->getAllowedTag()));
    game.tap("Button/Action.png");
    watchThePowerup(game, detail);
    readOn(game);
}

void readTheSummary(Game& game, TutorialPremiumGachaScene* scene) {
    readOn(game, 60);
    game.waitUntil("the summary is a button",
                   [&] { return scene->getSummaryItem() && scene->getSummaryItem()->isEnabled(); });
}

TutorialBookDetailLayer* drawTheTutorialGacha(Game& game, TutorialPremiumGachaScene* scene) {
    game.tap(scene->getSummaryItem());
    auto* shown = static_cast<BaseGachaLayer*>(game.waitFor(ofType<TutorialPremiumGachaLayer>(), 30));
    game.waitUntil(
        "the grimoire has been revealed", [&] { return shown->isReady(); }, 30);
    game.touch(engine::winCenter());
    auto* detail = game.waitFor<TutorialBookDetailLayer>(30);
    game.settle();
    return detail;
}

MapScene* finishTheTutorial(Game& game) {
    auto* scene = game.waitFor<TutorialPremiumGachaScene>(60);
    readTheSummary(game, scene);
    drawTheTutorialGacha(game, scene);
    game.touch(engine::winCenter());
    readOn(game, 60);
    return waitForMap(game, 120);
}

}  // namespace support
