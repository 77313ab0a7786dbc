/*
 * Lays out a message over a cancel and a buy button, and hands the caller's callbacks to them.
 * Neither button closes the dialog here; that is left to the callbacks. The message has a position
 * of its own at first, which initPosition restores after each layout until orientationAnimation
 * sets turned_ for good.
 */
#include "game/shop/spending/CrystalBuyDialog.h"

#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr Size kDialogSize{600, 400};
constexpr Size kBoardSize{560, 430};
constexpr Size kAnswerSize{200, 62};
// The buttons' centres are 236 apart, which leaves a gap of 36 between two buttons 200 wide.
constexpr float kButtonOffset = 118;
constexpr float kMessageAboveCentre = 20;

}  // namespace

bool CrystalBuyDialog::init(const MenuCallback& buy, const MenuCallback& cancel) {
    initEmpty(kDialogSize);
    // Kept for the back key, which has no menu item to call it through.
    cancel_ = cancel;
    board = add(SpriteUtil::createScalableSprite(FrameType::BBlack, kBoardSize), winCenter(), kBoardZ);
    messageLabel = contentLayer->add(LabelFactory::create(CCLocalizedString("MESSAGE_ERROR_SHORTFALL_CRYSTAL"), 37,
                                                          {kBoardSize.width * 0.95f, kBoardSize.height * 0.9f},
                                                          TextAlign::Center, VerticalAlign::Center),
                                     winCenter() + Point(0, kMessageAboveCentre));

    auto* buyButton = CCMenuItemSpriteWithTapSE::createLocalized("Button/Buy.png", kAnswerSize, buy);
    auto* cancelButton = CCMenuItemSpriteWithTapSE::createLocalized("Button/Cancel.png", kAnswerSize, cancel);
    buyButton->setPosition(kButtonOffset, 0);
    buyButton->setTag(DialogButton::Second);
    cancelButton->setPosition(-kButtonOffset, 0);
    cancelButton->setTag(DialogButton::First);
    buttonMenu = addMenu({buyButton, cancelButton});
    actionShowing(board, kBoardSize);
    return true;
}

void CrystalBuyDialog::initPosition() {
    // The base has to go first: the message's own position replaces the one just set by the common
    // layout.
    DialogLayer::initPosition();
    if (!turned_ && messageLabel) messageLabel->setPosition(winCenter() + Point(0, kMessageAboveCentre));
}

void CrystalBuyDialog::orientationAnimation() {
    // Set before the layout runs, or this first turn would still put the message at its raised
    // position.
    turned_ = true;
    initPosition();
}

void CrystalBuyDialog::onBackKeyClicked() {
    cancel_(nullptr);
}
