#include "game/collection/expansion/BookExpansionDialogLayer.h"

#include "game/app/social/GAIWrapper.h"
#include "game/data/network/SendRecvManager.h"
#include "game/data/player/UserModel.h"
#include "game/ui/buttons/ButtonMenu.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr Size kBoardSize{560, 340.8f};
constexpr Size kAnswerSize{200, 62};
constexpr int kBoardZ = 10, kTextZ = 20, kAnswerZ = 99;
constexpr float kLandscapeDrop = 50;
constexpr float kCloseDelay = 0.5f;

}  // namespace

BookExpansionDialogLayer* BookExpansionDialogLayer::create(Node*) {
    return make<BookExpansionDialogLayer>();
}

void BookExpansionDialogLayer::initialize() {
    setHeadline("HlShopExpandBookshelf.png");
    addMenuBackground();

    const auto place = [&](Node* node, int zOrder, Point offset) {
        return addPinned(node, zOrder, fromCenter(offset.x, offset.y), fromCenter(offset.x, offset.y - kLandscapeDrop));
    };
    place(SpriteUtil::createScalableSprite(FrameType::BBlack, kBoardSize), kBoardZ, {0, 0});
    const std::string question =
        localizedFormat("MESSAGE_START_EXPAND_BOOKSHELF", kPrice, kAddedSlots, userModel->getBookshelf_size());
    LabelFactory* text = LabelFactory::create(question, 37, {kBoardSize.width * 0.9f, 0});
    text->matchFontSizeForiOSFromAndroid();
    place(text, kTextZ, {0, 48});
    place(ButtonMenu::create("Button/No.png", kAnswerSize, bind(this, &BookExpansionDialogLayer::btnCancelCallback)),
          kAnswerZ, {-110, -96});
    place(ButtonMenu::create("Button/Yes.png", kAnswerSize, bind(this, &BookExpansionDialogLayer::btnDecisionCallback)),
          kAnswerZ, {110, -96});
}

void BookExpansionDialogLayer::btnDecisionCallback() {
    SendRecvManager::request(this, "shop/ex_bookshelf/", {{"user_id", userModel->getGameUserId()}},
                             bind(this, &BookExpansionDialogLayer::successBookExpansion),
                             {ResultCode::ChocoShortage, ResultCode::BookshelfAtMaximum});
}

void BookExpansionDialogLayer::successBookExpansion(int code, TransferDataModel*) {
    switch (code) {
        case ResultCode::Success: {
            // The figures are the client's own: the reply is not read for them.
            userModel->setBookshelf_size(userModel->getBookshelf_size() + kAddedSlots);
            userModel->setChoco(userModel->getChoco() - kPrice);
            showModalMessage(localizedFormat("MESSAGE_END_EXPAND_BOOKSHELF", userModel->getBookshelf_size()),
                             bind(this, &BookExpansionDialogLayer::successDialogClose));
            return;
        }
        case ResultCode::BookshelfAtMaximum: showModalMessage(CCLocalizedString("MESSAGE_MAX_BOOKSHELF")); return;
        case ResultCode::ChocoShortage: return meetShortage();
        default: return;  // The request has shown the error dialog, and the question stays.
    }
}

void BookExpansionDialogLayer::successDialogClose() {
    LayerUtill::setEnableChildLayers(this, false);
    runAction(sequence(delay(kCloseDelay), call(bind(this, &BookExpansionDialogLayer::removeDialog))));
}

void BookExpansionDialogLayer::meetShortage() {
    // TODO(ReviewDialogLayer): when UserModel::canReview(), open it at z 99999 first: its reviewed outcome closes this
    // screen 0.5 s later, its remind-later and cancel outcomes call confirmPurchaseChoco().
    // TODO(SnsConnectDialog): when !userModel->hasSnsConnected(), open it first with the text of
    // "MESSAGE_SNS_LOGIN_DETAIL" and the name "snsconnectdialog": connected closes this screen, closed calls
    // confirmPurchaseChoco().
    confirmPurchaseChoco();
}

void BookExpansionDialogLayer::confirmPurchaseChoco() {
    showModalYesNo(CCLocalizedString("MESSAGE_GACHA_BUY_CHOCO"),
                   bind(this, [this] { chocoByeYesOrNoJudgement(DialogButton::Yes); }),
                   bind(this, [this] { chocoByeYesOrNoJudgement(DialogButton::No); }));
}

void BookExpansionDialogLayer::chocoByeYesOrNoJudgement(int button) {
    if (button != DialogButton::Yes) return keyBackClicked();
    GAISupport::GAIWrapper::sendEvent("Crystal_View", "tap", "BookExpansion");
    // TODO(ShopLayer): ShopLayer* shop = ShopLayer::create(); shop->setBackKeyShoplayerSelector(bind(this,
    // &BookExpansionDialogLayer::btnDecisionCallback)); then shop->replaceLayer(this) and add it to getParent() at
    // z 5000, so that leaving the shop by the back key asks for the expansion again.
}

void BookExpansionDialogLayer::keyBackClicked() {
    if (!ignoresBackKey()) removeDialog();
}
