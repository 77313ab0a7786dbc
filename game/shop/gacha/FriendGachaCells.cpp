/*
 * Builds the friend-point cells of the gacha list and the dialog that asks how many draws to make.
 * A cell's `init` reads the server's entry and creates the nodes, and `onSettingNodeLayout` places
 * them. The one-button cell opens the dialog above the home scene; the dialog answers with the tag
 * of the tapped button as the count, and the cell then closes it and starts the draw. Both read
 * the balance from `UserModel`, the cell again at each refresh notification.
 */
#include "game/shop/gacha/FriendGachaCells.h"

#include "game/data/player/UserModel.h"
#include "game/home/shell/MapScene.h"
#include "game/shop/gacha/GachaSystemLogic.h"
#include "game/ui/buttons/ButtonImageCreator.h"
#include "game/ui/buttons/CCMenuEx.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

// The plate and the menu share a depth, above both the picture and its frame.
enum Depth { kPictureZ = 20, kPictureFrameZ = 30, kPlateZ = 40, kMenuZ = 40 };

constexpr float kCellWidth = 580, kFriendHeight = 260, kTitleBottom = 190;
constexpr Point kPicture{20, 35}, kPlate{5, 20}, kButton{345, 5};
constexpr float kBalanceRightInset = 10, kBalanceBelowMiddle = 2;
constexpr float kPressedScale = 1.05f;
constexpr int kConfirmZ = 99999;
constexpr Size kStripSize{600, 40};

// The dialog.
enum DialogDepth { kFrameZ = 11, kPanelZ = 20 };
constexpr float kMessageInset = 38, kMessageHeight = 300, kButtonsAbove = 100, kButtonGap = 6;

/// The picture that the server names, or null when it names none.
Sprite* layoutPicture(const std::string& name) {
    return name.empty() ? nullptr : Sprite::create(gachaPicturePath(name));
}

}  // namespace

// ---- The friend cells

bool FriendCell::init(const Dictionary& entry, GachaSystemLogic* logic) {
    if (!GachaBaseCell::init(entry, logic)) return false;
    // The base `init` has to come first, since the title is measured here. The cell is 580 wide
    // unless the title is wider: a title of 640 makes it 640.
    setCellSize({std::max(kCellWidth, title_->getContentSize().width), kFriendHeight});
    if ((picture_ = layoutPicture(entry["view_img"].asString()))) addChild(picture_, kPictureZ);
    if ((frame_ = Sprite::create("stateless/Gacha/bgi_df_frame.png"))) addChild(frame_, kPictureFrameZ);
    return true;
}

void FriendCell::onSettingNodeLayout() {
    title_->setAnchorPoint(anchor::Bottom);
    title_->setPosition({cellSize_.width / 2, kTitleBottom});
    // Either image may have failed to load. Both take the same lower left corner, so the frame
    // lies over the picture.
    for (Node* node : {picture_, frame_}) {
        if (!node) continue;
        node->setAnchorPoint(anchor::BottomLeft);
        node->setPosition(kPicture);
    }
}

FriendOneButtonCell* FriendOneButtonCell::create(const Dictionary& entry, GachaSystemLogic* logic) {
    auto* cell = autoreleased(new FriendOneButtonCell());
    // The cell is autoreleased before `init` runs, so a failed one needs no delete here.
    return cell->init(entry, logic) ? cell : nullptr;
}

FriendOneButtonCell::~FriendOneButtonCell() {
    // Takes out the callback that `init` registered; left in place, a later refresh could reach a
    // destroyed cell.
    notifications().removeObserver(this, GachaSystemLogic::kRefreshFriendPoint);
}

