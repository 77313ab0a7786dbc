// Members that nothing in the game calls: the first contact's hooks for a talk window that it never shows.

#include "game/tutorial/opening/TutorialContactScene.h"
#include "game/tutorial/widgets/TalkWindowLayer.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

void TutorialContactScene::nextScene(int type) {
    if (type == 1) {
        if (slotNode_) slotNode_->setVisible(!slotNode_->isVisible());
    } else if (type == 2) {
        if (talkWindow_) talkWindow_->setIsTutolialMessage(false);
        startSortie();
    }
}

void TutorialContactScene::failGetUserInfo() {
    showModalMessage(CCLocalizedString("MESSAGE_FAIL_CONECTION"),
                     bind(this, &TutorialContactScene::serverAccessForGetUserInfo), {.zOrder = kFailureZ});
}
