/*
 * Stands in for the web view, browser, exit screen and offer wall. A handler puts a question to
 * the simulator, and each choice that matters to the game carries the native callback for that
 * ending. The handlers copy JavaSide, which holds references, so the machine, thread and simulator
 * must outlive them. startOfferWall works the other way round and calls into the library directly,
 * on whatever thread runs it.
 */
#include "host/services/PartnerServices.h"

#include <algorithm>
#include <array>

namespace host {

using Text = const std::string&;

void defineWebServices(JavaSide java) {
    java.vm.define(kActivityClass, "launchUrl",
                   [java](Text url) { java.simulator.ask(notice("Simulated browser", url)); });
    java.vm.define(kActivityClass, "addWebView", [java](Text url) {
        // A new view replaces the one still open, whose question goes without any callback. So at
        // most one web view waits for an answer.
        java.simulator.withdraw(Service::WebView);
        java.simulator.ask(
            {Service::WebView,
             "Simulated web view",
             url,
             {{Outcome::EventLink, "Event link", nativeCall(ACTIVITY_NATIVE(callBackBrowserLinkAction), "event")},
              {Outcome::GachaLink, "Gacha link", nativeCall(ACTIVITY_NATIVE(callBackBrowserLinkAction), "gacha")},
              {Outcome::TitleLink, "To the title",
               nativeCall(Java_jp_orvane_Zarkenfall_BrowserCoop_callBackBrowserAction)},
              {Outcome::Success, "Close", nativeCall(ACTIVITY_NATIVE(callBackBrowserClose))}}});
    });
    // The game closes the view when it follows a link, and its screens wait to hear that the view is gone.
    java.vm.define(kActivityClass, "closeWebView", [java] {
        // The callback below is posted even when no question was open to withdraw.
        java.simulator.withdraw(Service::WebView);
        java.thread.post(nativeCall(ACTIVITY_NATIVE(callBackBrowserClose)));
    });
}

void definePartnerServices(JavaSide java) {
    // Staying is the last choice, so the back key does not leave the game.
    java.vm.define(kActivityClass, "showFinishScreen", [java] {
        java.simulator.ask({Service::ExitScreen,
                            "Simulated exit screen",
                            "An advertisement would show here. Leave the game?",
                            {{Outcome::Success, "Leave", nativeCall(ACTIVITY_NATIVE(callBackMetapsAppFinish))},
                             {Outcome::Failure, "Not yet", nativeCall(ACTIVITY_NATIVE(callBackErrorShowFullScreen))}}});
    });
    java.vm.define(kActivityClass, "showReward", [java](Text /*userId*/, Text /*scenario*/) {
        java.simulator.ask({Service::OfferWall,
                            "Simulated offer wall",
                            "There are no offers.",
                            {{Outcome::Success, "Close", nativeCall(ACTIVITY_NATIVE(callBackShowRewardCompleted))}}});
    });

    java.vm.define(kActivityClass, "showBanner", [] {});
    java.vm.define(kActivityClass, "hideBanner", [] {});
    java.vm.define(kActivityClass, "setPlusButtonVisible", [](bool) {});
    java.vm.define(kActivityClass, "updateParseSdk", [](std::int32_t, std::int32_t) {});
    java.vm.define(kActivityClass, "sendEvent", [](Text, Text, Text, std::optional<std::int64_t>) {});
    java.vm.define(kActivityClass, "sendException", [](Text, std::optional<bool>) {});
    // These four take a single text, so one empty handler serves them all.
    for (const char* name : {"setUserDimension", "sendView", "sendErrorReport", "openChat"}) {
        java.vm.define(kActivityClass, name, [](Text) {});
    }
}

void startOfferWall() {
    // The SDK asks the game for its settings, and is ready only with all three ids.
    const std::array ids{ACTIVITY_NATIVE(getMetapsUserId), ACTIVITY_NATIVE(getMetapsAppId),
                         ACTIVITY_NATIVE(getMetapsAppKey)};
    // The search ends at the first empty id: with a user id but no app id, the key is not asked
    // for and ready is false.
    const bool ready = std::ranges::none_of(ids, [](auto id) { return JavaString(callNative(id)).text().empty(); });
    // Asked for the sake of the call alone; the answer is not used.
    callNative(ACTIVITY_NATIVE(getMetapsSdkMode));
    // Sent in either case, with false when an id is empty.
    callNative(ACTIVITY_NATIVE(callBackMetapsInitialized), ready);
}

}  // namespace host
