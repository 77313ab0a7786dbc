/*
 * Asks whether to enlarge the bookshelf for the price and, on a yes, sends the purchase to the
 * server. The reply's code decides what follows: success raises the size held in userModel, pays
 * the price and shows a message whose closing leads to the screen's removal, while a shortage is
 * passed to the base class. The shop's back key enters the same path again at btnDecisionCallback.
 */
#include "game/collection/expansion/BookExpansionDialogLayer.h"

#include "game/data/network/SendRecvManager.h"
#include "game/data/player/UserModel.h"
#include "game/shop/store/ShopLayer.h"
#include "game/ui/buttons/ButtonMenu.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr Size kAnswerSize{200, 62};
constexpr int kTextZ = 20, kAnswerZ = 99;
constexpr float kCloseDelay = 0.5f;

}  // namespace

BookExpansionDialogLayer* BookExpansionDialogLayer::create(Node*) {
    return make<BookExpansionDialogLayer>();
}

BookExpansionDialogLayer::BookExpansionDialogLayer()
    : CrystalSpendingLayer(
          {.analyticsLabel = "BookExpansion", .dialogs = {}, .shopZOrder = 5000, .boardSize = {560, 340.8f}}) {}

void BookExpansionDialogLayer::initialize() {
    setHeadline("HlShopExpandBookshelf.png");
    Node* board = addBoard();
    const Size size = board->getContentSize();
    const Point middle = size.center();
    // The price, the added places and the present size are passed in this order, which the
    // placeholders of the localized text have to follow.
    const std::string question =
        localizedFormat("MESSAGE_START_EXPAND_BOOKSHELF", kPrice, kAddedSlots, userModel->getBookshelf_size());
    LabelFactory* text = LabelFactory::create(question, 37, {size.width * 0.9f, 0});
    text->matchFontSizeForiOSFromAndroid();
    board->add(text, middle + Point(0, 48), kTextZ);
    board->add(
        ButtonMenu::create("Button/No.png", kAnswerSize, bind(this, &BookExpansionDialogLayer::btnCancelCallback)),
        middle + Point(-110, -96), kAnswerZ);
    // The two buttons are placed 220 apart and are 200 wide, which leaves 20 between them.
    board->add(
        ButtonMenu::create("Button/Yes.png", kAnswerSize, bind(this, &BookExpansionDialogLayer::btnDecisionCallback)),
        middle + Point(110, -96), kAnswerZ);
}

void BookExpansionDialogLayer::btnDecisionCallback() {
    // The two codes listed here have cases of their own in successBookExpansion.
    SendRecvManager::request(this, "shop/ex_bookshelf/", {{"user_id", userModel->getGameUserId()}},
                             bind(this, &BookExpansionDialogLayer::successBookExpansion),
                             {ResultCode::ChocoShortage, ResultCode::BookshelfAtMaximum});
}

void BookExpansionDialogLayer::successBookExpansion(int code, TransferDataModel*) {
    switch (code) {
        case ResultCode::Success:
            // The figures are the client's own: the reply is not read for them.
            userModel->setBookshelf_size(userModel->getBookshelf_size() + kAddedSlots);
            payPrice();
            // The size is read again after the addition, so a shelf of 50 is announced as 55.
            return showMessage(localizedFormat("MESSAGE_END_EXPAND_BOOKSHELF", userModel->getBookshelf_size()),
                               bind(this, &BookExpansionDialogLayer::successDialogClose));
        // The empty callback means that closing this message does not start successDialogClose, as
        // the success message does.
        case ResultCode::BookshelfAtMaximum: return showMessage(CCLocalizedString("MESSAGE_MAX_BOOKSHELF"), {});
        case ResultCode::ChocoShortage:
            return handleShortfall(bind(this, &BookExpansionDialogLayer::successDialogClose));
        default: return;  // The request has shown the error dialog, and the question stays.
    }
}

void BookExpansionDialogLayer::successDialogClose() {
    // The buttons are disabled first, so that another tap on Yes during the half second before
    // removal does not send a second request.
    LayerUtill::setEnableChildLayers(this, false);
    runAction(sequence(delay(kCloseDelay), call(bind(this, &BookExpansionDialogLayer::removeDialog))));
}

void BookExpansionDialogLayer::prepareShop(ShopLayer* shop) {
    shop->setBackKeyShoplayerSelector(bind(this, &BookExpansionDialogLayer::btnDecisionCallback));
}
