/*
 * Sends the player on to the scene that matches the stored tutorial flag, as soon as the screen is
 * entered.
 */
#include "game/tutorial/opening/TutorialOpeningScnene.h"

#include "game/data/player/UserModel.h"
#include "game/home/title/TutorialFlag.h"
#include "game/tutorial/opening/TutorialContactScene.h"
#include "game/tutorial/opening/TutorialGrimoiresSelectionScene.h"
#include "game/tutorial/opening/TutorialScene.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;

Scene* TutorialOpeningScnene::scene() {
    return Scene::createWith(create());
}

bool TutorialOpeningScnene::init() {
    if (!CCAndroidLayer::init()) return false;
    setLayer();
    return true;
}

// The jump waits for onEnter instead of running in init, where this layer is not yet part of a
// scene.
void TutorialOpeningScnene::onEnter() {
    CCAndroidLayer::onEnter();
    jumpToTutorial();
}

void TutorialOpeningScnene::jumpToTutorial() {
    // UserModel holds the flag as text, so it is converted before it is compared with the
    // TutorialFlag values.
    switch (StringUtil::toInt(UserModel::getInstance()->getTutorial_flg())) {
        case TutorialFlag::Opening: return goToNextScene(TutorialScene::scene());
        case TutorialFlag::StarterChoice: return goToNextScene(TutorialGrimoiresSelectionScene::scene());
        case TutorialFlag::OpeningWithParty: return goToNextScene(TutorialContactScene::scene());
        default: return;
    }
}
