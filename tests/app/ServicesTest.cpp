/*
 * Checks the wrappers around social networks, analytics, web views, adverts and the store against
 * a simulated Java side. A test picks an outcome with game.choose() before the call it is meant
 * for, lets the answer arrive with game.settle(), and reads from the recorder which callback ran.
 * After Outcome::Wait the call stays open until game.answer() ends it. Billing builds on the
 * player and callbacks of Services and adds the server's reply to a purchase.
 */
#include "game/app/ErrorReportWrapper.h"
#include "game/app/billing/PurchaseWrapper.h"
#include "game/app/legacy/UnusedServices.h"
#include "game/app/platform/AdWrapper.h"
#include "game/app/platform/BrowserLauncher.h"
#include "game/app/platform/ClipboardWrapper.h"
#include "game/app/platform/ParseWrapper.h"
#include "game/app/platform/RewardWrapper.h"
#include "game/app/social/FBWrapper.h"
#include "game/app/social/GAIWrapper.h"
#include "game/app/social/GPlusWrapper.h"
#include "game/data/player/UserModel.h"
#include "tests/app/AppTest.h"

using namespace engine;
using GAISupport::GAIWrapper;
using host::callNative;
using NativeKit::BrowserLauncher;
using server::Fault;
using server::Json;
using support::Outcome;
using support::Service;

// The base class is constructed before these members, so recorder exists when the callbacks are
// bound to it, and user is initialised before the constructor's body uses it. The id 77 set there
// comes back in the expected arguments of several tests.
class Services : public AppTest {
protected:
    Services() { user->setUid(77); }

    UserModel* user = UserModel::getInstance();
    FBSupport::FBWrapper* facebook = FBSupport::FBWrapper::sharedInstance();
    GPlusSupport::GPlusWrapper* google = GPlusSupport::GPlusWrapper::sharedInstance();
    const Callback<> success = recorder->note("success");
    const SnsFailure failure = recorder->noteText("failure");
    const Callback<> cancel = recorder->note("cancel");
};

TEST_F(Services, EverySocialCallEndsInTheOutcomeThatTheJavaSideReports) {
    // Pairs each call with the service whose outcome has to be chosen for it. The logins have a
    // service each, while requests and posts share SocialPost.
    const std::tuple<const char*, Service, std::function<void()>> calls[] = {
        {"Facebook login", Service::FacebookLogin, [&] { facebook->fbLogin(success, failure, cancel); }},
        {"Facebook request", Service::SocialPost, [&] { facebook->sendRequest(success, failure, cancel, "5", "hi"); }},
        {"Google+ login", Service::GoogleLogin, [&] { google->gplusLogin(success, failure, cancel); }},
        {"post", Service::SocialPost, [&] { google->gPlusInteractivePost(success, failure, cancel, "hi", "link"); }},
        {"post to", Service::SocialPost,
         [&] { google->gPlusInteractivePost(success, failure, cancel, "hi", "link", "5"); }},
        {"Google+ request", Service::SocialPost, [&] { google->sendRequest(success, failure, cancel, "5", "hi"); }},
    };
    for (const auto& [name, service, call] : calls) {
        for (const Outcome outcome : {Outcome::Success, Outcome::Failure, Outcome::Cancel}) {
            game.choose(service, outcome);
            call();
            game.settle();
        }
        // Three outcomes must leave exactly three entries, so a callback that ran twice or beside
        // another would show. take() also empties the recorder for the next call in the table.
        EXPECT_THAT(recorder->take(), ElementsAre("success", "failure: simulated failure", "cancel")) << name;
    }
    // The test passes only "5" and "hi"; the name between them is added on the way. argumentsOf()
    // reads the latest call, which for interactivePost is the variant with a recipient.
    EXPECT_EQ(argumentsOf("sendFbRequest"), values("5", "Zarkenfall", "hi"));
    EXPECT_EQ(argumentsOf("interactivePost"), values("hi", "link", "5"));
}

