/*
 * Switches the banner with plain Java calls, and treats the exit screen as a pending call that one
 * of two native entries ends. The first report takes the waiting caller, so a second one finds
 * nobody and does nothing.
 */
#include "game/app/platform/AdWrapper.h"

#include "game/app/bridge/Bridge.h"

using namespace engine;
using AdSupport::AdWrapper;

namespace {

struct ExitScreen {
    Callback<> finish;
    Callback<> error;
};

}  // namespace

AdWrapper* AdWrapper::sharedInstance() {
    static AdWrapper instance;
    return &instance;
}

void AdWrapper::showAdView() {
    java::activity.call("showBanner");
}

void AdWrapper::hideAdView() {
    java::activity.call("hideBanner");
}

void AdWrapper::showFinishScreen(const Callback<>& finish, const Callback<>& error) {
    // Registered before the screen opens, so that an immediate error still finds its caller.
    pendingCall<ExitScreen>().begin({finish.retained(), error.retained()});
    java::activity.call("showFinishScreen");
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackMetapsAppFinish(JNIEnv*, jclass) {
    pendingCall<ExitScreen>().report(&ExitScreen::finish);
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackErrorShowFullScreen(JNIEnv*, jclass) {
    pendingCall<ExitScreen>().report(&ExitScreen::error);
}
