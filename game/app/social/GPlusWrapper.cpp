/*
 * Passes Google+ logins and posts, and the achievements of the games services, to Java and brings
 * the answers back. Calls with callbacks store them in one shared slot before Java is started, and
 * most exported functions at the end report to that slot. Sign-in results of the games services
 * and refreshed tokens answer no caller; they go through the scheduler to the player state.
 */
#include "game/app/social/GPlusWrapper.h"

#include "game/app/bridge/Bridge.h"
#include "game/data/player/UserModel.h"

using namespace engine;
using GPlusSupport::GPlusWrapper;

namespace {

PendingCall<SnsCaller>& pending() {
    return pendingCall<SnsCaller, GPlusWrapper>();
}

void reportFailure(JNIEnv* env, jstring message) {
    pending().report(&SnsCaller::failure, JniHelper::toString(env, message));
}

// This is no answer to a stored caller, so it bypasses the slot. The player state is changed by a
// scheduled task instead of directly on the thread that Java calls from.
void reportGamesSignIn(bool signedIn) {
    scheduler().handOff([signedIn] { UserModel::getInstance()->setGamecenterFlg(signedIn); });
}

}  // namespace

GPlusWrapper* GPlusWrapper::sharedInstance() {
    static GPlusWrapper instance;
    return &instance;
}

// Must run before the Java call it belongs to, or a quick answer could find the slot without its
// caller.
void GPlusWrapper::await(SnsCaller caller) {
    pending().begin(std::move(caller));
}

void GPlusWrapper::gplusLogin(const Callback<>& success, const SnsFailure& failure, const Callback<>& cancel) {
    await({success, failure, cancel});
    java::activity.call("gplusLogin");
}

void GPlusWrapper::gplusSignOut() {
    java::activity.call("gplusSignOut");
}

void GPlusWrapper::gPlusInteractivePost(const Callback<>& success, const SnsFailure& failure, const Callback<>& cancel,
                                        const std::string& text, const std::string& link) {
    await({success, failure, cancel});
    java::googlePlus.call("interactivePost", {text, link});
}

// The recipient goes to the same Java method name as a third argument.
void GPlusWrapper::gPlusInteractivePost(const Callback<>& success, const SnsFailure& failure, const Callback<>& cancel,
                                        const std::string& text, const std::string& link,
                                        const std::string& recipient) {
    await({success, failure, cancel});
    java::googlePlus.call("interactivePost", {text, link, recipient});
}

void GPlusWrapper::showAchievement() {
    java::googlePlus.call("displayAchievement");
}

void GPlusWrapper::unlockAchievement(const std::string& id) {
    java::googlePlus.call("unlockAchievement", {id});
}

// Copies the strings while the Java references are still valid, for use in the lambda. Unlike the
// Facebook login, this one also sets the account kind.
void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackSuccessGplusLogin(JNIEnv* env, jclass, jstring accessToken,
                                                                    jstring userId, jstring userName) {
    pending().answer([token = JniHelper::toString(env, accessToken), id = JniHelper::toString(env, userId),
                      name = JniHelper::toString(env, userName)](const SnsCaller& caller) {
        UserModel* user = UserModel::getInstance();
        user->setGplusAccessToken(token);
        user->setGplusUserId(id);
        user->setGplusUserName(name);
        user->setSns(Sns::GooglePlus);
        caller.success();
    });
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackFailGplusLogin(JNIEnv* env, jclass, jstring message) {
    reportFailure(env, message);
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackCancelGplusLogin(JNIEnv*, jclass) {
    pending().report(&SnsCaller::cancel);
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackSuccessPostInteractive(JNIEnv*, jclass) {
    pending().report(&SnsCaller::success);
}

// The small `f` is part of the name: Java finds an exported function by its exact spelling, so
// class and method must match the Java declaration.
void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackfailPostInteractive(JNIEnv* env, jclass, jstring message) {
    reportFailure(env, message);
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackCancelPostInteractive(JNIEnv*, jclass) {
    pending().report(&SnsCaller::cancel);
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackSuccessGplusSendRequest(JNIEnv*, jclass) {
    pending().report(&SnsCaller::success);
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackFailGplusSendRequest(JNIEnv* env, jclass, jstring message) {
    reportFailure(env, message);
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackCancelGplusSendRequest(JNIEnv*, jclass) {
    pending().report(&SnsCaller::cancel);
}

// Without a waiting call the token is dropped. Otherwise it is copied now, as the Java reference
// ends with this function, and compared later in the scheduled task, so an unchanged token causes
// no write. The waiting call is not answered by this.
void Java_jp_orvane_Zarkenfall_GooglePlusManager_updateGooglePlusToken(JNIEnv* env, jclass, jstring token) {
    if (!pending().isPending()) return;
    scheduler().handOff([token = JniHelper::toString(env, token)] {
        UserModel* user = UserModel::getInstance();
        if (token != user->getGplusAccessToken()) user->setGplusAccessToken(token);
    });
}

void Java_jp_orvane_Zarkenfall_GooglePlusManager_callBackGooglePlayServicesSignInSucceeded(JNIEnv*, jclass) {
    reportGamesSignIn(true);
}

void Java_jp_orvane_Zarkenfall_GooglePlusManager_callBackGooglePlayServicesSignInFailed(JNIEnv*, jclass) {
    reportGamesSignIn(false);
}