TEST_F(Services, ALoginIsInThePlayerStateBeforeItsCallerHearsOfIt) {
    game.host().socialNetworks().facebook = {"fb-token", "11", "Ann"};
    game.host().socialNetworks().google = {"g-token", "22", "Bo"};
    std::vector<std::string> seen;

    // The two networks have a pending call each.
    facebook->fbLogin(
        [&] {
            user->setSns(Sns::Facebook);
            // The state is read inside the callback, so the entry shows what was stored at that
            // moment. Token, id and name are joined: "fb-token", "11" and "Ann" give
            // "fb-token11Ann".
            seen.push_back(user->getFbAccessToken() + user->getFbUserId() + user->getFbUserName());
        },
        failure, cancel);
    google->gplusLogin(
        [&] { seen.push_back(user->getGplusAccessToken() + user->getGplusUserId() + user->getGplusUserName()); },
        failure, cancel);
    game.settle();

    EXPECT_THAT(seen, ElementsAre("fb-token11Ann", "g-token22Bo"));
    EXPECT_TRUE(user->getGamecenterFlg());
    google->gplusSignOut();
    game.settle();
    EXPECT_FALSE(user->getGamecenterFlg());
}

TEST_F(Services, ANewCallReplacesTheOneThatIsPending) {
    // This login is not settled, so it is still pending on the same wrapper when postWall()
    // starts. Its callback must never be heard, not even after the answer to the second call.
    facebook->fbLogin(recorder->note("first"), failure, cancel);
    game.choose(Service::SocialPost, Outcome::Wait);
    facebook->postWall(recorder->note("second"), failure, "name", "caption", "picture");
    game.answer(Outcome::Success);

    EXPECT_THAT(recorder->heard, ElementsAre("second"));
    // The caller gives the first three values only; the description and the link are filled in on
    // the way.
    EXPECT_EQ(argumentsOf("postWall"),
              values("name", "caption", "picture", "Slice blocks and collect grimoires with your Guest friends!",
                     "https://www.zarkenfall.example/"));
}

TEST_F(Services, AFreshGoogleTokenIsTakenOnlyDuringACall) {
    google->gplusLogin(success, failure, cancel);
    game.settle();
    game.host().socialNetworks().google.accessToken = "fresh";

    // No call is pending here, so the token from the login stays although the simulated account
    // already has a new one.
    google->updateGooglePlusToken();
    game.settle();
    EXPECT_EQ(user->getGplusAccessToken(), "simulated-google-token");

    // Waiting keeps the post open while the token is updated, which is the condition for "fresh"
    // to be taken.
    game.choose(Service::SocialPost, Outcome::Wait);
    google->gPlusInteractivePost(success, failure, cancel, "hi", "link");
    google->updateGooglePlusToken();
    game.settle();
    EXPECT_EQ(user->getGplusAccessToken(), "fresh");
}

