/*
 * Asks whether to send a friend request to the battle's helper, sends it, and shows what came of
 * it. The nodes are built once without places, and a separate step places them for the current
 * orientation, at the start and after each turn. A reply hides this dialog and puts another one
 * beside it under the same parent. A confirmed success or a refusal by the player ends in the
 * caller's callback, while a failure brings this dialog back for another try.
 */
#include "game/battle/flow/result/BattleResultFriendDialogLayer.h"

#include "game/battle/flow/end/BattleResultModel.h"
#include "game/collection/grids/ThumbImageLayer.h"
#include "game/data/files/ImageStore.h"
#include "game/data/network/ErrorDialogLayer.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/shop/spending/FriendsExpansionDialogLayer.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

/// At its own size, and taller by the scale of the orientation.
constexpr char kBoard[] = "stateless/Base/BlackWindow.png";
constexpr Size kFrameSize{560, 150};
/// The rule under the helper's name, from the leader to the frame's right edge.
constexpr Size kBarSize{430, 34};
// 130 and the rule's width of 430 add up to 560, the width of the frame.
constexpr float kBarX = 130;
constexpr Size kAnswerSize{200, 62};
constexpr int kFrontBoardZ = 10, kInnerZ = 20, kTextZ = 30;
constexpr int kAnswerZ = 99999;
constexpr int kExtraFriendsStep = 5;

/// Places relative to the window's middle, by orientation.
struct Places {
    Point board, title, frame, explanation, yes, no;
    float boardScaleY;
};
constexpr Places kPortrait{{0, 0}, {0, 255}, {0, 150}, {0, -10}, {133, -200}, {-133, -200}, 1.5f};
// The whole landscape set sits 10 to the left of the middle, buttons included: 123 and -143 are
// 133 and -133 moved by -10.
constexpr Places kLandscape{{-10, -40}, {-10, 185}, {-10, 90}, {-10, -60}, {123, -220}, {-143, -220}, 1.3f};

}  // namespace

bool BattleResultFriendDialogLayer::init(Size size, Callback<void(Node*)> done, BattleResultModel* model) {
    initEmpty(size);
    done_ = std::move(done);
    model_ = model;
    // Builds every node that layOut then places, so the two cannot change order.
    setLayer();
    layOut();
    return true;
}

