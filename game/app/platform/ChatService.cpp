// What the chat service on the Java side asks of the game.

#include "game/app/bridge/Bridge.h"
#include "game/data/player/UserModel.h"

jstring Java_jp_orvane_Zarkenfall_getMyUserId(JNIEnv* env, jclass) {
    return engine::JniHelper::newString(env, UserModel::getInstance()->getGameUserId());
}
