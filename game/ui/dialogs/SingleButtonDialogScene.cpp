/*
 * Builds a message box on a board that follows the window, and closes it with an animation that
 * ends in its removal. The modal variant keeps no record of who disabled the scene: it counts the
 * dialogs among the scene's direct children, on creation and again on closing. That count relies
 * on a dialog being added after its creation and staying a child until its closing animation ends.
 */
#include "game/ui/dialogs/SingleButtonDialogScene.h"

#include "game/app/Notifications.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/labels/NodeUtil.h"
#include "game/ui/screens/LayerUtill.h"

using namespace engine;

namespace {

constexpr int kMessageTag = 1000;
constexpr int kOutlineTag = 1001;
constexpr int kPartZ = 1;
constexpr int kMessageZ = 4;
constexpr Color3 kOutlineColor{10, 10, 10};
constexpr float kFadeTime = 0.4f;

}  // namespace

SingleButtonDialogScene* SingleButtonDialogScene::create(const std::string& message, MenuCallback ok) {
    return make<SingleButtonDialogScene>(message, std::move(ok));
}

SingleButtonDialogScene* SingleButtonDialogScene::createWithModal(const std::string& message) {
    SingleButtonDialogScene* dialog = create(message);
    if (!dialog) return nullptr;
    dialog->setCloseButtonTappedHandller(bind(dialog, &SingleButtonDialogScene::closeButton_TappedModal));
    Scene* scene = director().getRunningScene();
    // The new dialog has no parent yet, so the count covers earlier ones only. The first finds 0
    // and disables the scene; a second finds 1 and leaves it as it is.
    if (countShownDialog(scene) == 0) LayerUtill::setEnableChildLayers(scene, false);
    return dialog;
}

bool SingleButtonDialogScene::init(const std::string& message, MenuCallback ok) {
    ++displayCounter_;
    board = add(Sprite::create("stateless/Base/WindowTextBig.png"), {});
    if (!board) return false;
    // Called once by hand, because the notification comes only when the orientation changes.
    followWindow();
    notifications().addObserver(notice::kOrientationChanged, bind(this, &SingleButtonDialogScene::followWindow));

    const Size size = board->getContentSize();
    message_ = LabelFactory::create(message, 27, {size.width * 0.9f, 0}, TextAlign::Center);
    board->add(message_, size.center() + Point(0, 50), kMessageZ, kMessageTag);
    outlineMessage(3);
    // A callback passed in replaces the closing, so the dialog then stays until something calls
    // `actionClosing`.
    setButton(ok ? ok : bind(this, &SingleButtonDialogScene::closeButton_Tapped));
    setCloseButton();

    runAction(fadeTo(kFadeTime, 40));
    board->runAction(easeElasticOut(scaleTo(0.666f, 1)));
    return true;
}

void SingleButtonDialogScene::followWindow() {
    setContentSize(winSize());
    board->setPosition(winCenter());
}

Menu* SingleButtonDialogScene::addButton(MenuItem* button, Point offset) {
    return board->add(Menu::create(button), board->getContentSize().center() + offset, kPartZ);
}

void SingleButtonDialogScene::setButton(MenuCallback tapped) {
    okMenu_ = addButton(CCMenuItemSpriteWithTapSE::create("OK.png", {200, 62}, std::move(tapped)), {0, -85});
}

void SingleButtonDialogScene::setCloseButton() {
    const MenuCallback close = bind(this, &SingleButtonDialogScene::closeButton_Tapped);
    closeMenu_ = addButton(CCMenuItemSpriteWithTapSE::create("CloseNoticeButton.png", {90, 90}, close), {235, 115});
}

void SingleButtonDialogScene::outlineMessage(float width) {
    // Clears the previous outline, so that repeated calls don't pile up strokes under the same
    // tag.
    board->removeChildByTag(kOutlineTag);
    board->addChild(NodeUtil::createStroke(message_, width, kOutlineColor), kPartZ, kOutlineTag);
}

void SingleButtonDialogScene::setFontSize(float size, float strokeWidth) {
    // The size comes first, because the outline is drawn from the label as it stands.
    message_->setFontSize(size);
    outlineMessage(strokeWidth);
}

void SingleButtonDialogScene::setVisibleButton(bool visible) {
    // `setButton` is virtual, and an override may leave this menu null.
    if (okMenu_) okMenu_->setVisible(visible);
}

void SingleButtonDialogScene::setButtonTouchEnable(bool enable) {
    LayerUtill::forEachMenu(board, [enable](Menu* menu) { menu->setTouchEnabled(enable); });
}

void SingleButtonDialogScene::closeButton_Tapped(MenuItem* sender) {
    actionClosing();
    closeHandler_(sender);
}

void SingleButtonDialogScene::closeButton_TappedModal() {
    Scene* scene = director().getRunningScene();
    // The closing dialog is still a child and counts itself. With two open the count is 2 and the
    // scene stays disabled; the last one finds 1 and enables it.
    if (countShownDialog(scene) <= 1) LayerUtill::setEnableChildLayers(scene, true);
}

void SingleButtonDialogScene::actionClosing() {
    // Stops a second tap from starting the closing again while the animation runs.
    setButtonTouchEnable(false);
    runAction(fadeTo(kFadeTime, 0));
    // The shrinking and the fading run together for 0.4 seconds, as long as the dimming takes to
    // fade, and only then is the dialog removed.
    board->runAction(sequence(spawn(easeBackIn(scaleTo(kFadeTime, 0)), fadeOut(kFadeTime)),
                              call(bind(this, &SingleButtonDialogScene::funcClosing))));
}

int SingleButtonDialogScene::countShownDialog(const Node* node) {
    if (!node) return 0;
    const RefVector<Node> children = node->getChildren();
    return static_cast<int>(std::count_if(children.begin(), children.end(), [](const Node* child) {
        return dynamic_cast<const SingleButtonDialogScene*>(child) != nullptr;
    }));
}

// The count is taken afresh at each level of the walk, so a nested node that holds dialogs of its
// own is judged by those. With one dialog, disabling stops at 1 > 0, while enabling goes on, since
// 1 > 1 is false.
void SingleButtonDialogScene::setEnable(Node* node, bool enable) {
    // When enabling, one of the dialogs is the one that is closing.
    if (countShownDialog(node) > (enable ? 1 : 0)) return;
    for (Node* child : node->getChildren()) {
        if (auto* menu = dynamic_cast<Menu*>(child)) {
            menu->setEnabled(enable);
        } else {
            setEnable(child, enable);
        }
    }
}