void BattleResultFriendDialogLayer::setLayer() {
    board = contentLayer->add(Sprite::create(kBoard), winCenter(), kFrontBoardZ);
    inner_ = contentLayer->add(Layer::create(), {0, 0}, kInnerZ, kInnerTag);
    title_ = inner_->add(LabelFactory::create(CCLocalizedString("MESSAGE_RESULT_FRIEND_TITLE"), 34, {400, 50},
                                              TextAlign::Center, VerticalAlign::Center),
                         {});

    const BattleHelperModel* helper = model_->helperModel;
    // A helper with the id 0 counts as unknown. It still lends its picture and border colour, but
    // the level is hidden, the name reads "no name" and the rank is 0.
    const bool known = helper && helper->getHelperId() != 0;
    helperFrame_ = inner_->add(SpriteUtil::createScalableSprite(FrameType::ABlack, kFrameSize), {}, kInnerZ);
    const float f = kFrameSize.height;
    Node* bar = helperFrame_->add(SpriteUtil::createScalableSprite(FrameType::ABorder, kBarSize), {kBarX, f / 2});
    bar->setAnchorPoint(anchor::Left);

    ThumbImageLayer* thumbnail = ThumbImageLayer::create();
    if (helper) {
        thumbnail->setForegroundImage(ImageStore::getThumbGirlImage(helper->getGrimoireId()));
        thumbnail->setBorderImage(helper->getGrimoireColor());
    }
    thumbnail->setFooterLabelHidden(!known);
    if (known) {
        // The level is replaced by a MAX mark in its own colour once it equals the highest level.
        const bool atMost = helper->getCurrentLv() == helper->getMaxLv();
        thumbnail->setFooterLabelText(atMost ? std::string("Lv.MAX") : format("Lv.%d", helper->getCurrentLv()),
                                      atMost ? ThumbImageLayer::getMaxLevelColor() : color::White);
    }
    thumbnail->setEnabled(false);
    // The leader answers a tap with the tap sound, and with nothing else.
    auto* leader = CCMenuItemSpriteWithTapSE::create(thumbnail, nullptr, MenuCallback{});
    leader->setAnchorPoint(anchor::Left);
    Menu* leaderMenu = helperFrame_->add(Menu::create(leader), {30, f / 2}, kTextZ);
    // A lower number is served first, so the menu gets a touch before the dialog does. With the
    // dialog at -10 the menu stands at -11. The menus of Yes and No follow the same rule.
    leaderMenu->setTouchPriority(getTouchPriority() - 1);

    const std::string name = known ? helper->getHelperName() : "no name";
    // In the frame of 150 the name is centred at 94.5, above the rule at 75, and the rank at 28.5,
    // below it.
    helperFrame_
        ->add(LabelFactory::create(name, 46, {400, 70}, TextAlign::Left, VerticalAlign::Center), {160, f * 0.63f},
              kTextZ)
        ->setAnchorPoint(anchor::Left);
    helperFrame_
        ->add(LabelFactory::create(localizedFormat("WORD_PLAYER_RANK", known ? helper->getRank() : 0), 36, {400, 70},
                                   TextAlign::Left, VerticalAlign::Center),
              {160, f * 0.19f}, kTextZ)
        ->setAnchorPoint(anchor::Left);

    explanation_ = inner_->add(LabelFactory::create(CCLocalizedString("MESSAGE_FRIEND_MERIT"), 27, {550, 400},
                                                    TextAlign::Center, VerticalAlign::Center),
                               {});

    auto* yes = CCMenuItemSpriteWithTapSE::createLocalized("Button/Yes.png", kAnswerSize,
                                                           bind(this, &BattleResultFriendDialogLayer::yesButtonTapped));
    auto* no = CCMenuItemSpriteWithTapSE::createLocalized("Button/No.png", kAnswerSize,
                                                          bind(this, &BattleResultFriendDialogLayer::noButtonTapped));
    no->setTag(kNoItemTag);
    // Each button has a menu to itself, so layOut can place the two by moving the menus and leave
    // the items at their origins.
    yesMenu_ = inner_->add(Menu::create(yes), {}, kInnerZ);
    noMenu_ = inner_->add(Menu::create(no), {}, kInnerZ, kNoMenuTag);
    for (Menu* menu : {yesMenu_, noMenu_}) menu->setTouchPriority(getTouchPriority() - 1);
}

void BattleResultFriendDialogLayer::layOut() {
    // A turn of the window can call this too, and before the nodes are built there is nothing to
    // place.
    if (!board) return;
    const Places& places = byOrientation(kPortrait, kLandscape);
    const Point centre = winCenter();
    board->setPosition(centre + places.board);
    board->setScaleY(places.boardScaleY);
    title_->setPosition(centre + places.title);
    helperFrame_->setPosition(centre + places.frame);
    explanation_->setPosition(centre + places.explanation);
    yesMenu_->setPosition(centre + places.yes);
    noMenu_->setPosition(centre + places.no);
}

void BattleResultFriendDialogLayer::yesButtonTapped() {
    // The loading layer and the disabled children come before the request, so that an impatient
    // tap cannot send a second one.
    LoadingLayer::showLoadingLayer();
    DialogLayer::setEnableChildLayers(this, false);
    // Without a helper the request carries the id 0.
    const int friendId = model_->helperModel ? model_->helperModel->getHelperId() : 0;
    NetworkManager::send(
        "friend/send_app/",
        {{"user_id", UserModel::getInstance()->getGameUserId()}, {"friend_id", std::to_string(friendId)}},
        bind(this, &BattleResultFriendDialogLayer::successDemandFriend),
        bind(this, &BattleResultFriendDialogLayer::failDemandFriend));
}

// Declining sends nothing. The callback is expected to remove the dialog, so nothing follows it.
void BattleResultFriendDialogLayer::noButtonTapped() {
    if (done_) done_(this);
}

