/*
 * Builds a framed dialog around one sword, with its tile, name, comment and price, and has the
 * server sell it when Yes is tapped. The tap runs onSell, then sendSell, and the answer arrives in
 * recvSell, which reports a success through the sell callback and sends every other code down the
 * same path as the close button. On both paths the callback, if one was set, runs before the
 * dialog leaves its parent.
 */
#include "game/collection/swords/SwordSellDialog.h"

#include "game/collection/grids/Tiles.h"
#include "game/data/network/SendRecvManager.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

enum Depth { kBoardZ = 0, kPartZ = 10, kMenuZ = 20 };

constexpr float kLandscapeDrop = 100;
constexpr Size kYesSize{200, 60};

}  // namespace

bool SwordSellDialog::init(SwordModel* shown) {
    // The rest of init, and sendSell later, dereference the sword without another test, so a null
    // one has to fail here.
    if (!shown) return false;
    sword = shown;
    initEmpty(kFrameSize);

    frame = contentLayer->add(Node::create(), {});
    frame->setContentSize(kFrameSize);
    frame->setAnchorPoint(anchor::Center);
    // Centred, except in landscape, where the frame stands 100 points below the middle.
    pin(frame, fromCenter(), fromCenter(0, -kLandscapeDrop));
    frame->add(SpriteUtil::createScalableSprite(FrameType::BBlack, kFrameSize), kFrameSize.center(), kBoardZ);

    frame->add(tiles::create(static_cast<const ItemModel&>(*sword)), {50, 240}, kPartZ)->setFavorite(false);

    const auto addText = [this](const std::string& text, float size, Size box, TextAlign align, Point place,
                                Point anchorPoint, VerticalAlign vertical = VerticalAlign::Center) {
        LabelFactory* label = LabelFactory::create(text, size, box, align, vertical);
        label->setAnchorPoint(anchorPoint);
        return frame->add(label, place, kPartZ);
    };
    const float width = kFrameSize.width;
    // Higher than the name, which would otherwise touch it.
    addText(CCLocalizedString("MESSAGE_SELL_CONFIRM"), 37, {width, 60}, TextAlign::Center, {width / 2, 385},
            anchor::Center);
    addText(sword->name, 37, {250, 40}, TextAlign::Left, {180, 320}, anchor::Left);
    addText(sword->comment, 27, {width * 0.6f, 108}, TextAlign::Left, {180, 280}, anchor::TopLeft, VerticalAlign::Top);
    // The price is padded to eight characters, so 1500 gets four spaces in front besides the one
    // in the format.
    addText(
        format("%s %8lu", CCLocalizedString("MESSAGE_SELL_VALUE").c_str(), static_cast<unsigned long>(sword->price)),
        27, {250, 50}, TextAlign::Center, {width / 2, 150}, anchor::Top);

    auto* yes =
        CCMenuItemSpriteWithTapSE::createLocalized("Button/Yes.png", kYesSize, bind(this, &SwordSellDialog::onSell));
    frame->add(Menu::create(yes), {0, 0}, kMenuZ)->setTouchPriority(kMenuPriority);
    yes->setPosition(width / 2, 70);

    Sprite* closeImage = Sprite::create("stateless/Map/CloseNoticeButton.png");
    const Size closeSize = closeImage ? closeImage->getContentSize() : Size();
    auto* close = CCMenuItemSpriteWithTapSE::create(closeImage, Sprite::create("stateless/Map/CloseNoticeButton.png"),
                                                    bind(this, &SwordSellDialog::onClose));
    close->setAnchorPoint(anchor::BottomLeft);
    // With its bottom left corner as the anchor, the button fits flush into the frame's top right
    // corner: a picture 60 points wide stands at x = 560 - 60 = 500.
    close->setPosition(kFrameSize.width - closeSize.width, kFrameSize.height - closeSize.height);
    frame->add(Menu::create(close), {0, 0}, kMenuZ)->setTouchPriority(kMenuPriority);
    return true;
}

void SwordSellDialog::onSell(Node*) {
    sendSell();
}

void SwordSellDialog::sendSell() {
    Node* host = getParent() ? getParent() : this;
    SendRecvManager::request(host, "arm/reduction/", {{"SEQ", std::to_string(sword->seq)}},
                             bind(this, &SwordSellDialog::recvSell));
}

void SwordSellDialog::recvSell(int code, TransferDataModel*) {
    // A failed sale ends as a cancel: the cancel callback runs, the sell callback does not, and
    // the dialog closes.
    if (code != ResultCode::Success) return onClose();
    // Keeps the dialog alive through the callback, which may remove it or drop the last other
    // reference, while removeFromParent still has to run on it.
    const Ref<SwordSellDialog> self = this;
    if (sold_) sold_(this);
    removeFromParent();
}

void SwordSellDialog::onClose(Node*) {
    const Ref<SwordSellDialog> self = this;
    if (cancelled_) cancelled_(this);
    removeFromParent();
}
