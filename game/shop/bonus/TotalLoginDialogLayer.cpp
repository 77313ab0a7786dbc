/*
 * Builds a dialog board from the day count and message held in TotalLoginModel, and hands control
 * back when OK is tapped. The constructor does the whole build, so the model must be filled before
 * the dialog is created. Everything shown hangs from one board node, so a change of orientation
 * has to move only that node.
 */
#include "game/shop/bonus/TotalLoginDialogLayer.h"

#include "game/shop/bonus/TotalLoginModel.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/buttons/ButtonMenu.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/layout/CCBManager.h"
#include "game/ui/layout/CCLocalizedSprite.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr Size kBoardSize{600, 500};
enum Depth { kBoardZ = 10, kDigitZ = 20, kLabelZ = 20, kNoteZ = 30, kLayoutZ = 99, kButtonZ = 99 };

constexpr char kDigitSheet[] = "texPack/countDown.plist";
constexpr Point kDigitPositions[] = {{-160, 100}, {-64, 100}, {32, 100}};
constexpr float kDigitWidth = 92, kDaysGap = 8;
constexpr float kMessageWidthShare = 0.7f;
constexpr Color3 kMessageColor{244, 200, 122};
constexpr float kLandscapeDrop = 50;

/// Positions from the board's middle.
Point fromMiddle(Point offset) {
    return kBoardSize.center() + offset;
}

}  // namespace

TotalLoginDialogLayer::TotalLoginDialogLayer(Node* parent) : parent_(parent) {
    if (parent) LayerUtill::setEnableMenus(parent, false);
    setLayer();
    AudioManager::getInstance()->playSE("sounds/RankUpSE");
}

// The divisions pick out the last three digits, and leading zeros stay empty while inner ones are
// kept. For 105 the frames are countDown_01, countDown_00 and countDown_05; for 7 only
// countDown_07 is filled. Zero still shows its units digit, and 1234 shows as 234.
std::array<std::string, 3> TotalLoginDialogLayer::digitFrames(int days) {
    const int hundreds = days / 100 % 10, tens = days / 10 % 10, units = days % 10;
    const auto frame = [](int digit) { return format("countDown_%02d.png", digit); };
    return {hundreds == 0 ? "" : frame(hundreds), hundreds == 0 && tens == 0 ? "" : frame(tens), frame(units)};
}

void TotalLoginDialogLayer::setLayer() {
    board_ = add(SpriteUtil::createScalableSprite(FrameType::ABlack, kBoardSize), winCenter(), kBoardZ);
    // The loaders are registered before the read, because the layout file refers to its custom
    // classes by name.
    CCBManager::getInstance()->addLoader("TotalLogin", CCBILayerLoader<CCBILayer>::loader());
    CCBManager::getInstance()->addLoader("CCLocalizedSprite", CCLocalizedSpriteLoader::loader());
    if (CCBILayer* banner = CCBManager::getInstance()->readFile("view/Startdashbonus/Startdashbonus.ccbi")) {
        banner->setAnchorPoint(anchor::Center);
        // With the flag off the anchor counts, so the banner is centred 250 above the middle, on
        // the top edge of the 500 high board.
        banner->setIgnoreAnchorPointForPosition(false);
        board_->add(banner, fromMiddle({0, 250}), kLayoutZ);
    }
    const int totalDays = TotalLoginModel::getInstance()->getTotalDays();
    setDaysNumber(totalDays);
    // The word starts a little after the units digit, whatever its length in the language.
    LabelFactory* days = board_->add(LabelFactory::create(CCLocalizedString("MESSAGE_TOTAL_LOGIN_DATE"), 64),
                                     fromMiddle({kDigitPositions[2].x + kDigitWidth / 2 + kDaysGap, 80}), kLabelZ);
    days->setAnchorPoint(anchor::Left);

    const std::string& message = TotalLoginModel::getInstance()->getGetMessage();
    hasMessage_ = !message.empty();
    if (hasMessage_) {
        LabelFactory* label = board_->add(LabelFactory::create(message, 54), fromMiddle({-45, -20}), kLabelZ);
        label->setColor(kMessageColor);
        // A long message is shrunk to fit 600 * 0.7 = 420. A label 525 wide gets the scale 0.8,
        // while a shorter one keeps its size.
        const float widest = kBoardSize.width * kMessageWidthShare;
        if (label->getContentSize().width > widest) label->setScale(widest / label->getContentSize().width);
        board_->add(LabelFactory::create(CCLocalizedString("WORD_GET"), 27), fromMiddle({220, -20}), kNoteZ);
        board_->add(LabelFactory::create(CCLocalizedString("MESSAGE_TOTAL_LOGIN_GET_PRESENT"), 27),
                    fromMiddle({0, -80}), kNoteZ);
    }
    board_->add(
        ButtonMenu::create("stateless/Button/OK.png", {250, 80}, bind(this, &TotalLoginDialogLayer::btnOkCallback)),
        fromMiddle({0, -170}), kButtonZ);
}

void TotalLoginDialogLayer::setDaysNumber(int days) {
    // The sheet has to be in the cache first, since the sprites below are made from frame names
    // alone.
    spriteFrameCache().addSpriteFramesWithFile(kDigitSheet);
    const std::array<std::string, 3> frames = digitFrames(days);
    for (size_t place = 0; place < frames.size(); ++place) {
        if (frames[place].empty()) continue;
        board_->add(Sprite::createWithSpriteFrameName(frames[place]), fromMiddle(kDigitPositions[place]), kDigitZ);
    }
}

void TotalLoginDialogLayer::layOut() {
    if (board_) board_->setPosition(winCenter() + Point(0, isWindowLandscape() ? -kLandscapeDrop : 0));
}

void TotalLoginDialogLayer::btnOkCallback() {
    // The callback may drop the last other reference to this dialog, so this one keeps it valid
    // until removeFromParent. The menus are enabled before the callback runs, so whatever state
    // the callback gives them stays.
    const Ref<TotalLoginDialogLayer> alive = this;
    if (parent_) LayerUtill::setEnableMenus(parent_.get(), true);
    ok_();
    removeFromParent();
}
