/*
 * Opens pages in the system browser or the web view and acts on what the view reports. The native
 * entries only queue `doAction`, `doClose` and `openLayer`, which touch scenes, sound and
 * notifications and so run on the rendering thread.
 */
#include "game/app/platform/BrowserLauncher.h"

#include "game/app/Notifications.h"
#include "game/app/bridge/Bridge.h"
#include "game/home/title/TitleScene2.h"
#include "game/shop/events/EventLayer.h"
#include "game/shop/gacha/GachaLayerStrategy.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/screens/CCAndroidLayer.h"

using namespace engine;
using NativeKit::BrowserLauncher;

Weak<CCAndroidLayer> BrowserLauncher::layer;

void BrowserLauncher::launchUrl(const std::string& url) {
    java::activity.call("launchUrl", {url});
}

void BrowserLauncher::showWebView(const std::string& url) {
    java::activity.call("addWebView", {url});
}

void BrowserLauncher::closeWebView() {
    java::activity.call("closeWebView");
}

void BrowserLauncher::doAction() {
    // The opener may be gone by the time the page reports. The weak reference then tests false,
    // and only the return to the title remains.
    if (layer) layer->releaseAnimation();
    TitleScene2::returnTo();
}

void BrowserLauncher::doClose() {
    notifications().post(notice::kWebViewClose);
    AudioManager::getInstance()->playSE("sounds/TapSE1");
}

void BrowserLauncher::openLayer(const std::string& link) {
    // The view is closed only inside the known branches, so an unknown link leaves the page open.
    if (link == "event") {
        closeWebView();
        EventLayerStrategy().show();
    } else if (link == "gacha") {
        closeWebView();
        GachaLayerStrategy().show();
    }
}

// JNI binds by the name: this entry belongs to the Java class BrowserCoop, the two below to
// Zarkenfall.
void Java_jp_orvane_Zarkenfall_BrowserCoop_callBackBrowserAction(JNIEnv*, jclass) {
    scheduler().handOff(&BrowserLauncher::doAction);
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackBrowserClose(JNIEnv*, jclass) {
    scheduler().handOff(&BrowserLauncher::doClose);
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackBrowserLinkAction(JNIEnv* env, jclass, jstring link) {
    // The text is copied at once, because the `jstring` is valid only until this function returns,
    // and the queued work runs later.
    scheduler().handOff([link = JniHelper::toString(env, link)] { BrowserLauncher::openLayer(link); });
}
