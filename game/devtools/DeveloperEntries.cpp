/*
 * Links the Java activity to the developer tools: the scene names go out as one string, and a name
 * that comes back is turned into the scene that replaces the running one.
 */
#include "game/devtools/DeveloperEntries.h"

#include "engine/platform/JniHelper.h"
#include "game/app/PostDrawFunc.h"
#include "game/battle/flow/BattleManager.h"
#include "game/devtools/DeveloperScenes.h"
#include "game/devtools/battle/BattleDeveloperMenu.h"

using namespace engine;

jboolean Java_jp_orvane_Zarkenfall_Zarkenfall_openDeveloperScene(JNIEnv* env, jclass, jstring name) {
    Scene* scene = DeveloperScenes::create(JniHelper::toString(env, name));
    // Returning here leaves the splash flag and the director untouched.
    if (!scene) return JNI_FALSE;
    // A developer scene follows no splash.
    PostDrawFunc::create()->setIsSplash(false);
    director().replaceScene(scene);
    return JNI_TRUE;
}

jstring Java_jp_orvane_Zarkenfall_Zarkenfall_getDeveloperSceneNames(JNIEnv* env, jclass) {
    std::string names;
    // Each name ends in a newline, the last one too, so splitting the string there gives an empty
    // final piece.
    for (const DeveloperScenes::Entry& entry : DeveloperScenes::all()) names += std::string(entry.name) + "\n";
    return JniHelper::newString(env, names);
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_toggleBattleDeveloperMenu(JNIEnv*, jclass) {
    if (BattleManager::GetInstance()) BattleDeveloperMenu::toggle();
}
