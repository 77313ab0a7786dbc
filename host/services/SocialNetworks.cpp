/*
 * Plays Facebook, Google+ and the achievements for the game. The constructor binds the Java-side
 * methods in three groups. Sign-ins and posts become questions to the simulator, built by signIn
 * and post, whose choices hold the native callbacks for success, failure and cancel. The handlers
 * keep this object's address, so it must neither move nor go away while they can be called.
 * Unlocked achievements are held in memory only.
 */
#include "host/services/SocialNetworks.h"

#include <algorithm>

namespace host {
namespace {

using Text = const std::string&;
using Effect = std::function<void()>;

// nativeCall stores this as a pointer, so the text needs static storage to be there still when the
// callback runs.
constexpr char kFailureText[] = "simulated failure";

// Cancel comes last, which makes it the meaning of the back key.
Question signIn(Service service, Text network, Text userName, Effect success, Effect failure, Effect cancel) {
    return {service,
            "Simulated " + network + " sign-in",
            "Sign in as " + userName + "? No real service is contacted.",
            {{Outcome::Success, "Sign in", success},
             {Outcome::Failure, "Fail", failure},
             {Outcome::Cancel, "Cancel", cancel}}};
}

// Every post and request uses the same service, so one outcome chosen for SocialPost governs
// Facebook and Google+ alike.
Question post(Text network, Text text, Effect success, Effect failure, Effect cancel) {
    return {Service::SocialPost,
            "Simulated " + network + " post",
            text,
            {{Outcome::Success, "Post", success},
             {Outcome::Failure, "Fail", failure},
             {Outcome::Cancel, "Cancel", cancel}}};
}

}  // namespace

SocialNetworks::SocialNetworks(JavaSide java) : java_(java) {
    defineFacebook();
    defineGoogle();
    defineAchievements();
}

void SocialNetworks::defineFacebook() {
    java_.vm.define(kActivityClass, "fbLogin", [this] {
        // nativeCall copies the account's texts now. Changing the account while the question is
        // open affects only the next sign-in.
        java_.simulator.ask(signIn(Service::FacebookLogin, "Facebook", facebook.userName,
                                   nativeCall(ACTIVITY_NATIVE(callBackSuccessFbLogin), facebook.accessToken,
                                              facebook.userId, facebook.userName),
                                   nativeCall(ACTIVITY_NATIVE(callBackFailFbLogin), kFailureText),
                                   nativeCall(ACTIVITY_NATIVE(callBackCancelFbLogin))));
    });
    // The question shows the message alone; recipient and title are dropped.
    java_.vm.define(kActivityClass, "sendFbRequest", [this](Text /*to*/, Text /*title*/, Text message) {
        java_.simulator.ask(post("Facebook", message, nativeCall(ACTIVITY_NATIVE(callBackSuccessSendRequest)),
                                 nativeCall(ACTIVITY_NATIVE(callBackFailSendRequest), kFailureText),
                                 nativeCall(ACTIVITY_NATIVE(callBackCancelSendRequest))));
    });
    java_.vm.define(kActivityClass, "postWall",
                    [this](Text name, Text caption, Text /*picture*/, Text /*description*/, Text /*link*/) {
                        // A wall post has no callback for a cancel, so that counts as a failure.
                        java_.simulator.ask(post("Facebook", name + '\n' + caption,
                                                 nativeCall(ACTIVITY_NATIVE(callBackSuccessPostWall)),
                                                 nativeCall(ACTIVITY_NATIVE(callBackFailPostWall), kFailureText),
                                                 nativeCall(ACTIVITY_NATIVE(callBackFailPostWall), "cancelled")));
                    });
}

void SocialNetworks::defineGoogle() {
    java_.vm.define(kActivityClass, "gplusLogin", [this] {
        // One effect makes both calls, so the games service's success is reported before the
        // login's and nothing can be queued between them. The account is copied for the same
        // reason as with Facebook.
        const Effect success = [account = google] {
            callNative(GOOGLE_PLUS_NATIVE(callBackGooglePlayServicesSignInSucceeded));
            callNative(ACTIVITY_NATIVE(callBackSuccessGplusLogin), account.accessToken, account.userId,
                       account.userName);
        };
        java_.simulator.ask(signIn(Service::GoogleLogin, "Google+", google.userName, success,
                                   nativeCall(ACTIVITY_NATIVE(callBackFailGplusLogin), kFailureText),
                                   nativeCall(ACTIVITY_NATIVE(callBackCancelGplusLogin))));
    });
    // Signing out asks nothing: it is reported at once, through the callback for a failed sign-in.
    java_.vm.define(kActivityClass, "gplusSignOut", [this] {
        java_.thread.post(nativeCall(GOOGLE_PLUS_NATIVE(callBackGooglePlayServicesSignInFailed)));
    });
    java_.vm.define(kActivityClass, "gplusSendRequest", [this](Text /*to*/, Text /*title*/, Text message) {
        java_.simulator.ask(post("Google+", message, nativeCall(ACTIVITY_NATIVE(callBackSuccessGplusSendRequest)),
                                 nativeCall(ACTIVITY_NATIVE(callBackFailGplusSendRequest), kFailureText),
                                 nativeCall(ACTIVITY_NATIVE(callBackCancelGplusSendRequest))));
    });

    // Shared by the two forms of interactivePost below, with and without a recipient. The text and
    // the link appear on separate lines of the question.
    const auto interactivePost = [this](Text text, Text link) {
        java_.simulator.ask(post("Google+", text + '\n' + link,
                                 nativeCall(ACTIVITY_NATIVE(callBackSuccessPostInteractive)),
                                 nativeCall(ACTIVITY_NATIVE(callBackfailPostInteractive), kFailureText),
                                 nativeCall(ACTIVITY_NATIVE(callBackCancelPostInteractive))));
    };
    java_.vm.define(kGooglePlusClass, "interactivePost", interactivePost);
    // The capture copies interactivePost, since the local variable is gone once defineGoogle
    // returns.
    java_.vm.define(kGooglePlusClass, "interactivePost",
                    [=](Text text, Text link, Text /*recipient*/) { interactivePost(text, link); });
    // Sends the token of the current account, whether or not a sign-in took place before.
    java_.vm.define(kGooglePlusClass, "updateGooglePlusToken", [this] {
        java_.thread.post(nativeCall(GOOGLE_PLUS_NATIVE(updateGooglePlusToken), google.accessToken));
    });
}

void SocialNetworks::defineAchievements() {
    java_.vm.define(kGooglePlusClass, "unlockAchievement", [this](Text id) {
        // An id is kept once, in the order of first unlocking; unlocking it again changes nothing,
        // so the count shown below stays right.
        if (std::ranges::count(achievements_, id) == 0) achievements_.push_back(id);
    });
    // Steps are not counted, so an achievement that is only incremented does not appear in the
    // list.
    java_.vm.define(kGooglePlusClass, "incrementAchievement", [](Text /*id*/, std::int32_t /*steps*/) {});
    java_.vm.define(kGooglePlusClass, "displayAchievement", [this] {
        // The count comes first and then one id per line: after unlocking a and b the text ends in
        // 2, followed by a line for a and a line for b.
        std::string text = "Unlocked since the game started: " + std::to_string(achievements_.size());
        for (Text id : achievements_) text += '\n' + id;
        java_.simulator.ask(notice("Simulated achievements", text));
    });
}

}  // namespace host
