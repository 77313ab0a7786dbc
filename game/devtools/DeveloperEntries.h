#pragma once

#include <jni.h>

/// The native methods of a developer build of the activity. The shipped activity never calls them.
extern "C" {

/// Replaces the running scene by the developer scene of that name; false, changing nothing, for an unknown name.
JNIEXPORT jboolean Java_jp_orvane_Zarkenfall_Zarkenfall_openDeveloperScene(JNIEnv*, jclass, jstring name);
/// The names that `openDeveloperScene` knows, one a line.
JNIEXPORT jstring Java_jp_orvane_Zarkenfall_Zarkenfall_getDeveloperSceneNames(JNIEnv*, jclass);
/// Shows the battle's developer menu, or takes it away again; outside a battle it does nothing.
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_toggleBattleDeveloperMenu(JNIEnv*, jclass);
}
