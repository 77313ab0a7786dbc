/*
 * Carries a request from `send` through the queue to the server and its reply back to a callback.
 * `asyncConnection` stores path and parameters and queues the request, `NetworkCache` calls
 * `executeConnection` when its turn comes, and the answer arrives in `onHttpRequestCompleted` or
 * `onHttpRequestFailed`. Each ending passes through `releaseData`, which frees the queue for the
 * next request; a resend for a refused token skips it and keeps its place at the front.
 */
#include "game/data/network/NetworkManager.h"

#include <climits>

#include "game/app/ErrorReportWrapper.h"
#include "game/app/Settings.h"
#include "game/app/bridge/NWWrapper.h"
#include "game/app/platform/DeviceInfoUtility.h"
#include "game/data/network/ErrorDialogLayer.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkCache.h"
#include "game/data/player/UserModel.h"
#include "game/home/title/TitleScene2.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "game/ui/text/CCJSONConverter.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

// Resends on top of the first sending, so a token is refused three times before the request gives
// up.
constexpr int kMaxResends = 2;
constexpr Size kMaintenanceDialogSize{600, 600};
constexpr int kMaintenanceDialogZOrder = 999999;

Dictionary commonKeys() {
    const UserModel* user = UserModel::getInstance();
    return {
        {"device_type", std::to_string(static_cast<int>(targetPlatform()))},
        {"user_agent", DeviceInfoUtility::getDeviceInfo()},
        {"country", DeviceInfoUtility::getCountryCode()},
        {"language", LocalizedString::getLocaleCode()},
        {"timezone", std::to_string(DeviceInfoUtility::getTimeDifference())},
        {"version", format("%f", settings::clientVersion)},
        {"sns", std::to_string(user->getSns())},
        {"user_id", user->getGameUserId()},
        {"gamecenter", user->getSns() == Sns::GooglePlus && user->getGamecenterFlg() ? "1" : "0"},
        {"sns_id", user->getSnsId()},
        {"access_token", user->getSnsAccessToken()},
    };
}

std::optional<Array> readReply(const std::string& path, const std::string& text) {
    // The converter reports what it cannot read. Reporting the reply to a report could go on for ever.
    if (path == ErrorReportWrapper::kRequestPath && !parseJson(text).value_or(Value()).isArray()) return std::nullopt;
    return CCJSONConverter::arrayFrom(text);
}

}  // namespace

void NetworkManager::send(std::string path, Dictionary parameters, ReplyCallback success, Callback<> failure) {
    // The queue takes a reference in `asyncConnection`, which keeps the request alive after this
    // function returns.
    NetworkManager* request = create();
    request->setTarget(std::move(success), std::move(failure));
    request->asyncConnection(std::move(path), std::move(parameters));
}

void NetworkManager::sendBehindOverlay(std::string path, Dictionary parameters, ReplyCallback success,
                                       Callback<> failure) {
    const auto onReply = [success = success.retained()](TransferDataModel* reply) {
        // Hidden before the callback runs, so that an overlay shown by the callback for a request
        // of its own stays up.
        LoadingLayer::hideLoadingLayer();
        success(reply);
    };
    const auto onFailure = [failure = failure.retained()] {
        LoadingLayer::hideLoadingLayer();
        failure();
    };
    LoadingLayer::showLoadingLayer();
    send(std::move(path), std::move(parameters), onReply, onFailure);
}

void NetworkManager::setTarget(ReplyCallback success, Callback<> failure, Callback<> invalidToken) {
    success_ = success.retained();
    failure_ = failure.retained();
    invalidToken_ = invalidToken.retained();
}

void NetworkManager::asyncConnection(std::string path, Dictionary parameters) {
    // Kept as members because a resend builds its body from them again.
    path_ = std::move(path);
    parameters_ = std::move(parameters);
    NetworkCache::shared()->addManager(this);
}

