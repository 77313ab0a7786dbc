/*
 * Carries Java's life-cycle events to AppDelegate and the notification centre by way of the
 * scheduler, since the native entries are called on Java's threads. An activation passes through a
 * flag that merges repeated reports, while music and power key events are queued one by one. The
 * debug flag is answered on the spot.
 */
#include "game/app/bridge/FunctionWrapper.h"

#include <atomic>

#include "game/app/AppDelegate.h"
#include "game/app/Notifications.h"
#include "game/app/bridge/Bridge.h"

using namespace engine;

namespace {

std::atomic<bool> becomeActivePending = false;

}  // namespace

void FunctionWrapper::notifyApplicationDidBecomeActive() {
    // `exchange` gives the old value, so only the report that turns the flag from false to true
    // queues a delivery. Of three quick reports, the second and third find true and queue nothing.
    if (!becomeActivePending.exchange(true)) scheduler().handOff(&notifyApplicationDidBecomeActiveInMainThread);
}

void FunctionWrapper::notifyApplicationDidBecomeActiveInMainThread() {
    // Cleared before the delegate runs: a report that arrives while it is working then queues
    // another delivery instead of being lost.
    becomeActivePending = false;
    if (AppDelegate* application = AppDelegate::shared()) application->applicationDidBecomeActive();
}

void FunctionWrapper::resumeBackgroundMusic() {
    scheduler().handOff([] {
        if (AppDelegate* application = AppDelegate::shared()) application->resumeBackgroundMusic();
    });
}

void FunctionWrapper::notifyPowerKeyLongPress() {
    scheduler().handOff([] { notifications().post(notice::kPowerKeyLongPress); });
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_notifyApplicationDidBecomeActive(JNIEnv*, jclass) {
    FunctionWrapper::notifyApplicationDidBecomeActive();
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_resumeBackgroundMusic(JNIEnv*, jclass) {
    FunctionWrapper::resumeBackgroundMusic();
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_notifyPowerKeyLongPress(JNIEnv*, jclass) {
    FunctionWrapper::notifyPowerKeyLongPress();
}

jint Java_jp_orvane_Zarkenfall_Zarkenfall_getBuildDebugFlag(JNIEnv*, jclass) {
    return JNI_FALSE;
}
