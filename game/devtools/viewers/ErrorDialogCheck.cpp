/*
 * Lists result codes as buttons in two columns and opens the one-button error dialog for the code
 * tapped. A button's own tag is its code, while the menu around it is tagged with its place in the
 * list, by which layOut() finds it again. One dialog at a time stands under kDialogTag.
 */
#include "game/devtools/viewers/ErrorDialogCheck.h"

#include <algorithm>

#include "game/app/social/GAIWrapper.h"
#include "game/data/network/ErrorDialogLayer.h"

using namespace engine;

namespace {

// The 25 codes take menu tags 0 to 24 and the back button takes kBackMenuTag, 25. Another code
// needs that constant raised with it, or two menus would share a tag.
constexpr int kCodes[] = {-1000, -2000, -3000, -5000, -6000, -9000, -9999, 1901, 1902, 1942, 2901, 2902, 2903,
                          3903,  3911,  4901,  4931,  4941,  5901,  5902,  5903, 5904, 7901, 8901, 8902};
// The 26 menus, back button included, split into 13 and 13.
constexpr int kLeftColumnRows = 13;
constexpr char kFont[] = "Thonburi";
constexpr float kFontSize = 36;
constexpr float kRowPitch = 50;
constexpr float kLowestRowY = 25;
/// Between a label and the edge of its column, on each side.
constexpr float kColumnMargin = 8;

}  // namespace

Scene* ErrorDialogCheck::scene() {
    Scene* scene = Scene::createWith(create());
    GAISupport::GAIWrapper::sendView("ErrorDialog");
    return scene;
}

bool ErrorDialogCheck::init() {
    if (!CCAndroidLayer::init()) return false;
    int menuTag = 0;
    for (const int code : kCodes) {
        MenuItemLabel* button = MenuItemLabel::create("ERRORCODE = " + std::to_string(code), kFont, kFontSize,
                                                      bind(this, &ErrorDialogCheck::showDialog));
        button->setTag(code);
        addChild(Menu::create(button), 0, menuTag++);
    }
    addChild(Menu::create(
                 MenuItemLabel::create("titleに戻る", kFont, kFontSize, bind(this, &ErrorDialogCheck::moveToTitle))),
             0, kBackMenuTag);
    layOut();
    return true;
}

void ErrorDialogCheck::showDialog(MenuItem* sender) {
    // A dialog still open goes first, so that the tag stays unique.
    removeChildByTag(kDialogTag);
    ErrorDialogLayer* dialog =
        ErrorDialogLayer::createOneButtonDialog(sender->getTag(), bind(this, &ErrorDialogCheck::closeErrorDaialog));
    dialog->setAnchorPoint(anchor::Center);
    addChild(dialog, 1, kDialogTag);
}

void ErrorDialogCheck::closeErrorDaialog() {
    removeChildByTag(kDialogTag);
}

void ErrorDialogCheck::moveToTitle() {
    // Uncovers the scene beneath on the stack, so this scene has to be pushed on top of another.
    director().popScene();
}

void ErrorDialogCheck::layOut() {
    const Size window = winSize();
    const float top = window.height * byOrientation(0.9f, 0.95f);
    // The rows close up a little where the last would leave the window, as in landscape.
    const float pitch = std::min(kRowPitch, (top - kLowestRowY) / static_cast<float>(kLeftColumnRows - 1));
    for (int tag = 0; tag <= kBackMenuTag; ++tag) {
        const bool left = tag < kLeftColumnRows;
        const float x = left ? window.width / 4 : window.width / 2 + window.width / 4;
        // Tag 13 starts the right column again at row 0.
        const int row = left ? tag : tag - kLeftColumnRows;
        Node* menu = getChildByTag(tag);
        menu->setPosition({x, top - pitch * static_cast<float>(row)});
        // An upright window's column is narrower than a label's words; the label shrinks to it.
        for (Node* label : menu->getChildren()) {
            const float width = label->getContentSize().width;
            // In a window 640 wide a label has 320 - 16 = 304, so one 400 wide is scaled to 0.76;
            // shorter ones are not enlarged.
            label->setScale(std::min(1.0f, (window.width / 2 - 2 * kColumnMargin) / width));
        }
    }
}