void NetworkManager::executeConnection() {
    Dictionary body = commonKeys();
    // Set after the common keys so that they win: a "language" among the parameters replaces the
    // device's.
    for (const auto& [key, value] : parameters_) body.set(key, value);

    auto* connection = OSNwWrapper::NWWrapper::create();
    connection->setTarget(bind(this, &NetworkManager::onHttpRequestCompleted),
                          bind(this, &NetworkManager::onHttpRequestFailed));
    connection->asyncConnection(path_, toJson(std::move(body)));
}

void NetworkManager::onHttpRequestCompleted(const std::string& text) {
    const std::optional<Array> entries = readReply(path_, text);
    if (!entries) return onHttpRequestFailed();
    TransferDataModel* reply = TransferDataModel::create();
    reply->setData(*entries);

    if (reply->getHeader() == ResultCode::InvalidAccessToken) {
        // The count goes from 0 to 1 to 2 with the resends; the third refusal finds it at 2 and
        // ends the request.
        if (resendCount_ == kMaxResends) return invalidAccesstoken("invalid accesstoken");
        // The common keys are read afresh, so a token renewed in the meantime goes out.
        ++resendCount_;
        return executeConnection();
    }
    if (isMaintenance(reply)) {
        showMeaintenanceDialog(reply->getValue(0, "note").asString());
    } else {
        // Stored before the callback, which can thus already rely on the date of this reply.
        UserModel::getInstance()->setLastCommDate(reply->getDate());
        success_(reply);
    }
    // Comes after the callback, so a request sent from inside it finds this one still queued and
    // waits behind it.
    releaseData();
}

void NetworkManager::onHttpRequestFailed() {
    // Stands for a lost connection and an unreadable reply alike; the callback is not told which.
    failure_();
    releaseData();
}

void NetworkManager::invalidAccesstoken(const std::string& text) {
    // Read as a reply, the text is reported and the request fails.
    if (!invalidToken_) return onHttpRequestCompleted(text);
    invalidToken_();
    releaseData();
}

void NetworkManager::releaseData() {
    parameters_.clear();
    // Lets go of the targets, which the callbacks have kept alive until now.
    setTarget(nullptr, nullptr);
    // Must stay last: the queue may hold the final reference, so this call can destroy the request
    // and no member may be used after it.
    NetworkCache::shared()->popQueue();
}

bool NetworkManager::isMaintenance(const TransferDataModel* reply) {
    return reply->getHeader() == ResultCode::Maintenance;
}

void NetworkManager::showMeaintenanceDialog(const std::string& note) {
    // A maintenance reply runs neither callback, so the hiding that `sendBehindOverlay` puts into
    // them would not happen.
    LoadingLayer::hideLoadingLayer();
    Scene* scene = director().getRunningScene();
    if (!scene) return;
    const std::string& message = note.empty() ? CCLocalizedString("MESSAGE_TITLE_MAINTENANCE") : note;
    DialogLayer* dialog =
        DialogLayer::createOneButtonDialog(kMaintenanceDialogSize, message, meaintenanceDialogButton_Tapped);
    // The note stands over everything, the tab menu too: its button alone leads on, to the title. A screen left
    // usable under it would send requests that can only meet the maintenance again, and forget what they carried.
    dialog->setTouchPriority(INT_MIN + 1);
    // One step ahead of the dialog's own INT_MIN + 1, or the dialog would take the touches meant
    // for its button.
    ErrorDialogLayer::setTouchMaxPriorityToMenu(dialog);
    scene->addChild(dialog, kMaintenanceDialogZOrder);
}

void NetworkManager::meaintenanceDialogButton_Tapped() {
    TitleScene2::returnTo();
}

void NetworkManager::sendError(const std::string& where, int code, const std::string& message) {
    sendError(where, std::to_string(code), message);
}

void NetworkManager::sendError(const std::string& where, const std::string& code, const std::string& message) {
    // The message goes in as an argument and not as the format, so a percent sign in it stays
    // plain text.
    ErrorReportWrapper::create()->sendErrorToServer(where, code, "%s", message);
}
