/*
 * Opens the reward screen and supplies Java with the ids, key and mode from the settings. The
 * getters answer directly on the calling thread, because Java waits for their value, while the two
 * callbacks go through the scheduler to the game.
 */
#include "game/app/platform/RewardWrapper.h"

#include "game/app/Notifications.h"
#include "game/app/Settings.h"
#include "game/app/bridge/Bridge.h"
#include "game/data/player/UserModel.h"

using namespace engine;
using RewardSupport::RewardWrapper;

void RewardWrapper::showReward() {
    // The empty text still counts: the signature is built from two strings, and without it another
    // Java method would be looked up.
    java::activity.call("showReward", {UserModel::getInstance()->getGameUserId(), ""});
}

jstring Java_jp_orvane_Zarkenfall_Zarkenfall_getMetapsUserId(JNIEnv* env, jclass) {
    return JniHelper::newString(env, settings::offerWallUserId);
}

jstring Java_jp_orvane_Zarkenfall_Zarkenfall_getMetapsAppId(JNIEnv* env, jclass) {
    return JniHelper::newString(env, settings::offerWallAppId);
}

jstring Java_jp_orvane_Zarkenfall_Zarkenfall_getMetapsAppKey(JNIEnv* env, jclass) {
    return JniHelper::newString(env, settings::offerWallAppKey);
}

jint Java_jp_orvane_Zarkenfall_Zarkenfall_getMetapsSdkMode(JNIEnv*, jclass) {
    return settings::offerWallSdkMode;
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackMetapsInitialized(JNIEnv*, jclass, jboolean ok) {
    // `ok` is captured by value, since this call has ended by the time the flag is set.
    scheduler().handOff([ok] { RewardWrapper::initialized = ok; });
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackShowRewardCompleted(JNIEnv*, jclass) {
    scheduler().handOff([] { notifications().post(notice::kShownReward); });
}
