/*
 * Sends a request through the Java activity and leads the answer back to whoever asked.
 * `setTarget` keeps the callbacks, `asyncConnection` moves them into the shared pending call, and
 * one of the two native entries ends that call. Each request therefore needs its own `setTarget`
 * first.
 */
#include "game/app/bridge/NWWrapper.h"

#include "game/app/Settings.h"
#include "game/app/bridge/Bridge.h"

using namespace engine;
using OSNwWrapper::NWWrapper;

namespace {

struct Connection {
    NWWrapper::TextCallback success;
    NWWrapper::TextCallback failure;
};

}  // namespace

void NWWrapper::setTarget(const TextCallback& success, const TextCallback& failure) {
    success_ = success.retained();
    failure_ = failure.retained();
}

void NWWrapper::asyncConnection(const std::string& path, const std::string& body) {
    // Registered before Java is asked: the answer may come from another thread before `call`
    // returns, and would be dropped if nobody were waiting yet.
    pendingCall<Connection>().begin({std::move(success_), std::move(failure_)});
    java::activity.call("postServer", {settings::apiBase() + path, body});
}

void NWWrapper::downloadImage(const std::string& url, const std::string& localPath) {
    java::activity.call("downloadImageSync", {url, localPath});
}

NWWrapper::NetworkStatus NWWrapper::getNetworkStatus() {
    const int status = java::activity.get<int>("getNetworkStatus").value_or(Other);
    // Only 0 to 2 are taken over. A 7 or a -1 becomes `Other`, as does a missing method.
    return status >= NotConnected && status <= WiFi ? static_cast<NetworkStatus>(status) : Other;
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackSuccessConnection(JNIEnv* env, jclass, jstring body) {
    pendingCall<Connection>().report(&Connection::success, JniHelper::toString(env, body));
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackFeildConnection(JNIEnv* env, jclass, jstring message) {
    pendingCall<Connection>().report(&Connection::failure, JniHelper::toString(env, message));
}
