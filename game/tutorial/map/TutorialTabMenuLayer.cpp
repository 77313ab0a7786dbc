/*
 * Keeps the tab menu locked during a lesson, apart from the control that is due, and tells the map
 * how far the player has come. A tap on a sheet's tab locks the tabs; when the animation ends, the
 * item for the current lesson is enabled and the map gets its next step. Tapping that item folds
 * the sheet and puts the lesson's screen on the map. The tutorial flag is tested before the
 * running story. The item pointers are usable only between showGrimoireMenu and removeTabMenu.
 */
#include "game/tutorial/map/TutorialTabMenuLayer.h"

#include "game/app/social/GAIWrapper.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/MapScene.h"
#include "game/home/shell/TabMenuItemLayer.h"
#include "game/home/title/TutorialFlag.h"
#include "game/script/story/StoryHandler.h"
#include "game/tutorial/evolution/TutorialGrimoireEvolutionLayer.h"
#include "game/tutorial/lessons/TutorialGrimoirePartyFormationLayer.h"
#include "game/tutorial/lessons/TutorialGrimoirePowerupLayer.h"
#include "game/tutorial/map/TutorialMapScene.h"
#include "game/tutorial/swords/TutorialSwordLessons.h"
#include "game/tutorial/village/VillageTutorialLayer.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;

namespace {

// Gives null when the menu has no parent, since casting a null pointer yields null, and also when
// the parent is another kind of node. Callers have to check, because the menu is one static object
// that is not tied to the life of a map.
TutorialMapScene* tutorialMap(Node* menu) {
    return dynamic_cast<TutorialMapScene*>(menu->getParent());
}

// Empty without a map, and during the flag lessons, for which the map holds no story.
std::string currentLesson(const TutorialMapScene* map) {
    const StoryHandler* story = map ? map->getTutorialStoryData() : nullptr;
    return story ? story->getTutorialType() : std::string();
}

}  // namespace

// Created on the first call and not deleted here, so its fields carry over from one use to the
// next unless removeTabMenu resets them.
TutorialTabMenuLayer* TutorialTabMenuLayer::getInstance() {
    static auto* const instance = new TutorialTabMenuLayer;
    return instance;
}

TabMenuItemLayer* TutorialTabMenuLayer::createSheetTab(int tab, const std::string& normal,
                                                       const std::string& disabled) {
    switch (tab) {
        case Tab::Grimoire: return TutorialTabMenuItemLayer::createRightUnfold(normal, disabled);
        case Tab::Shop:
        case Tab::Friend: return TutorialTabMenuItemLayer::createLeftUnfold(normal, disabled);
        default: return TabMenuLayer::createSheetTab(tab, normal, disabled);
    }
}

// The lock comes after the base class's handling, so it has the last word, and it holds while the
// sheet moves: a second tap cannot start another sheet before tabMenu_AnimationFinished runs.
void TutorialTabMenuLayer::tabMenu_Tapped(bool unfold, int tab) {
    TabMenuLayer::tabMenu_Tapped(unfold, tab);
    setEnableAllTabMenu(false);
}

void TutorialTabMenuLayer::tabMenu_AnimationFinished(bool unfold, int tab) {
    TabMenuLayer::tabMenu_AnimationFinished(unfold, tab);
    TutorialMapScene* map = tutorialMap(this);
    // Must come before the branches below, because it disables the very item that one of them then
    // enables. It also runs without a map, which leaves the whole sheet locked.
    if (unfold) lockSheet();
    if (!map) return;
    const int flag = StringUtil::toInt(UserModel::getInstance()->getTutorial_flg());
    const std::string lesson = currentLesson(map);
    if (flag == TutorialFlag::FirstMapLesson) {
        if (!unfold) setEnableAllTabMenu(false);
        if (unfold && partyItem_) partyItem_->setEnabled(true);
        // Opening reports 1 and folding reports 2. With this flag, a tap on the grimoire tab ends
        // here with the party item enabled and step 1; choosing that item folds the sheet through
        // openLesson, which ends here again with step 2.
        map->nextTutoiralPart(unfold ? 1 : 2);
    } else if (flag == TutorialFlag::LastMapLesson) {
        if (!unfold) setEnableAllTabMenu(false);
        if (unfold && powerupItem_) powerupItem_->setEnabled(true);
        map->nextTutorialGrimoirePowerup();
    } else if (lesson == TutorialMapScene::kSwordListLesson) {
        if (unfold && swordListItem_) swordListItem_->setEnabled(true);
        // Opening and folding both report step 0, so the argument does not tell the map which of
        // the two took place.
        map->nextStoryTutoiralPart(0);
    } else if (lesson == TutorialMapScene::kEvolutionLesson) {
        if (unfold && evolutionItem_) evolutionItem_->setEnabled(true);
        unfold ? map->nextTutoiralPart(1) : map->nextStoryTutoiralPart(2);
    }
}

