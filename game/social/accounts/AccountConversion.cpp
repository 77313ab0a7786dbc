/*
 * Runs the switch to the linked account as a chain of requests, in which each reply starts the
 * next: convert, login if the options ask for it, then the gears. A reply that reports an error, a
 * lost connection and a local database that fails all end in showGachiErrorDialog, whose button
 * starts the chain again from its first request. The overlay goes up with the first request and
 * comes down in the error dialogs or once the gears are stored.
 */
#include "game/social/accounts/AccountConversion.h"

#include "game/data/database/LocalDBUtil.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/network/ResultCode.h"
#include "game/data/player/UserModel.h"
#include "game/home/title/TitleScene2.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

// The pointer returned is for the screen to hold while requests run, as BoastDialog does with
// conversion_.
AccountConversion* AccountConversion::start(Node* screen, Callback<> finished, Options options) {
    auto* conversion = make<AccountConversion>(screen, std::move(finished), options);
    conversion->serverAccessForConvertUser();
    return conversion;
}

AccountConversion::AccountConversion(Node* screen, Callback<> finished, Options options)
    : screen_(screen), finished_(finished.retained()), options_(options) {}

void AccountConversion::serverAccessForConvertUser() {
    LoadingLayer::showLoadingLayer();
    NetworkManager::send("user/convert/", {{"pw", UserModel::getInstance()->getPw()}},
                         bind(this, &AccountConversion::successConvertUser),
                         bind(this, &AccountConversion::failConvertUser));
}

void AccountConversion::successConvertUser(TransferDataModel* reply) {
    if (!reply->succeeded()) return showGachiErrorDialog(reply->getHeader());
    const int linkedId = reply->getValue("user_id").asInt();
    // No account to switch to is no answer at all.
    if (linkedId <= 0) return showGachiErrorDialog(ResultCode::Fatal);
    UserModel* user = UserModel::getInstance();
    // Kept for the way back: the user model carries the new id before chageUserIdFromLocalDB is
    // given it, so when that fails the id has to be put back by hand.
    const int previousId = user->getUid();
    user->setUid(linkedId);
    if (!TitleScene2::chageUserIdFromLocalDB(user)) {
        // The next start would open the old account with the new one's grimoires.
        user->setUid(previousId);
        return showGachiErrorDialog(ResultCode::Fatal);
    }
    options_.logsInBeforeGears ? login() : gearsDownload();
}

// Also answers a lost login request, which gets the same message.
void AccountConversion::failConvertUser() {
    showGachiErrorDialog();
}

void AccountConversion::login() {
    const UserModel* user = UserModel::getInstance();
    NetworkManager::send("user/login/", {{"user_id", user->getGameUserId()}, {"pw", user->getPw()}},
                         bind(this, &AccountConversion::successLogin), bind(this, &AccountConversion::failConvertUser));
}

void AccountConversion::successLogin(TransferDataModel* reply) {
    if (!reply->succeeded()) return showGachiErrorDialog(reply->getHeader());
    gearsDownload();
}

void AccountConversion::gearsDownload() {
    NetworkManager::send("grimoire/gears", {}, bind(this, &AccountConversion::successGearsDownload),
                         bind(this, &AccountConversion::failGearsDownload));
}

void AccountConversion::successGearsDownload(TransferDataModel* reply) {
    if (!reply->succeeded()) return showGachiErrorDialog(reply->getHeader());
    if (!LocalDBUtil::updateLocalGears(reply)) return showGachiErrorDialog(ResultCode::Fatal);
    LoadingLayer::hideLoadingLayer();
    // Letting go of the screen may drop the last reference to this object; the local ones last
    // until finished has returned.
    const Ref<AccountConversion> alive = this;
    // Done: the screen, which usually holds this conversion, is let go, so that neither keeps the other alive.
    const Ref<Node> screen = std::exchange(screen_, nullptr);
    // finished_ holds its target too, usually the screen, so it is emptied as well, and the local
    // copy is what runs.
    const Callback<> finished = std::exchange(finished_, {});
    finished();
}

void AccountConversion::failGearsDownload() {
    showGachiErrorDialog();
}

void AccountConversion::showGachiErrorDialog() {
    LoadingLayer::hideLoadingLayer();
    modal::showMessage(screen_, CCLocalizedString("MESSAGE_NET_DISCONNECT"),
                       bind(this, &AccountConversion::failConvertUserDialog_Tapped), options_.dialog);
}

void AccountConversion::showGachiErrorDialog(int resultCode) {
    LoadingLayer::hideLoadingLayer();
    modal::showError(screen_, resultCode, bind(this, &AccountConversion::failConvertUserDialog_Tapped),
                     options_.dialog);
}

void AccountConversion::failConvertUserDialog_Tapped() {
    // Even when only the gears failed, the account is asked for again, and the overlay comes back.
    serverAccessForConvertUser();
}
