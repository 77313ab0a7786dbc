/*
 * Builds message boxes from a dimmed layer, a scaled board, a message and a row of buttons that
 * share one callback. The static creators lead to `init`, which adds these parts and then starts
 * the opening animation. A dialog joins the stack in `UserModel` when it is set up, leaves it on
 * exit and can return on re-entry; `passBackKeyToTopDialog` takes from that stack the dialog that
 * answers the back key. Positions derive from the window's center and `boardSize`, so they can be
 * computed again after a turn of the screen.
 */
#include "game/ui/dialogs/DialogLayer.h"

#include "game/app/Notifications.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

/// The board is built at this size and then scaled to the size asked for.
constexpr Size kFrameSize{519, 426};
constexpr Size kCloseButtonSize{55, 55};
constexpr float kMessageFontSize = 37;
constexpr float kMessageAboveCenter = 50;
constexpr float kButtonsAboveEdge = 75;
constexpr int kMessageZ = 4;
constexpr int kShownOpacity = 40;
constexpr float kParkingDistance = 10000;

ButtonPicture localizedButton(const std::string& path) {
    return {getLocaleImagePath(path), DialogLayer::kButtonSize};
}

}  // namespace

DialogLayer* DialogLayer::createOneButtonDialog(Size size, const std::string& message, MenuCallback tapped) {
    return make<DialogLayer>(size, message, std::move(tapped), ZQDialogType::OneButton);
}

DialogLayer* DialogLayer::createYesNoDialog(Size size, const std::string& message, MenuCallback tapped) {
    return make<DialogLayer>(size, message, std::move(tapped), ZQDialogType::YesNo);
}

DialogLayer* DialogLayer::createTwoButtonsDialog(Size size, const std::string& message, MenuCallback tapped,
                                                 const ButtonPicture& second) {
    // Only the first place of the array is filled, and `setTwoButtons` gets just that one.
    return make<DialogLayer>(size, message, std::move(tapped), ZQDialogType::TwoButtons,
                             std::array<ButtonPicture, 3>{second});
}

DialogLayer* DialogLayer::createThreeButtonsDialog(Size size, const std::string& message, MenuCallback tapped,
                                                   const ButtonPicture& first, const ButtonPicture& second,
                                                   const ButtonPicture& third) {
    return make<DialogLayer>(size, message, std::move(tapped), ZQDialogType::ThreeButtons,
                             std::array{first, second, third});
}

DialogLayer::DialogLayer() {
    notifications().addObserver(notice::kOrientationChanged, bind(this, &DialogLayer::onOrientationChanged));
}

DialogLayer::~DialogLayer() {
    // Covers a dialog that was created but never shown, for which `onExit` has not run.
    UserModel::getInstance()->eraseDialogStack(this);
}

bool DialogLayer::init(Size size, const std::string& message, MenuCallback tapped, ZQDialogType type,
                       const std::array<ButtonPicture, 3>& pictures) {
    // Has to come first: the label and the buttons need `boardSize`, `contentLayer` and the touch
    // priority that it sets.
    initEmpty(size);
    dialogType = type;
    board = SpriteUtil::createScalableSprite(type == ZQDialogType::OneButton ? FrameType::E : FrameType::BBlack,
                                             kFrameSize);
    // The board exists before the label is made because `setLabel` takes the size of its text box
    // from it.
    addChild(board, kBoardZ);
    setLabel(message);
    ajustBoardSprite(board, size);

    switch (type) {
        case ZQDialogType::OneButton: setOneButton(tapped); break;
        case ZQDialogType::YesNo: setYesNoButtons(tapped); break;
        case ZQDialogType::TwoButtons: setTwoButtons(tapped, pictures[0]); break;
        case ZQDialogType::ThreeButtons: setThreeButtons(tapped, pictures); break;
    }
    // Runs last because the fade reaches only the children that are already in `contentLayer`.
    actionShowing(board, size);
    return true;
}

// On its own this makes a dialog without board, message or buttons, which is why the layout code
// checks each of them for null.
void DialogLayer::initEmpty(Size size, Color4 dim, int touchPriority) {
    initWithColor(dim);
    boardSize = size;
    contentLayer = add(Layer::create(), {0, 0}, kContentZ);
    enableTouch(touchPriority);
    UserModel::getInstance()->pushDialog(this);
}

Menu* DialogLayer::addMenu(const std::vector<MenuItem*>& items, int zOrder) {
    Menu* menu = Menu::createWithArray(items);
    // One below the layer's priority, so the buttons do not compete at equal rank with the layer,
    // which takes touches too.
    menu->setTouchPriority(getTouchPriority() - 1);
    return contentLayer->add(menu, {0, 0}, zOrder);
}

void DialogLayer::setOneButton(MenuCallback tapped) {
    setButtonRow(tapped, {{"stateless/Button/OK.png", kButtonSize}}, 0);
}

