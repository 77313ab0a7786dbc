/*
 * Passes logins, app requests and wall posts to the Java activity and brings the answers back to
 * the caller. A call stores its callbacks in one slot, shared by all three kinds, and then starts
 * the Java method. Java later calls one of the exported functions at the end, which reports
 * success, failure or cancel to whoever waits in the slot.
 */
#include "game/app/social/FBWrapper.h"

#include "game/app/Settings.h"
#include "game/app/bridge/Bridge.h"
#include "game/data/player/UserModel.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;
using FBSupport::FBWrapper;

namespace {

// Counted in bytes, not characters: 85 characters of three bytes each fill it.
constexpr size_t kMaxDescriptionBytes = 255;

// The second template argument keeps this slot apart from the Google+ one, which waits with the
// same `SnsCaller` type.
PendingCall<SnsCaller>& pending() {
    return pendingCall<SnsCaller, FBWrapper>();
}

void reportFailure(JNIEnv* env, jstring message) {
    pending().report(&SnsCaller::failure, JniHelper::toString(env, message));
}

}  // namespace

FBWrapper* FBWrapper::sharedInstance() {
    static FBWrapper instance;
    return &instance;
}

void FBWrapper::fbLogin(const Callback<>& success, const SnsFailure& failure, const Callback<>& cancel) {
    // The slot is filled before Java is called, so that an answer finds its caller however soon it
    // comes.
    pending().begin({success, failure, cancel});
    java::activity.call("fbLogin");
}

void FBWrapper::sendRequest(const Callback<>& success, const SnsFailure& failure, const Callback<>& cancel,
                            const std::string& to, const std::string& message) {
    pending().begin({success, failure, cancel});
    java::activity.call("sendFbRequest", {to, CCLocalizedString("WORD_APP_NAME"), message});
}

void FBWrapper::postWall(const Callback<>& success, const SnsFailure& failure, const std::string& name,
                         const std::string& caption, const std::string& picture) {
    const std::string description = StringUtil::cutToBytes(
        localizedFormat("MESSAGE_POST_WALL_DESCRIPTION", UserModel::getInstance()->getSnsName()), kMaxDescriptionBytes);
    // A wall post has no cancel callback, and no function below reports a cancel for it.
    pending().begin({success, failure, nullptr});
    java::activity.call("postWall", {name, caption, picture, description, settings::webSite()});
}

// A `jstring` is a local reference that ends with this native call, so the texts are copied into
// the lambda, which may run later.
void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackSuccessFbLogin(JNIEnv* env, jclass, jstring accessToken,
                                                                 jstring userId, jstring userName) {
    pending().answer([token = JniHelper::toString(env, accessToken), id = JniHelper::toString(env, userId),
                      name = JniHelper::toString(env, userName)](const SnsCaller& caller) {
        UserModel* user = UserModel::getInstance();
        user->setFbAccessToken(token);
        user->setFbUserId(id);
        user->setFbUserName(name);
        caller.success();
    });
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackFailFbLogin(JNIEnv* env, jclass, jstring message) {
    reportFailure(env, message);
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackCancelFbLogin(JNIEnv*, jclass) {
    pending().report(&SnsCaller::cancel);
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackSuccessSendRequest(JNIEnv*, jclass) {
    pending().report(&SnsCaller::success);
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackFailSendRequest(JNIEnv* env, jclass, jstring message) {
    reportFailure(env, message);
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackCancelSendRequest(JNIEnv*, jclass) {
    pending().report(&SnsCaller::cancel);
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackSuccessPostWall(JNIEnv*, jclass) {
    pending().report(&SnsCaller::success);
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackFailPostWall(JNIEnv* env, jclass, jstring message) {
    reportFailure(env, message);
}
