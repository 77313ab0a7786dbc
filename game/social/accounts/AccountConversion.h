#pragma once

#include "engine/Engine.h"
#include "game/ui/dialogs/Modal.h"

class TransferDataModel;

/// What follows a sign-in on a social network, wherever it began: "user/convert/" answers the account that belongs to
/// the network's id, the device switches to it, and "grimoire/gears" brings that account's grimoires into the local
/// database; then the screen's own last step runs. Every failure offers to try again, and there is no way out but
/// success: a half-switched device would play one account with another's grimoires.
///
///     conversion_ = AccountConversion::start(this, bind(this, &Screen::successConversion));
class AccountConversion : public engine::Object {
public:
    struct Options {
        /// Where the dialogs go: the screen by default.
        modal::Options dialog{.zOrder = 9999};
        /// The friend list logs in again between the two requests.
        bool logsInBeforeGears = false;
    };

    /// Starts with the overlay up. The screen is kept alive until `finished` has run, and then let go.
    static AccountConversion* start(engine::Node* screen, engine::Callback<> finished, Options options);
    static AccountConversion* start(engine::Node* screen, engine::Callback<> finished) {
        return start(screen, std::move(finished), Options());
    }
    AccountConversion(engine::Node* screen, engine::Callback<> finished, Options options);

    void serverAccessForConvertUser();

private:
    void successConvertUser(TransferDataModel* reply);
    void failConvertUser();
    void login();
    void successLogin(TransferDataModel* reply);
    void gearsDownload();
    void successGearsDownload(TransferDataModel* reply);
    void failGearsDownload();
    void showGachiErrorDialog();
    void showGachiErrorDialog(int resultCode);
    void failConvertUserDialog_Tapped();

    engine::Ref<engine::Node> screen_;
    engine::Callback<> finished_;
    Options options_;
};
