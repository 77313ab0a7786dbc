/*
 * Registers the player for push messages through Java, and stores the id that Java reports in the
 * user model.
 */
#include "game/app/platform/ParseWrapper.h"

#include "game/app/bridge/Bridge.h"
#include "game/data/player/UserModel.h"

using namespace engine;

void ParseSupport::ParseWrapper::updateParseSdk(int userId, int channel) {
    java::activity.call("updateParseSdk", {userId, channel});
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_setAPID(JNIEnv* env, jclass, jstring id) {
    // The text is copied now, as the `jstring` does not outlive this call.
    scheduler().handOff([id = JniHelper::toString(env, id)] { UserModel::getInstance()->setDtid(id); });
}
