#pragma once

#include <string>

#include "engine/Engine.h"
#include "game/data/network/TransferDataModel.h"

/// One request to the game server. It waits its turn in `NetworkCache`, goes out with the common keys, and ends in
/// exactly one of its callbacks, whose targets it keeps alive until then. A maintenance reply calls none of them: it
/// shows the server's note and leads back to the title.
///
///     NetworkManager::send("user/login/", {{"pw", password}}, bind(this, &Title::onLogin), bind(this,
///     &Title::onLost));
///
/// `SendRecvManager` adds the error dialogs for screens that have no wishes of their own.
class NetworkManager : public engine::Object {
public:
    /// Receives every reply, whatever its result code.
    using ReplyCallback = engine::Callback<void(TransferDataModel*)>;

    static NetworkManager* create() { return engine::make<NetworkManager>(); }

    /// Creates and queues a request in one step.
    static void send(std::string path, engine::Dictionary parameters, ReplyCallback success,
                     engine::Callback<> failure = {});
    /// The same behind the loading overlay, which is hidden again before either callback runs.
    static void sendBehindOverlay(std::string path, engine::Dictionary parameters, ReplyCallback success,
                                  engine::Callback<> failure = {});

    /// `failure` means that no readable reply came. `invalidToken` means that the server refused the access token
    /// three times; without that callback this is a failure too.
    void setTarget(ReplyCallback success, engine::Callback<> failure, engine::Callback<> invalidToken = {});
    /// Queues the request. A parameter replaces the common key of its name.
    void asyncConnection(std::string path, engine::Dictionary parameters = {});

    /// Sends an error report.
    static void sendError(const std::string& where, int code, const std::string& message);
    static void sendError(const std::string& where, const std::string& code, const std::string& message);

private:
    friend class NetworkCache;

    void executeConnection();
    void onHttpRequestCompleted(const std::string& text);
    void onHttpRequestFailed();
    void invalidAccesstoken(const std::string& text);
    void releaseData();

    static bool isMaintenance(const TransferDataModel* reply);
    static void showMeaintenanceDialog(const std::string& note);
    static void meaintenanceDialogButton_Tapped();

    ReplyCallback success_;
    engine::Callback<> failure_;
    engine::Callback<> invalidToken_;
    std::string path_;
    engine::Dictionary parameters_;
    int resendCount_ = 0;
};