bool FriendOneButtonCell::init(const Dictionary& entry, GachaSystemLogic* logic) {
    const Array& buttons = entry["menu_list"].asArray();
    // The order matters: the list is known not to be empty before its first entry is read, and
    // that entry has to be analysed before `getButtonModelOfIndex(0)` is used below.
    if (!FriendCell::init(entry, logic) || buttons.empty() || !analysisButtonDictionary(buttons[0].asDictionary())) {
        return false;
    }
    notifications().addObserver(GachaSystemLogic::kRefreshFriendPoint,
                                bind(this, &FriendOneButtonCell::refreshFriendPoint));

    if ((plate_ = Sprite::create(getLocaleImagePath("Gacha/bgi_friends_point.png")))) {
        addChild(plate_, kPlateZ);
        // The text is only a first filling with eight digits; `refreshFriendPoint` replaces it
        // before `init` returns. The label takes half the plate's width.
        balance_ = LabelBMFont::create("99999999pt", "font/Fnt_CountLabel.fnt", plate_->getContentSize().width / 2,
                                       TextAlign::Right);
        if (balance_) plate_->addChild(balance_);
    }
    GachaButtonModel* model = getButtonModelOfIndex(0);
    Sprite* normal = Sprite::create(model->buttonImagePath);
    Sprite* selected = Sprite::create(model->buttonImagePath);
    // Each state needs a sprite of its own, as only the pressed one is enlarged. Without the image
    // the cell is still made, but has no button.
    if (normal && selected) {
        selected->setScale(kPressedScale);
        button_ = CCMenuItemSpriteWithTapSE::create(normal, selected, bind(this, &FriendOneButtonCell::onButtonTapped));
        button_->setTag(1);
        button_->setAnchorPoint(anchor::BottomLeft);
        auto* menu = CCMenuEx::create();
        menu->addChild(button_);
        buttonMenu_ = menu;
        addChild(menu, kMenuZ);
    }
    refreshFriendPoint();
    // Other screens show what a single draw costs; a count of 0 prices nothing.
    UserModel::getInstance()->setFriendGachaCost(model->drawCount > 0 ? model->drawCost / model->drawCount : 0);
    return true;
}

void FriendOneButtonCell::onSettingNodeLayout() {
    FriendCell::onSettingNodeLayout();
    if (plate_) {
        plate_->setAnchorPoint(anchor::BottomLeft);
        plate_->setPosition(kPlate);
        if (balance_) {
            const Size plate = plate_->getContentSize();
            balance_->setAnchorPoint(anchor::Center);
            // Puts the label's right edge 10 inside the plate's right edge: on a plate 200 wide, a
            // label 100 wide gets its centre at 200 - 10 - 50 = 140.
            balance_->setPosition({plate.width - kBalanceRightInset - balance_->getContentSize().width / 2,
                                   plate.height / 2 - kBalanceBelowMiddle});
        }
    }
    // With the menu at the cell's origin, `kButton` counts from the cell's lower left corner.
    if (buttonMenu_) buttonMenu_->setPosition({});
    if (button_) button_->setPosition(kButton);
}

void FriendOneButtonCell::refreshFriendPoint() {
    // The number is padded to eight places, so 1500 gets four spaces in front. The cast matches
    // `%ld`.
    if (balance_)
        balance_->setString(format("%8ld pt", static_cast<long>(UserModel::getInstance()->getFriend_point())));
}

// Item and count are ignored: the dialog asks for the count itself and needs only the cost, by
// which it divides the balance.
void FriendOneButtonCell::showConfirmDialog(GachaUseItem, int cost, int) {
    MapScene* home = MapScene::SearchMapScene(this);
    if (!home) return;
    // Comes after the scene check, so that the early return does not leave the cell disabled with
    // no dialog to enable it again.
    LayerUtill::setEnableChildLayers(this, false);
    FriendConfirmDialog* dialog =
        FriendConfirmDialog::create(cost, Callback<void(int)>(bind(this, &FriendOneButtonCell::onYesDialog)).retained(),
                                    Callback<>(bind(this, &FriendOneButtonCell::onCancelDialog)).retained());
    home->addChild(dialog, kConfirmZ);
    dialog_ = dialog;
}

void FriendOneButtonCell::onYesDialog(int count) {
    closeDialog();
    // The cost handed on is that of the whole batch: 5 draws at a `drawCost` of 200 give
    // `draw(1000, 5)`.
    if (chosen_) draw(count * chosen_->drawCost, count);
}

void FriendOneButtonCell::onCancelDialog() {
    closeDialog();
}

FriendTwoButtonCell* FriendTwoButtonCell::create(const Dictionary& entry, GachaSystemLogic* logic) {
    auto* cell = autoreleased(new FriendTwoButtonCell());
    return cell->init(entry, logic) ? cell : nullptr;
}

