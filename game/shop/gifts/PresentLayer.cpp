/*
 * Fetches the gift list, shows it as scrolling rows and sends requests to receive one gift or all
 * of them. A tap sets isBusy_ and stores the row's index, or -1 for all, in receiving_; the reply
 * handlers work from that index, so no second request may start in between. A granted receipt is
 * first applied to the player's data and the local table, then the rows are removed, the layout is
 * renewed and a message is shown. A refused or failed one goes through endReceive, which makes the
 * row usable again.
 */
#include "game/shop/gifts/PresentLayer.h"

#include <algorithm>

#include "engine/core/Saturating.h"
#include "game/app/ErrorReportWrapper.h"
#include "game/app/social/GAIWrapper.h"
#include "game/app/social/GPlusWrapper.h"
#include "game/collection/records/GrimoireModel.h"
#include "game/data/database/DaoHolderGrimoires.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/ui/buttons/ButtonMenu.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr int kReceiveAllTag = 200, kScrollViewTag = 102;
// The button for receiving all lies above the list, and both lie below the messages at 9999.
constexpr int kReceiveAllZ = 999, kScrollViewZ = 100;
constexpr modal::Options kMessagePlace{.zOrder = 9999};
constexpr Size kReceiveAllSize{160, 60};
constexpr Size kReceiveSize{145, 45};
constexpr Size kChoiceSize{600, 500};

/// The room that the header takes above the list and the tab menu below it.
struct Margins {
    float top;
    float bottom;
};
constexpr Margins kPortraitMargins{220, 110};
constexpr Margins kLandscapeMargins{145, 10};

}  // namespace

// The list is requested only once the layer has been made, since the reply handlers are bound to
// it.
PresentLayer* PresentLayer::create(Node* parent) {
    GAISupport::GAIWrapper::sendView("Shop/Present");
    PresentLayer* layer = make<PresentLayer>(parent);
    if (layer) layer->listUpPresent();
    return layer;
}

void PresentLayer::initialize() {
    setHeadline("HlShopReceivePresent.png");
    addMenuBackground();
    // The position is a placeholder; layOut sets the real one.
    receiveAllMenu_ = add(ButtonMenu::create("Button/ReceiveLump.png", kReceiveAllSize,
                                             bind(this, &PresentLayer::receiveLumpButton_Tapped)),
                          {0, 0}, kReceiveAllZ, kReceiveAllTag);
    grimoires_ = DaoHolderGrimoires::create();
}

// Runs on a change of orientation, after the list is built and after gifts are removed. The button
// for receiving all must exist by then, but the list may still be missing, in which case only the
// button is placed.
void PresentLayer::layOut() {
    const bool landscape = isWindowLandscape();
    // Half the button's size is added to the corner point. From the sort button's position this
    // comes to (100, 50) in portrait and (80, 50) in landscape.
    receiveAllMenu_->setPosition(getSortButtonBestPotisionToWorld() + (landscape ? Point(0, 20) : Point(20, 20)) +
                                 Point(kReceiveAllSize.width / 2, kReceiveAllSize.height / 2));
    if (!scrollView_) return;
    const Margins margins = byOrientation(kPortraitMargins, kLandscapeMargins);
    // A window 960 high in portrait leaves 960 - 220 - 110 = 630 for the list.
    const Size view{winSize().width, winSize().height - margins.top - margins.bottom};
    // The rows stay where they were from the top.
    const float shown = scrollView_->getViewSize().height - scrollView_->getContentOffset().y;
    scrollView_->setViewSize(view);
    scrollView_->setPosition(0, margins.bottom);
    // The rows were centred for the window width at the time they were made, so a turn of the
    // device has to centre them again.
    for (const Ref<Node>& cell : contents_->getChildren()) cell->setPositionX(winCenter().x);
    contents_->setContentSize({view.width, contents_->getHeight()});
    scrollView_->setContentOffset(scrollView_->clampOffset({0, view.height - shown}));
}

// ---- The list

void PresentLayer::listUpPresent() {
    NetworkManager::sendBehindOverlay("shop/present_list/", {}, bind(this, &PresentLayer::successGetPresentList),
                                      bind(this, &PresentLayer::failGetPresentList));
}

