/*
 * Asks the server for the gacha offer as soon as the prompt is initialised, and builds the visible
 * panel only when the reply holds a usable daily entry. The draw values kept from that entry go to
 * the gacha logic when the player taps Yes. No, the back key, an unusable reply and the end of the
 * draw all meet in `onNoTapped`, which runs the close callback once.
 */
#include "game/shop/gacha/DailyDialogLayer.h"

#include "game/data/network/SendRecvManager.h"
#include "game/data/player/UserModel.h"
#include "game/shop/gacha/GachaSystemLogic.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

enum Depth { kFrameZ = 11, kPanelZ = 20 };
constexpr float kMessageInset = 38, kMessageHeight = 300, kMessageBelowTop = 50, kPictureBelowTop = 80 + 30 + 20;
constexpr float kButtonsAbove = 100;

}  // namespace

DailyDialogLayer::DailyDialogLayer() : logic_(GachaSystemLogic::create()) {}

DailyDialogLayer::~DailyDialogLayer() = default;

bool DailyDialogLayer::init(Closed closed) {
    // Hidden and without touches until the offer shows a daily gacha.
    initWithColor({0, 0, 0, 0});
    // Stored before the request goes out, because a reply without a daily gacha closes the prompt
    // through it.
    closed_ = std::move(closed);
    sendGachaLayout();
    return true;
}

void DailyDialogLayer::sendGachaLayout() {
    const SendRecvManager::ResultCallback answered = bind(this, &DailyDialogLayer::recvGachaLayout);
    SendRecvManager::request(this, "gacha/get_gacha_info/", {}, answered.retained());
}

void DailyDialogLayer::recvGachaLayout(int code, TransferDataModel* reply) {
    if (code != ResultCode::Success || !isCheckDaily(reply)) return onNoTapped(nullptr);
    makeLayer();
}

bool DailyDialogLayer::isCheckDaily(const TransferDataModel* reply) {
    // The first daily entry whose first button has a `config_id` wins. Another type, or a button
    // without that id, only moves the search on, but an entry without `tab` or `gacha_type` ends
    // it as not found.
    for (const Value& entry : reply->getValue("lists").asArray()) {
        if (!entry.has("tab")) return false;
        if (GachaWords::tab(entry["tab"].asString()) == GachaType::Grimoires) tab_ = GachaType::Grimoires;
        if (!entry.has("gacha_type")) return false;
        if (!GachaWords::is(entry["gacha_type"].asString(), "daily")) continue;
        const Value& button = entry["menu_list"][0];
        if (!button.has("config_id")) continue;
        // Checked together before anything is stored, so an incomplete button never leaves half a
        // draw in the members.
        if (!button.has("config_sub_id") || !button.has("draw_cost") || !button.has("draw_count")) return false;
        configId_ = button["config_id"].asString();
        configSubId_ = button["config_sub_id"].asInt();
        drawCost_ = button["draw_cost"].asInt();
        drawCount_ = button["draw_count"].asInt();
        return true;
    }
    return false;
}

void DailyDialogLayer::makeLayer() {
    initEmpty(kPanelSize);
    panel_ = Layer::create();
    panel_->setContentSize(kPanelSize);
    // Makes the centre anchor set in `layOut` count; a layer otherwise takes its position as its
    // lower left corner.
    panel_->setIgnoreAnchorPointForPosition(false);
    contentLayer->addChild(panel_, kPanelZ);
    // The frame is a sibling of the panel at a lower depth, so it is drawn behind it and `layOut`
    // has to place both.
    if (Scale9Sprite* frame = SpriteUtil::createScalableSprite(FrameType::BBlack)) {
        frame->setContentSize(kPanelSize);
        frame_ = frame;
        contentLayer->addChild(frame_, kFrameZ);
    }
    messageLabel = LabelFactory::create(CCLocalizedString("MESSAGE_GACHA_LUNCH_TIME1"), 37,
                                        {kPanelSize.width - kMessageInset, kMessageHeight});
    messageLabel->setAnchorPoint(anchor::Center);
    panel_->add(messageLabel, {kPanelSize.width / 2,
                               kPanelSize.height - kMessageBelowTop - messageLabel->getContentSize().height / 2});
    if ((picture_ = Sprite::create(getLocaleImagePath("Gacha/LunchtimeGacha.png")))) {
        panel_->add(picture_, {kPanelSize.width / 2,
                               kPanelSize.height - kPictureBelowTop - picture_->getContentSize().height / 2});
    }
    MenuItem* no = CCMenuItemSpriteWithTapSE::createLocalized("Button/No.png", kButtonSize,
                                                              bind(this, &DailyDialogLayer::onNoTapped));
    MenuItem* yes = CCMenuItemSpriteWithTapSE::createLocalized("Button/Yes.png", kButtonSize,
                                                               bind(this, &DailyDialogLayer::onYesTapped));
    no->setTag(DialogButton::No);
    yes->setTag(DialogButton::Yes);
    // The buttons' centres are at 140 and 420 of the 560 wide panel.
    no->setPosition({kPanelSize.width / 4, kButtonsAbove});
    yes->setPosition({kPanelSize.width * 3 / 4, kButtonsAbove});
    for (MenuItem* item : {no, yes}) {
        Menu* menu = Menu::create(item);
        menu->setTouchPriority(kMenuPriority);
        panel_->add(menu, {0, 0});
    }
    setAnimationImage();
    initPosition();
}

void DailyDialogLayer::setAnimationImage() {
    if (!picture_) return;
    // Grows from nothing to full size in 0.4 seconds, running slightly past it before settling.
    picture_->setScale(0);
    picture_->runAction(easeBackOut(scaleTo(0.4f, 1)));
}

void DailyDialogLayer::layOut() {
    // An orientation pass can come before the reply has built the panel, hence the null checks.
    if (panel_) {
        panel_->setAnchorPoint(anchor::Center);
        panel_->setPosition(winCenter());
    }
    if (frame_) frame_->setPosition(winCenter());
}

void DailyDialogLayer::onYesTapped(Node*) {
    // Hidden and not closed, because `drawFinished` is bound to this prompt and still has to run
    // the close callback. With touches off, a second tap cannot start another draw.
    setVisible(false);
    setTouchEnabled(false);
    // The back key belongs to the reveal and the detail screen now.
    UserModel::getInstance()->eraseDialogStack(this);
    const Callback<> finished = bind(this, &DailyDialogLayer::drawFinished);
    logic_->sendGachaInfo(getParent(), tab_, GachaGrade::Daily, GachaUseItem::Free, drawCost_, drawCount_, configId_,
                          configSubId_, finished);
}

void DailyDialogLayer::onNoTapped(Node*) {
    // The draw's several endings may all report; the prompt closes once.
    if (std::exchange(isClosed_, true)) return;
    // The callback removes the prompt, which may drop the last other reference; this one keeps the
    // prompt and `closed_` alive until the call returns.
    const Ref<DailyDialogLayer> self = this;
    closed_(this);
}

void DailyDialogLayer::onBackKeyClicked() {
    // A hidden prompt is off the stack and is not asked; one that is not yet shown answers No.
    onNoTapped(nullptr);
}
