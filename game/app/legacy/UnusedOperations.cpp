// The members of the platform wrappers that no screen calls.

#include "game/app/ErrorReportWrapper.h"
#include "game/app/billing/PurchaseWrapper.h"
#include "game/app/bridge/JavaClass.h"
#include "game/app/platform/AdWrapper.h"
#include "game/app/platform/BrowserLauncher.h"
#include "game/app/platform/DeviceScreenUtil.h"
#include "game/app/social/GPlusWrapper.h"
#include "game/ui/screens/CCAndroidLayer.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;
using GPlusSupport::GPlusWrapper;

void ErrorReportWrapper::sendErrorReport(const std::string& text) {
    java::activity.call("sendErrorReport", {text});
}

bool SleepSupport::SleepWrapper::getSleepDisabled() {
    // When Java gives no answer, the screen counts as allowed to sleep.
    return java::activity.get<bool>("getSleepDisabled").value_or(false);
}

void GPlusWrapper::incrementAchievemnet(const std::string& id, int steps) {
    // The string has to match the Java method, whose spelling differs from this function's name.
    java::googlePlus.call("incrementAchievement", {id, steps});
}

void GPlusWrapper::sendRequest(const Callback<>& success, const SnsFailure& failure, const Callback<>& cancel,
                               const std::string& to, const std::string& message) {
    // The outcomes are handed over before the Java call, so that they are in place however early
    // the answer comes.
    await({success, failure, cancel});
    // This method belongs to the activity, not to the Google Plus class. The localized app name
    // goes between the recipient and the message.
    java::activity.call("gplusSendRequest", {to, CCLocalizedString("WORD_APP_NAME"), message});
}

void GPlusWrapper::updateGooglePlusToken() {
    java::googlePlus.call("updateGooglePlusToken");
}

void NativeKit::BrowserLauncher::showWebViewWithScene(const std::string& url, CCAndroidLayer* opener) {
    // Set before the page opens, because `doAction` reads it when the page returns to the title.
    // It is a weak reference and does not keep the screen alive.
    layer = opener;
    showWebView(url);
}

bool OSPurchaseWrapper::PurchaseWrapper::canPayments() {
    // A constant; the store is not asked.
    return true;
}

bool AdSupport::AdWrapper::has4inchDisplay() {
    return false;
}