// Having no gifts can arrive as NothingFound or as a success with an empty list, and both end in
// the same message. NothingFound is tested first, as it would otherwise be shown as an error.
void PresentLayer::successGetPresentList(TransferDataModel* reply) {
    const int code = reply->getHeader();
    if (code == ResultCode::NothingFound || (reply->succeeded() && reply->getValues().empty())) return showNoPresent();
    if (!reply->succeeded())
        return void(showModalError(code, bind(this, &PresentLayer::backButton_Tapped), kMessagePlace));
    setPresentScroll(reply->getValues());
}

void PresentLayer::failGetPresentList() {
    showModalMessage(CCLocalizedString("MESSAGE_NET_DISCONNECT"), bind(this, &PresentLayer::backButton_Tapped),
                     kMessagePlace);
}

void PresentLayer::showNoPresent() {
    showModalMessage(CCLocalizedString("MESSAGE_NO_PRESENT"), bind(this, &PresentLayer::backButton_Tapped),
                     kMessagePlace);
}

// Builds the list once the gifts have arrived. Until then contents_ and scrollView_ are null,
// which the tap handlers and layOut check for.
void PresentLayer::setPresentScroll(const Array& entries) {
    RefVector<PresentModel> gifts;
    for (const Value& entry : entries) gifts.push_back(PresentModel::createWithDictionary(entry));
    contents_ = PresentContentsLayer::create();
    // The width is set beforehand because showing the rows changes only the height and keeps the
    // width it finds.
    contents_->setContentSize({winSize().width, 0});
    contents_->setPresentList(std::move(gifts));
    // Must be set before the rows are shown, as each row is filled through it while it is made.
    contents_->setDelegate(bind(this, &PresentLayer::setCellContents));
    contents_->showPresentListWithSingleButtonName(bind(this, &PresentLayer::receiveButton_Tapped),
                                                   "Button/Receive.png", kReceiveSize);
    scrollView_ = add(ScrollView::create(winSize(), contents_), {0, 0}, kScrollViewZ, kScrollViewTag);
    scrollView_->setDirection(ScrollDirection::Vertical);
    scrollView_->setContentOffset({0, -contents_->getHeight()});
    layOut();
    // Puts the first gift at the top edge, and needs the view height that layOut has just set.
    // Five gifts are 1000 high, so a view of 630 gets the offset -370.
    scrollView_->setContentOffset({0, scrollView_->getViewSize().height - contents_->getHeight()});
}

void PresentLayer::setCellContents(PresentCellLayer* cell, PresentModel* gift) {
    cell->setNote(gift->getNote());
}

// ---- Receiving

void PresentLayer::receiveButton_Tapped(MenuItem* button) {
    if (isBusy_ || !contents_) return;
    const int index = button->getTag();
    PresentCellLayer* cell = contents_->cellAt(index);
    if (!cell) return;
    isBusy_ = true;
    receiving_ = index;
    // The row stays disabled until endReceive enables it again or a granted receipt deletes it.
    cell->setEnabledChild(PresentCellLayer::Button, false);
    executeReceive(std::to_string(cell->getPresentModel()->getPresentId()));
}

void PresentLayer::receiveLumpButton_Tapped() {
    if (isBusy_ || !contents_ || contents_->getPresentList().empty()) return;
    isBusy_ = true;
    // No single row is being received, so endReceive will have none to enable.
    receiving_ = -1;
    executeReceiveLump();
}

void PresentLayer::executeReceive(const std::string& id) {
    NetworkManager::sendBehindOverlay("shop/receive_presents/", {{"receives", id}},
                                      bind(this, &PresentLayer::successReceive),
                                      bind(this, &PresentLayer::failReceive));
}

// Sends to the same address as a single receipt, with the ids joined by commas: gifts 3, 7 and 9
// give "3,7,9".
void PresentLayer::executeReceiveLump() {
    std::string ids;
    for (const Ref<PresentModel>& gift : contents_->getPresentList()) {
        ids += (ids.empty() ? "" : ",") + std::to_string(gift->getPresentId());
    }
    NetworkManager::sendBehindOverlay("shop/receive_presents/", {{"receives", ids}},
                                      bind(this, &PresentLayer::successReceiveLump),
                                      bind(this, &PresentLayer::failReceive));
}