bool FriendTwoButtonCell::init(const Dictionary& entry, GachaSystemLogic* logic) {
    const Array& buttons = entry["menu_list"].asArray();
    // The size is checked before the two entries are read; buttons beyond the second are ignored.
    if (!FriendCell::init(entry, logic) || buttons.size() < 2 || !analysisButtonDictionary(buttons[0].asDictionary()) ||
        !analysisButtonDictionary(buttons[1].asDictionary())) {
        return false;
    }
    for (int i = 0; i < 2; ++i) {
        Node* strip = Node::create();
        strip->setContentSize(kStripSize);
        auto* menu = CCMenuEx::create();
        FrameButtonImageCreator* frames = FrameButtonImageCreator::create();
        if (!frames) return false;
        const long count = getButtonModelOfIndex(i)->drawCount;
        // Every state gets a number sprite of its own, because a node can have only one parent.
        MenuItem* item = CCMenuItemSpriteWithTapSE::create(
            frames->getNormalSprite(createNumberSprite(count), DialogLayer::kButtonSize),
            frames->getSelectSprite(createNumberSprite(count), DialogLayer::kButtonSize),
            bind(this, &FriendTwoButtonCell::onButtonTapped));
        // Tags start at 1, as in the one-button cell.
        item->setTag(i + 1);
        menu->addChild(item);
        strip->add(menu, kStripSize.center());
        menu->setPosition(kStripSize.center());
        addChild(strip, kMenuZ);
        strips_.push_back(strip);
    }
    return true;
}

void FriendTwoButtonCell::onSettingNodeLayout() {
    FriendCell::onSettingNodeLayout();
    for (size_t i = 0; i < strips_.size(); ++i) {
        // The first strip sits at y 40 and the second at 0. In a cell 580 wide x is -10, so the
        // 600 wide strips stay centred and reach 10 past each side.
        strips_[i]->setPosition({(cellSize_.width - kStripSize.width) / 2, kStripSize.height * (1 - float(i))});
    }
}

// ---- The dialog

int FriendConfirmDialog::batchCount(int balance, int price) {
    // A price of 0 counts as no draws, which also avoids dividing by it. At a price of 200, a
    // balance of 350 allows 1 draw and returns 0, 1250 returns 6, and 5000 allows 25 and returns
    // 10.
    const int draws = price > 0 ? balance / price : 0;
    return draws < 2 ? 0 : std::min(draws, kMostDraws);
}

Node* FriendConfirmDialog::createNumberButton(int count) {
    LabelBMFont* label =
        LabelBMFont::create(format("%d回", count), getLocaleImagePath("Font/FNT_FriendGachaNumber.fnt"));
    // The wrapper takes the label's size so that it can be measured like a picture. Without the
    // font it is an empty sprite, never null.
    Sprite* sprite = Sprite::create();
    if (label) {
        sprite->setContentSize(label->getContentSize());
        sprite->add(label, label->getContentSize().center());
    }
    return sprite;
}

bool FriendConfirmDialog::init(int price, Callback<void(int)> yes, Callback<> cancel) {
    initEmpty(kPanelSize);
    price_ = price;
    yes_ = std::move(yes);
    cancel_ = std::move(cancel);
    panel_ = Layer::create();
    panel_->setContentSize(kPanelSize);
    panel_->setIgnoreAnchorPointForPosition(false);
    contentLayer->addChild(panel_, kPanelZ);
    // Needs the price and the panel set above, and creates the frame that `layOut` and the showing
    // action use below.
    setNormalLayer();
    layOut();
    if (frame_) actionShowing(frame_, kPanelSize);
    return true;
}