TEST_F(Services, OneWayCallsReachTheirJavaMethods) {
    // This dimension is reported as "Guest", unlike Facebook, which goes out under its own name.
    GAIWrapper::setUserDimension(GAISupport::UserDimention::GooglePlus);
    EXPECT_EQ(argumentsOf("setUserDimension"), values("Guest"));
    GAIWrapper::setUserDimension(GAISupport::UserDimention::Facebook);
    EXPECT_EQ(argumentsOf("setUserDimension"), values("Facebook"));
    GAIWrapper::sendEvent("a", "b", "c");
    EXPECT_EQ(argumentsOf("sendEvent"), values("a", "b", "c", std::monostate()));
    // Five billion does not fit in 32 bits, so it arrives whole only if the value stays 64 bits
    // wide throughout. Without a value, as above, the Java side gets null and not zero.
    GAIWrapper::sendEvent("a", "b", "c", 5'000'000'000);
    EXPECT_EQ(argumentsOf("sendEvent"), values("a", "b", "c", int64_t(5'000'000'000)));

    GAIWrapper::sendException(true, "oops");
    ParseSupport::ParseWrapper::updateParseSdk(77, 5);
    RewardSupport::RewardWrapper::showReward();
    // The text looks like a format string and has to arrive unchanged, so it must not pass through
    // formatting on its way.
    NativeKit::ClipboardWrapper::copyInquiryID("100%s");
    google->unlockAchievement("won");
    google->incrementAchievemnet("cut", 3);
    google->showAchievement();
    AdSupport::AdWrapper::sharedInstance()->showAdView();
    AdSupport::AdWrapper::sharedInstance()->hideAdView();
    BrowserLauncher::launchUrl("https://example.org/");
    PlusOneSupport::PlusOneWrapper::setButtonVisible(true);
    ErrorReportWrapper::sendErrorReport("report");
    openChatJni("hello");

    // The Java method takes the text first and the flag second, the reverse of the C++ call.
    EXPECT_EQ(argumentsOf("sendException"), values("oops", true));
    EXPECT_EQ(argumentsOf("showReward"), values("77", ""));
    EXPECT_EQ(argumentsOf("copyClipboard"), values("100%s"));
    // For calls whose arguments are not compared above, such as showAchievement(), this is the
    // only check.
    EXPECT_FALSE(game.logged("Failed to find"));
}

TEST_F(Services, TheJavaSideCanReadTheIdsAndHasAnnouncedItself) {
    EXPECT_EQ(host::JavaString(callNative(Java_jp_orvane_Zarkenfall_getMyUserId)).text(), "77");
    EXPECT_EQ(host::JavaString(callNative(ACTIVITY_NATIVE(getMetapsAppKey))).text(), "q7w3tz81kd4rpya");
    // The test body starts neither the reward service nor the push registration, so both must be
    // complete before it runs.
    EXPECT_TRUE(RewardSupport::RewardWrapper::initialized);
    EXPECT_THAT(user->getDtid(), testing::StartsWith("push-"));
}

TEST_F(Services, TheExitScreenFinishesOrFallsBack) {
    // The outcomes differ in each round, so the two entries also prove that only one of the two
    // callbacks runs per call.
    for (const Outcome outcome : {Outcome::Failure, Outcome::Success}) {
        game.choose(Service::ExitScreen, outcome);
        AdSupport::AdWrapper::sharedInstance()->showFinishScreen(recorder->note("finish"), recorder->note("error"));
        game.settle();
    }
    EXPECT_THAT(recorder->heard, ElementsAre("error", "finish"));
}

TEST_F(Services, AWebViewClosesOnAKnownLinkOnly) {
    recorder->observe("NOTIFICATION_WEBVIEW_CLOSE");
    game.choose(Service::WebView, Outcome::Wait);

    BrowserLauncher::showWebView("https://example.org/");
    // The link "shop" is not a known one, so the view stays open and no close notice goes out.
    callNative(ACTIVITY_NATIVE(callBackBrowserLinkAction), "shop");
    game.settle();
    EXPECT_THAT(recorder->heard, IsEmpty());
    game.answer(Outcome::Success);
    EXPECT_EQ(recorder->take().size(), 1u);
    // Here the view has closed from the Java side, so the wrapper must not ask for it again. With
    // the event link below the wrapper has to make that request itself, and listeners still get
    // one notice.
    EXPECT_THAT(game.javaCalls("closeWebView"), IsEmpty());

    BrowserLauncher::showWebView("https://example.org/");
    game.answer(Outcome::EventLink);
    EXPECT_EQ(game.javaCalls("closeWebView").size(), 1u);
    EXPECT_EQ(recorder->take().size(), 1u);
}

// buy() only starts a purchase, so each test decides how much time passes before it looks.
// consume() settles by itself and returns the number of crystals credited.
class Billing : public Services {
protected:
    void buy() {
        store->payProduct(
            {.success = success, .maintenance = recorder->note("maintenance"), .failure = recorder->note("failure")},
            "crystals6", 1.5f);
    }
    int consume() {
        // -1 means that the callback never ran, which a count of 0 could not tell. The variable is
        // captured by reference, so the answer has to arrive within settle(), before this method
        // returns.
        int crystals = -1;
        store->consumeRemainingProducts([&](int count) { crystals = count; });
        game.settle();
        return crystals;
    }

    OSPurchaseWrapper::PurchaseWrapper* store = OSPurchaseWrapper::PurchaseWrapper::sharedInstance();
    // Every purchase credited with this reply is worth 6, so a total tells how many purchases it
    // covers.
    const Fault credit = Fault::reply(0, Json::object({{"qty", 6}}));
};

TEST_F(Billing, ListsTheProductsInOrder) {
    // Writes one line per answer, even for an empty list, so an empty entry in the recorder means
    // that a list arrived without products.
    const auto list = [&](const std::vector<PurchaseItem>& items) {
        std::string line;
        for (const PurchaseItem& item : items)
            line += engine::format("%s %s %.2f;", item.productId, item.priceText, item.priceValue);
        recorder->heard.push_back(line);
    };
    const auto request = [&](const std::vector<std::string>& ids) {
        store->requestProducts(list, recorder->note("failure"), ids);
        game.settle();
    };

    // The ids are deliberately out of alphabetical order: the answer has to keep the order of the
    // request.
    request({"b", "a"});
    request({});
    game.choose(Service::ProductList, Outcome::Failure);
    request({"a"});
    // This request stays unanswered, so its callback is still pending when the malformed text is
    // handed in below. That text must end in an empty list and an error report, which has to be
    // announced beforehand.
    game.choose(Service::ProductList, Outcome::Wait);
    request({"a"});
    game.expectErrorReport("not a list");
    callNative(ACTIVITY_NATIVE(callBackSuccessRequestProducts), "not a list");
    game.settle();

    EXPECT_THAT(recorder->heard, ElementsAre("b $0.99 0.99;a $1.99 1.99;", "", "failure", ""));
    EXPECT_EQ(game.javaCalls("setBillingMessage").size(), 1u);
}

TEST_F(Billing, APurchaseSucceedsHalfASecondAfterTheStoreSaysSo) {
    server().inject("purchase/achoco/", credit);

    buy();
    // 15 steps at 30 a second make half a second, and the success must not be heard yet. Three
    // more steps have to be enough.
    game.step(15);
    EXPECT_THAT(recorder->heard, IsEmpty());
    game.step(3);

    EXPECT_THAT(recorder->heard, ElementsAre("success"));
    EXPECT_EQ(argumentsOf("addPaymentProduct"),
              values("77", "crystals6", 1.5f, server().url() + "v1/purchase/achoco/", "en"));
    // A purchase that was credited at once leaves nothing behind to consume.
    EXPECT_EQ(consume(), 0);
}

TEST_F(Billing, APaidPurchaseIsKeptUntilTheServerCreditsItsBuyer) {
    // The server refuses to credit for now. The purchase that the store confirms therefore ends in
    // "maintenance", the other two in "failure".
    server().inject("purchase/achoco/", Fault::maintenance("later"));
    for (const Outcome outcome : {Outcome::Success, Outcome::Interrupted, Outcome::Cancel}) {
        game.choose(Service::Purchase, outcome);
        buy();
        game.settle();
    }
    EXPECT_THAT(recorder->heard, ElementsAre("maintenance", "failure", "failure"));
    EXPECT_EQ(consume(), 0);

    server().inject("purchase/achoco/", credit);
    // Another player is signed in, so the kept purchases must be neither credited to 78 nor lost
    // for 77.
    user->setUid(78);
    EXPECT_EQ(consume(), 0);
    user->setUid(77);
    // 12 is twice 6: the confirmed and the interrupted purchase were both kept, the cancelled one
    // was not. Once credited they are gone, so the next call gives 0.
    EXPECT_EQ(consume(), 12);
    EXPECT_EQ(consume(), 0);
}