// The index in receiving_ is still right when the reply comes, because isBusy_ has kept other
// receipts from deleting rows.
void PresentLayer::successReceive(TransferDataModel* reply) {
    if (showRefusal(reply)) return;
    const PresentModel* gift = contents_->getPresentList()[receiving_].get();
    const bool stored = applyReceipt(reply, gift);
    // The gift is a plain pointer into the list, so the message has to be made before the row and
    // its gift are deleted.
    const std::string message = createReceivedMessage(gift);
    contents_->deleteCellAtIndex(receiving_);
    afterRemoving(message, stored);
}

void PresentLayer::successReceiveLump(TransferDataModel* reply) {
    if (showRefusal(reply)) return;
    const bool stored = applyReceipt(reply, nullptr);
    // Counted before deleteAllCell empties the list; the message names this number.
    const int received = static_cast<int>(contents_->getPresentList().size());
    contents_->deleteAllCell();
    afterRemoving(localizedFormat("MESSAGE_PRESENT_RECEIVE_LUMP", received), stored);
}

// Each refusal ends the pending receipt before its dialog is shown. The full bookshelf does so
// inside showBoxFull, the other cases here. Callers must return on true and leave the list as it
// is.
bool PresentLayer::showRefusal(const TransferDataModel* reply) {
    switch (reply->getHeader()) {
        case ResultCode::Success: return false;
        case ResultCode::BookshelfFull: showBoxFull(); break;
        case ResultCode::NothingFound:
            endReceive();
            showModalMessage(CCLocalizedString("MESSAGE_NET_DISCONNECT"),
                             bind(this, &PresentLayer::receiveDialogTapped), kMessagePlace);
            break;
        default:
            endReceive();
            showModalError(reply->getHeader(), bind(this, &PresentLayer::receiveDialogTapped), kMessagePlace);
    }
    return true;
}

// Serves both kinds of request: with receiving_ at -1, endReceive just clears the busy flag.
void PresentLayer::failReceive() {
    endReceive();
    showModalError(ResultCode::Disconnected, bind(this, &PresentLayer::receiveDialogTapped), kMessagePlace);
}

// Currencies are added even when storing a grimoire has failed, so a false result concerns the
// local table alone. A receipt without grimoires leaves the result true.
bool PresentLayer::applyReceipt(const TransferDataModel* reply, const PresentModel* gift) {
    // Without a gift this is true for every type, which is how receiving all takes in the whole
    // receipt.
    const auto brings = [gift](PresentModel::Type type) { return !gift || gift->getType() == type; };
    bool stored = true;
    if (brings(PresentModel::Grimoire)) {
        unlockAchievements(reply->getValue("achieves"));
        stored = insertGrimoireListToLocalDB(*grimoires_, reply->getValue("get_gears"));
        if (!stored) {
            ErrorReportWrapper::create()->sendErrorToServer("PresentLayer::insertGrimoireListToLocalDB", -1,
                                                            "received grimoires not stored: %s",
                                                            grimoires_->getLastErrMsg());
        }
    }
    UserModel* user = UserModel::getInstance();
    const int crystals = reply->getValue("choco").asInt(), mana = reply->getValue("mana").asInt(),
              points = reply->getValue("gacha").asInt();
    if (brings(PresentModel::Chocolate) && crystals) user->setChoco(saturatingAdd(user->getChoco(), crystals));
    if (brings(PresentModel::Mana) && mana) user->setMana(saturatingAdd(user->getMana(), mana));
    // Gacha tickets are friend points.
    if (brings(PresentModel::Gacha) && points) user->setFriend_point(saturatingAdd(user->getFriend_point(), points));
    return stored;
}

void PresentLayer::unlockAchievements(const Value& achievements) const {
    for (const Value& achievement : achievements.asArray()) {
        GPlusSupport::GPlusWrapper::sharedInstance()->unlockAchievement(achievement.asString());
    }
}

bool PresentLayer::insertGrimoireListToLocalDB(DaoHolderGrimoires& table, const Value& grimoires) {
    // The first that cannot be written stops the list; those before it are kept.
    return std::ranges::all_of(grimoires.asArray(),
                               [&](const Value& grimoire) { return insertGrimoireToLocalDB(table, grimoire); });
}