void DialogLayer::setYesNoButtons(MenuCallback tapped) {
    // "No" comes first and so gets the tag that the back key looks for; backing out answers "No".
    setButtonRow(tapped, {localizedButton("Button/No.png"), localizedButton("Button/Yes.png")}, 200);
}

void DialogLayer::setTwoButtons(MenuCallback tapped, const ButtonPicture& second) {
    setButtonRow(tapped, {localizedButton("Button/Cancel.png"), second}, 200);
}

void DialogLayer::setThreeButtons(MenuCallback tapped, const std::array<ButtonPicture, 3>& pictures) {
    constexpr float kSpacing = 175, kGap = 10;
    // Buttons wider than their spacing would overlap, and a tap on the seam would choose the wrong one; they narrow
    // to leave a gap.
    std::vector<ButtonPicture> row(pictures.begin(), pictures.end());
    for (ButtonPicture& picture : row) picture.size.width = std::min(picture.size.width, kSpacing - kGap);
    setButtonRow(tapped, row, kSpacing);
    // For this type the back key presses the close button and none of the three choices.
    setCloseButton(tapped);
}

void DialogLayer::setButtonRow(const MenuCallback& tapped, const std::vector<ButtonPicture>& pictures, float spacing) {
    buttonMenu = addMenu({});
    buttonMenu->setPosition(buttonMenuPosition());
    const int count = static_cast<int>(pictures.size());
    // The row is centered on the menu's position: two buttons 200 apart lie at -100 and 100, three
    // 175 apart at -175, 0 and 175. The tag counts up from `DialogButton::First` and tells the
    // shared callback which button was tapped.
    for (int index = 0; index < count; ++index) {
        const auto& [path, size] = pictures[index];
        // A picture without a path leaves its place empty; the other buttons keep their positions
        // and tags.
        if (path.empty()) continue;
        buttonMenu->add(CCMenuItemSpriteWithTapSE::create(path, size, tapped),
                        {(index - (count - 1) / 2.f) * spacing, 0}, 0, DialogButton::First + index);
    }
}

void DialogLayer::setCloseButton(MenuCallback tapped) {
    // A repeated call replaces the close button instead of stacking a second one on it.
    if (closeMenu) closeMenu->removeFromParent();
    MenuItem* button = CCMenuItemSpriteWithTapSE::create("stateless/Button/CloseNoticeButton.png", kCloseButtonSize,
                                                         std::move(tapped));
    button->setTag(DialogButton::Close);
    closeMenu = addMenu({button});
    closeMenu->setPosition(closeMenuPosition());
}

void DialogLayer::setLabel(const std::string& message) {
    const bool isTall = boardSize.height >= winCenter().y + 96;
    // On a board that is not tall the message's middle lies 180 below the upper edge: a height of
    // 426 gives 213 - 180 = 33 above the window's center, and a height of 300 gives 30 below it.
    setLabel(message, winCenter() + Point(0, isTall ? kMessageAboveCenter : boardSize.height / 2 - 180));
}

void DialogLayer::setLabel(const std::string& message, Point position) {
    const Size frame = board ? board->getContentSize() : kFrameSize;
    // The text box follows the board's unscaled size. For `kFrameSize` it is about 493 by 383,
    // whatever size the dialog was asked for.
    messageLabel = LabelFactory::create(message, kMessageFontSize, {frame.width * 0.95f, frame.height * 0.9f},
                                        TextAlign::Center, VerticalAlign::Center);
    messageLabel->matchFontSizeForiOSFromAndroid();
    contentLayer->add(messageLabel, position, kMessageZ, kMessageTag);
}

void DialogLayer::ajustBoardSprite(Node* sprite, Size size) {
    if (!sprite) return;
    sprite->setPosition(winCenter());
    // Computed from the content size and not from the present scale, so repeated calls do not add
    // up. A board 519 wide that should be 1038 wide gets a horizontal scale of 2.
    sprite->setScale(size.width / sprite->getContentSize().width, size.height / sprite->getContentSize().height);
}

void DialogLayer::actionShowing(Node* sprite, Size size) {
    // The fade starts from nothing and ends at `kShownOpacity`, which replaces the opacity of the
    // color given to `initEmpty`.
    setOpacity(0);
    runAction(fadeTo(0.4f, kShownOpacity));
    actionOpacityChildren(contentLayer);
    if (!sprite) return;

    // Puts the final scale in place for `scaleTo` to read as its target. Read after the shrink to
    // 0.5 below, the target would be 0.5 as well.
    ajustBoardSprite(sprite, size);
    sprite->runAction(easeElasticOut(scaleTo(0.666f, sprite->getScaleX(), sprite->getScaleY())));
    sprite->setScale(0.5f);
}