void BattleResultFriendDialogLayer::successDemandFriend(TransferDataModel* reply) {
    LoadingLayer::hideLoadingLayer();
    // Hidden for every kind of reply. The paths that let the player try again have to show it
    // later.
    setVisible(false);
    const int code = reply->getHeader();
    if (code == ResultCode::Success) {
        return showAnswer(
            DialogLayer::createOneButtonDialog(kStandardSize, CCLocalizedString("MESSAGE_END_APP_FRIEND"),
                                               bind(this, &BattleResultFriendDialogLayer::friendApplicated)),
            kAnswerTag);
    }
    if (code == ResultCode::OwnFriendLimit) {
        // The expansion dialog hands control back to this one when it closes, so the children must
        // take taps again by then. This path bypasses showAnswer, which would disable them.
        DialogLayer::setEnableChildLayers(this, true);
        const std::string text = CCLocalizedString("MESSAGE_OVERLIMIT_FRIEND") + "\n\n" +
                                 localizedFormat("MESSAGE_START_EXPAND_FRIENDS", kExtraFriendsStep,
                                                 UserModel::getInstance()->getMax_friend());
        FriendsExpansionDialogLayer* expansion = FriendsExpansionDialogLayer::create();
        expansion->setMessage(text);
        // Closing it brings this dialog back, to try again or to decline.
        expansion->replaceLayer(this);
        if (getParent()) getParent()->addChild(expansion, kAnswerZ);
        return;
    }
    // The helper's own list is full. The answer goes under the error tag, so its button returns to
    // this dialog rather than ending it.
    if (code == ResultCode::OtherFriendLimit) {
        return showAnswer(
            DialogLayer::createOneButtonDialog(kStandardSize, CCLocalizedString("MESSAGE_OVERLIMIT_DETECTION"),
                                               bind(this, &BattleResultFriendDialogLayer::errorDialogTapped)),
            kErrorTag);
    }
    // Any other code gets the general error dialog and the same way back.
    showAnswer(
        ErrorDialogLayer::createOneButtonDialog(code, bind(this, &BattleResultFriendDialogLayer::errorDialogTapped)),
        kErrorTag);
}

void BattleResultFriendDialogLayer::failDemandFriend() {
    LoadingLayer::hideLoadingLayer();
    setVisible(false);
    // No reply arrived, so there is no code to show, and the one for a lost connection stands in
    // for it.
    showAnswer(ErrorDialogLayer::createOneButtonDialog(ResultCode::Disconnected,
                                                       bind(this, &BattleResultFriendDialogLayer::errorDialogTapped)),
               kErrorTag);
}

void BattleResultFriendDialogLayer::showAnswer(DialogLayer* answer, int tag) {
    DialogLayer::setEnableChildLayers(this, false);
    // The answer becomes a sibling, not a child, because this dialog is hidden at that point and
    // would hide its children too. Without a parent no answer is shown.
    if (getParent()) getParent()->addChild(answer, kAnswerZ, tag);
}

void BattleResultFriendDialogLayer::friendApplicated() {
    DialogLayer::setEnableChildLayers(this, true);
    // The answer is found by its tag, so the tag given in successDemandFriend and the one here
    // must agree.
    if (getParent()) getParent()->removeChildByTag(kAnswerTag);
    // Comes last, because the caller may remove this dialog inside the callback.
    if (done_) done_(this);
}

// Undoes what the failed request did: the children take taps, the error goes, and the dialog shows
// again. The callback is not run, as the question is still open.
void BattleResultFriendDialogLayer::errorDialogTapped() {
    DialogLayer::setEnableChildLayers(this, true);
    if (getParent()) getParent()->removeChildByTag(kErrorTag);
    setVisible(true);
}

void BattleResultFriendDialogLayer::onBackKeyClicked() {
    // The dialog stays on the stack until the result screen removes it.
    UserModel::getInstance()->pushDialog(this);
    // Back means No, but not while the dialog is hidden behind an answer or its No menu is
    // disabled.
    if (isVisible() && noMenu_->isEnabled()) noButtonTapped();
}