// An entry that gives no model fails before the table is touched.
bool PresentLayer::insertGrimoireToLocalDB(DaoHolderGrimoires& table, const Value& grimoire) {
    const Ref<GrimoireModel> model = GrimoireModel::createWidthData(grimoire.asDictionary());
    if (!model) return false;
    const Ref<DtoHolderGrimoires> row = DtoHolderGrimoires::create();
    row->convDto(model.get());
    // The owner and the coefficient are set after convDto, so its conversion cannot overwrite
    // them. The coefficient is read from the raw entry, not from the model.
    row->user_id = UserModel::getInstance()->getUid();
    row->coefficient = grimoire["coefficient"].asFloat();
    // A failed insert leaves its own transaction rolled back.
    return table.transaction([&] { return table.insertNewHolderGrimoire(row.get()); });
}

// The amounts come from the gift as it was listed, not from the receipt. An unknown type leaves
// the switch and gets the general message.
std::string PresentLayer::createReceivedMessage(const PresentModel* gift) const {
    switch (gift->getType()) {
        case PresentModel::Grimoire: return CCLocalizedString("MESSAGE_PRESENT_GET_GRIMOIRE");
        case PresentModel::Chocolate: return localizedFormat("MESSAGE_PRESENT_GET_CHOCOLATE", gift->getCount());
        case PresentModel::Mana: return localizedFormat("MESSAGE_PRESENT_GET_MANA", gift->getCount());
        case PresentModel::Gacha: return localizedFormat("MESSAGE_PRESENT_GET_PAIR_GACHA_TICKET", gift->getCount());
        case PresentModel::Unknown: break;
    }
    return CCLocalizedString("MESSAGE_PRESENT_GET_OTHER");
}

// Expects the received gifts to be gone from the contents already, because the number left, the
// height and the scroll position are all taken from there.
void PresentLayer::afterRemoving(const std::string& message, bool stored) {
    const int left = static_cast<int>(contents_->getPresentList().size());
    userModel->setPresent_count(left);
    layOut();
    // Goes back to the first gift, whatever place layOut has kept.
    scrollView_->setContentOffset({0, scrollView_->getViewSize().height - contents_->getHeight()});
    if (stored) {
        showModalMessage(message, bind(this, &PresentLayer::receiveDialogTapped), kMessagePlace);
    } else {
        // The server has given it all, and the next start brings the device's copy up to date.
        showModalError(ResultCode::Fatal, bind(this, &PresentLayer::receiveDialogTapped), kMessagePlace);
    }
    isBusy_ = false;
}

void PresentLayer::receiveDialogTapped() {
    isBusy_ = false;
    // After the last gift has been received, closing its message leads on to the one for an empty
    // box.
    if (contents_ && contents_->getPresentList().empty()) showNoPresent();
}

void PresentLayer::endReceive() {
    if (receiving_ >= 0 && contents_) contents_->setEnabledCellChildAtIndex(receiving_, PresentCellLayer::Button, true);
    isBusy_ = false;
}

/// Nothing was received: the box must have room for every grimoire first.
void PresentLayer::showBoxFull() {
    endReceive();
    modal::showBookshelfFull(this, bind(this, &PresentLayer::overLimitBookTapped),
                             {.parent = getParent(), .zOrder = 9999, .size = kChoiceSize});
}

// Another button leaves the screen open. The three choices close it and open the matching entry of
// the tab menu.
void PresentLayer::overLimitBookTapped(int button) {
    if (button != DialogButton::First && button != DialogButton::Second && button != DialogButton::Third) return;
    // Holds a reference until the method returns, so that closing the screen cannot destroy the
    // layer while its own code is running.
    const Ref<PresentLayer> alive = this;
    TabMenuLayer* tabMenu = TabMenuLayer::getInstance();
    closeScreen();
    tabMenu->setEnableAllTabMenu(true);
    switch (button) {
        case DialogButton::First: return tabMenu->expandMenu_Tapped();
        case DialogButton::Second: return tabMenu->powerMenu_Tapped();
        case DialogButton::Third: return tabMenu->manaMenu_Tapped();
    }
}

// The back key does nothing while the loading display is up.
void PresentLayer::keyBackClicked() {
    if (!LoadingLayer::isShowing()) closeScreen();
}