void TutorialTabMenuLayer::lockSheet() {
    for (MenuItem* item : sheetItems_) item->setEnabled(false);
    setEnableAllTabMenu(false);
}

void TutorialTabMenuLayer::showGrimoireMenu() {
    GAISupport::GAIWrapper::sendView("Grimoire");
    sheetItems_ =
        showSheet(Tab::Grimoire,
                  {
                      {"MenuParty.png", bind(this, &TutorialTabMenuLayer::partyMenu_Tapped)},
                      {"MenuPowerup.png", bind(this, &TutorialTabMenuLayer::powerMenu_Tapped), true, 0, 1},
                      {"MenuEvolution.png", bind(this, &TutorialTabMenuLayer::evolutionMenu_Tapped), true, 0, 1},
                      {"MenuMana.png", bind(this, &TabMenuLayer::manaMenu_Tapped), true, 0, 1},
                      {"MenuBookShelf.png", bind(this, &TabMenuLayer::bookself_Tapped), true, 0, 1},
                      {"MenuDictionary.png", bind(this, &TabMenuLayer::book_Tapped), true, 0, 1},
                      {"MenuSwordList.png", bind(this, &TutorialTabMenuLayer::SwordListMenu_Tapped), true, 0, 1},
                      {"MenuMaterial.png", bind(this, &TabMenuLayer::MaterialSell_Tapped)},
                  },
                  // Locked items look as the one that the finger marks, which alone answers.
                  SheetLooks::Plain);
    // The positions follow the list above: 0 party, 1 powerup, 2 evolution, 6 sword list. If an
    // entry is moved or inserted, these numbers must change too, or a lesson would enable the
    // wrong item.
    partyItem_ = sheetItems_.at(0);
    powerupItem_ = sheetItems_.at(1);
    evolutionItem_ = sheetItems_.at(2);
    swordListItem_ = sheetItems_.at(6);
}

void TutorialTabMenuLayer::removeTabMenu() {
    TabMenuLayer::removeTabMenu();
    // These raw pointers do not keep the items alive. They are dropped together with the menu, so
    // that lockSheet and the getters cannot reach items of a sheet that is gone.
    sheetItems_.clear();
    partyItem_ = powerupItem_ = evolutionItem_ = swordListItem_ = nullptr;
}

// Works as a switch: one tap adds the village screen under kVillageScreenTag, and a tap while it
// is there posts kCloseVillage instead of adding a second one. The step is reported first, so the
// map hears of both taps.
void TutorialTabMenuLayer::mapItem_Tapped() {
    TutorialMapScene* map = tutorialMap(this);
    if (!map) return;
    map->nextStoryTutoiralPart(0);
    if (dynamic_cast<VillageTutorialLayer*>(map->getChildByTag(kVillageScreenTag))) {
        notifications().post(kCloseVillage);
        return;
    }
    VillageTutorialLayer* village = VillageTutorialLayer::create(this);
    if (!village) return;
    map->addChild(village, MapScene::kScreenZ, kVillageScreenTag);
    village->setEnableMapScene(false);
}

// The sheet folds even when the screen could not be created. Callers switch the map off only after
// this returns, when the screen is already the map's child.
void TutorialTabMenuLayer::openLesson(Node* screen) {
    if (grimoireTab) grimoireTab->menuTabItem_Tapped();
    TutorialMapScene* map = tutorialMap(this);
    if (!screen || !map) return;
    map->addChild(screen, MapScene::kScreenZ);
}

void TutorialTabMenuLayer::partyMenu_Tapped() {
    TutorialGrimoirePartyFormationLayer* screen = TutorialGrimoirePartyFormationLayer::create();
    openLesson(screen);
    if (screen) screen->setEnableMapScene(false);
}

void TutorialTabMenuLayer::powerMenu_Tapped() {
    TutorialGrimoirePowerupLayer* screen = TutorialGrimoirePowerupLayer::create();
    if (screen) screen->showList();
    openLesson(screen);
    if (screen) screen->setEnableMapScene(false);
}

void TutorialTabMenuLayer::evolutionMenu_Tapped() {
    TutorialGrimoireEvolutionLayer* screen = TutorialGrimoireEvolutionLayer::create();
    if (screen) screen->showList();
    openLesson(screen);
    if (screen) screen->setEnableMapScene(false);
}

void TutorialTabMenuLayer::SwordListMenu_Tapped() {
    TutorialSwordListLayer* screen = TutorialSwordListLayer::create();
    openLesson(screen);
    if (screen) screen->setEnableMapScene(false);
}