void FriendConfirmDialog::setNormalLayer() {
    if (Scale9Sprite* frame = SpriteUtil::createScalableSprite(FrameType::BBlack)) {
        frame->setContentSize(kPanelSize);
        frame_ = frame;
        contentLayer->addChild(frame_, kFrameZ);
    }
    const int balance = UserModel::getInstance()->getFriend_point();
    // Not capped, unlike `batchCount`: it only tells apart none, one and several draws.
    const int draws = price_ > 0 ? balance / price_ : 0;
    const Size box{kPanelSize.width - kMessageInset, kMessageHeight};
    const float buttonsY = kButtonsAbove + kButtonSize.height / 2;
    std::string message;
    std::vector<MenuItem*> items;
    if (draws >= 1) {
        message = localizedFormat("MESSAGE_GACHA_FRIEND_CONFIRMATION", price_, balance);
        MenuItem* cancel = CCMenuItemSpriteWithTapSE::createLocalized("Button/Cancel.png", kButtonSize,
                                                                      bind(this, &FriendConfirmDialog::onCancelTapped));
        cancel->setTag(DialogButton::Cancel);
        items.push_back(cancel);
        MenuItem* once = CCMenuItemSpriteWithTapSE::createLocalized("Button/Challenge_1.png", kButtonSize,
                                                                    bind(this, &FriendConfirmDialog::onYesTapped));
        // The tag is the count that `onYesTapped` reports, so it must equal the number of draws
        // the button shows.
        once->setTag(1);
        items.push_back(once);
        // With a single draw to be had, the batch shows ten and cannot be pressed.
        const int batch = draws == 1 ? kMostDraws : batchCount(balance, price_);
        MenuItem* number = nullptr;
        if (FrameButtonImageCreator* frames = FrameButtonImageCreator::create()) {
            number = CCMenuItemSpriteWithTapSE::create(frames->getNormalSprite(createNumberButton(batch), kButtonSize),
                                                       frames->getSelectSprite(createNumberButton(batch), kButtonSize),
                                                       frames->getDisableSprite(createNumberButton(batch), kButtonSize),
                                                       bind(this, &FriendConfirmDialog::onYesTapped));
        }
        if (number) {
            number->setTag(batch);
            number->setEnabled(draws > 1);
            items.push_back(number);
        }
        const float step = kButtonSize.width + kButtonGap;
        for (size_t i = 0; i < items.size(); ++i) {
            // Centres the row for however many buttons exist. With a step of 166, three stand at
            // 114, 280 and 446; two, when the batch button could not be made, at 197 and 363.
            items[i]->setPosition({kPanelSize.width / 2 + step * (float(i) - float(items.size() - 1) / 2), buttonsY});
        }
    } else {
        message = localizedFormat("MESSAGE_GACHA_FRIEND_ZERO_CONFIRMATION", price_, balance);
        MenuItem* ok = CCMenuItemSpriteWithTapSE::createLocalized("Button/OK.png", kButtonSize,
                                                                  bind(this, &FriendConfirmDialog::onNoTapped));
        ok->setTag(DialogButton::Ok);
        ok->setPosition({kPanelSize.width / 2, buttonsY});
        items.push_back(ok);
    }
    Menu* menu = Menu::createWithArray(items);
    menu->setTouchPriority(kMenuPriority);
    panel_->add(menu, {0, 0});
    messageLabel = LabelFactory::create(message, 37, box, TextAlign::Center, VerticalAlign::Center);
    // Widens the text to 532; the height of 0 lets the label be as tall as its lines, which the
    // centring below relies on.
    if (draws >= 1) messageLabel->setDimensions({kPanelSize.width * 0.95f, 0});
    // In the middle of the room above the buttons, however many lines it has.
    const float buttonsTop = kButtonsAbove + kButtonSize.height;
    // That is (160 + 430) / 2 = 295 above the panel's bottom.
    panel_->add(messageLabel, {kPanelSize.width / 2, (buttonsTop + kPanelSize.height) / 2});
}

void FriendConfirmDialog::layOut() {
    if (panel_) {
        panel_->setAnchorPoint(anchor::Center);
        panel_->setPosition(winCenter());
    }
    if (frame_) frame_->setPosition(winCenter());
}

void FriendConfirmDialog::onYesTapped(Node* sender) {
    // The dialog does not close itself; the callback's owner does. It may be gone after this call,
    // so nothing here may use a member afterwards.
    yes_(sender->getTag());
}

void FriendConfirmDialog::onCancelTapped(Node*) {
    cancel_();
}

void FriendConfirmDialog::onNoTapped(Node* sender) {
    // The OK button and the back key both end here. The back key sends a null sender, so neither
    // this method nor `onCancelTapped` may rely on one.
    onCancelTapped(sender);
}
