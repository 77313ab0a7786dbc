/*
 * Gives the dialog two buttons that share one callback, which can tell them apart by the sender's
 * tag.
 */
#include "game/ui/legacy/YesNoDialogScene.h"

#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

void YesNoDialogScene::setButton(MenuCallback tapped) {
    const auto addAnswer = [&](const char* normal, const char* pressed, int tag, float shareOfWidth) {
        MenuItem* button = CCMenuItemSpriteWithTapSE::create(Sprite::create(getLocaleImagePath(normal)),
                                                             Sprite::create(getLocaleImagePath(pressed)), tapped);
        button->setTag(tag);
        // The x offset is measured from the middle: on a board 600 wide, 0.35 gives -90 and 0.65
        // gives 90, so the pair stays symmetric at any width.
        addButton(button, {board->getContentSize().width * (shareOfWidth - 0.5f), -75});
    };
    addAnswer("Button_Yes.png", "Button_Yeson.png", kYesButton, 0.35f);
    addAnswer("Button_No.png", "Button_Noon.png", kNoButton, 0.65f);
}

void YesNoDialogScene::setModal(Node* node, bool enable) {
    LayerUtill::setEnableMenus(node, enable);
}