void DialogLayer::actionOpacityChildren(Node* node) {
    if (!node) return;
    for (Node* child : node->getChildren()) {
        child->setCascadeOpacityEnabled(true);
        child->setOpacity(0);
        // Every descendant ends fully opaque, even one that was translucent before.
        child->runAction(fadeIn(0.1f));
        actionOpacityChildren(child);
    }
}

Point DialogLayer::buttonMenuPosition() const {
    // The row's middle lies 75 above the board's lower edge: for a height of 400 that is 75 - 200
    // = -125 from the center.
    return winCenter() + Point(0, kButtonsAboveEdge - boardSize.height / 2);
}

Point DialogLayer::closeMenuPosition() const {
    // Four fifths of the way from the center to the upper right corner: a board of 500 by 400
    // gives an offset of (200, 160).
    return winCenter() + boardSize.center() * 0.8f;
}

void DialogLayer::initPosition() {
    // The dimmed layer has to cover the window in its new shape after a turn.
    setContentSize(winSize());
    OrientedLayout::initPosition();
}

void DialogLayer::placeStandardParts() {
    if (board) board->setPosition(winCenter());
    if (messageLabel) messageLabel->setPosition(winCenter() + Point(0, kMessageAboveCenter));
    if (closeMenu) closeMenu->setPosition(closeMenuPosition());
    if (buttonMenu) buttonMenu->setPosition(buttonMenuPosition());
}

void DialogLayer::onEnter() {
    LayerColor::onEnter();
    isOffStage = false;
    // The first entry skips this, as `initEmpty` has already pushed the dialog. On a return the
    // dialog goes on top of the stack, and erasing it first keeps it from being there twice.
    if (std::exchange(leftStackOnExit_, false)) {
        UserModel::getInstance()->eraseDialogStack(this);
        UserModel::getInstance()->pushDialog(this);
    }
    TabMenuLayer::getInstance()->pushToMenu(this);
    // Catches up with a turn of the screen that happened off stage, which `chengeCallEvent`
    // ignores.
    initPosition();
}

void DialogLayer::onExit() {
    LayerColor::onExit();
    isOffStage = true;
    // A dialog that is kept after its removal, or lies under a pushed scene, must not take the back key unseen.
    leftStackOnExit_ = UserModel::getInstance()->eraseDialogStack(this);
    TabMenuLayer::getInstance()->popFromMenu(this);
}

void DialogLayer::onOrientationChanged() {
    // The new layout goes through an action, so that it belongs to the dialog's own updates and
    // not to the delivery of the notification.
    runAction(call(bind(this, &DialogLayer::chengeCallEvent)));
}

void DialogLayer::chengeCallEvent() {
    if (isRunning()) followOrientation();
}

bool DialogLayer::passBackKeyToTopDialog() {
    // The reference keeps the dialog alive while its button's callback runs, since that may remove
    // it. The result is true even when the dialog has no button to press.
    const Ref<DialogLayer> dialog = UserModel::getInstance()->popDialog();
    if (dialog) dialog->onBackKeyClicked();
    return dialog != nullptr;
}

void DialogLayer::onBackKeyClicked() {
    // The other types press their first button, which is OK, No or Cancel. Without a matching menu
    // or button nothing happens.
    const bool closes = dialogType == ZQDialogType::ThreeButtons;
    const Menu* menu = closes ? closeMenu : buttonMenu;
    if (!menu) return;
    if (auto* button = menu->getChildByTag<MenuItem>(closes ? DialogButton::Close : DialogButton::First)) {
        button->activate();
    }
}

void DialogLayer::replaceLayer(Node* node) {
    // Only one node is remembered, so each call needs its `repositReplacedLayer` before the next
    // one.
    replacedLayer_ = node;
    if (node) setPositionChildLayers(node, kParkingDistance);
}

void DialogLayer::repositReplacedLayer() {
    // The exchange forgets the node, so a second call cannot move it back twice.
    if (Node* node = std::exchange(replacedLayer_, {})) setPositionChildLayers(node, -kParkingDistance);
}

void DialogLayer::setPositionChildLayers(Node* node, float distance) {
    node->setPosition(node->getPosition() + Point(distance, distance));
    for (Node* child : node->getChildren()) {
        // Nested containers move in addition to their parent, so one directly below `node` ends up
        // 20000 away on each axis, while childless nodes just go along. The way back is exact only
        // if the same nodes still have children.
        if (child->getChildrenCount() > 0) setPositionChildLayers(child, distance);
    }
}

// Earlier states are not remembered: switching off and on again also enables a menu that was deaf
// before.
void DialogLayer::setEnableChildLayers(Node* node, bool enable) {
    LayerUtill::setEnableChildLayers(node, enable);
    LayerUtill::forEachMenu(node, [enable](Menu* menu) { menu->setTouchEnabled(enable); });
}
