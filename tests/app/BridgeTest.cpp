/*
 * Checks the calls between the game and the simulated Java side: connections and their callbacks,
 * device values, the emoji check and the key store. The fixture's `post` sends a request whose two
 * callbacks note "success: ..." or "failure: ..." in the recorder, so a test reads the outcome as
 * text. Replies are injected before the post, and they arrive only while the test steps or settles
 * the game.
 */
#include "game/app/Settings.h"
#include "game/app/bridge/NWWrapper.h"
#include "game/app/legacy/UnusedServices.h"
#include "game/app/platform/DeviceInfoUtility.h"
#include "game/app/platform/DeviceScreenUtil.h"
#include "game/app/platform/KeyStore.h"
#include "game/app/platform/StringCheckerWrapper.h"
#include "tests/app/AppTest.h"

using namespace engine;
using host::callNative;
using OSNwWrapper::NWWrapper;
using server::Fault;

class Bridge : public AppTest {
protected:
    void post(const std::string& path, const NWWrapper::TextCallback& success) {
        NWWrapper* connection = NWWrapper::create();
        connection->setTarget(success, recorder->noteText("failure"));
        connection->asyncConnection(path, R"({"name": "📖"})");
    }
    void post(const std::string& path) { post(path, recorder->noteText("success")); }
};

TEST_F(Bridge, CarriesALargeBodyUnchangedAndDeliversOnTheSecondTick) {
    // Each round adds 15 bytes of UTF-8, so the body ends at 400,005 bytes with no character cut.
    // It mixes characters of two, three and four bytes.
    std::string body;
    while (body.size() < 400'000) body += "魔導書📖é";
    server().inject("any/", {Fault::Kind::Body, body});

    post("any/path");
    // Still silent after `step(2)`; the single step that follows delivers.
    game.step(2);
    EXPECT_THAT(recorder->heard, IsEmpty());
    game.step();

    // A plain comparison, because a matcher would print the whole body when it fails.
    EXPECT_TRUE(recorder->heard == std::vector{"success: " + body});
    EXPECT_EQ(server().requests("any/path").at(0).parameters["name"].text(), "📖");
}

TEST_F(Bridge, ABrokenConnectionOrABadStatusIsOneFailure) {
    for (const Fault& fault : {Fault::drop(), Fault::httpStatus(503)}) {
        server().inject("any/", fault, 1);
        post("any/path");
        game.settle();
        // One matcher means exactly one entry: no second failure and no success beside it. `take`
        // has to empty the recorder, or the second round would find two.
        EXPECT_THAT(recorder->take(), ElementsAre(testing::StartsWith("failure: ")));
    }
}

TEST_F(Bridge, KeepsTheTargetUntilTheAnswerWhichMayStartTheNextCall) {
    server().inject("any/", {Fault::Kind::Body, "ok"});
    Object* target = make<Object>();
    // Watches the target without keeping it alive, so its life after the first step shows that the
    // waiting call holds it.
    const Weak<Object> watched = target;

    // The callback records nothing itself but posts again from within the answer. The one success
    // heard at the end is that of the second call.
    post("any/first", bind(target, [this] { post("any/second"); }));
    game.step();
    EXPECT_TRUE(watched);
    game.settle();

    EXPECT_FALSE(watched);
    EXPECT_THAT(recorder->heard, ElementsAre("success: ok"));
}

TEST_F(Bridge, IgnoresAnAnswerThatNobodyWaitsFor) {
    server().inject("any/", {Fault::Kind::Body, "ok"});
    post("any/path");
    game.settle();

    // Both native callbacks are called directly after the only request has been answered, so no
    // connection is left to take them.
    callNative(ACTIVITY_NATIVE(callBackSuccessConnection), "again");
    callNative(ACTIVITY_NATIVE(callBackFeildConnection), "late");
    game.settle();

    EXPECT_THAT(recorder->heard, ElementsAre("success: ok"));
}

TEST_F(Bridge, AMissingMethodIsLoggedAndGivesTheDefault) {
    // One function reads everything, so the same calls are compared before and after the methods
    // are gone.
    const auto readAll = [] {
        return std::tuple(DeviceInfoUtility::getDeviceInfo(), AppVersion::getBuildVersion(),
                          DeviceInfoUtility::getDeviceFreeSpace(), DeviceSupport::DeviceWrapper::getOSVersion(),
                          NWWrapper::getNetworkStatus(), SleepSupport::SleepWrapper::getSleepDisabled(),
                          StringCheckerWrapper::hasEmoji("abc"), settings::apiBase());
    };
    // Set away from the defaults first: 5,000 against -1 and true against false. Otherwise the
    // second comparison could not tell a default from a real value.
    game.host().device().limitFreeSpace(5'000);
    SleepSupport::SleepWrapper::setSleepDisabled(true);
    EXPECT_EQ(readAll(),
              std::tuple("Linux desktop", "10603", 5'000, 19.0f, NWWrapper::WiFi, true, false, server().url() + "v1/"));

    for (const char* method :
         {"getDeviceInfo", "getAppVersionCode", "getDeviceFreeSpace", "getOsVersion", "getNetworkStatus",
          "getSleepDisabled", "getLanguageCode", "getConfiguredAddress", "openChat"}) {
        game.host().vm().undefine(method);
    }
    openChatJni("hello");

    // The emoji check turns from false to true here: a text that cannot be checked counts as one
    // to refuse.
    EXPECT_EQ(readAll(),
              std::tuple("", "", -1, -1.0f, NWWrapper::Other, false, true, "https://api.zarkenfall.example/v1/"));
    EXPECT_TRUE(game.logged("Failed to find static method of getDeviceInfoJni"));
    EXPECT_TRUE(game.logged("Failed to find static method of openChatJni"));
}

// Several samples are neighbours that pin the edge of a range: U+E000 passes and U+E001 does not,
// U+F8FF does not and U+F900 does, U+245F does not and U+2460 does. A Chinese character beyond
// U+FFFF is refused like an emoji, and so is an accent written as a separate combining mark.
TEST_F(Bridge, RefusesEmojiAndSymbols) {
    for (const char* text : {"", "abc", "魔導書 마도서", "\uE000", "\uF900", "\u2460", "\u2150", "\u00AA", "\u3300"}) {
        EXPECT_FALSE(StringCheckerWrapper::hasEmoji(text)) << text;
    }
    for (const char* text : {"a\u2605", "📖", "\U00020BB7", "\uE001", "\uF8FF", "\u00A9", "\u00AE", "e\u0301", "\u20AC",
                             "\u245F", "\u2A00"}) {
        EXPECT_TRUE(StringCheckerWrapper::hasEmoji(text)) << text;
    }
}

TEST_F(Bridge, TheKeyStoreProtectsASecretAndReadsBothForms) {
    const std::string stored = KeyStore::protect("s3cret").value();
    std::string altered = stored;
    // Swaps the last character for one that is sure to differ: a '0' becomes '1', anything else
    // '0'.
    altered.back() = altered.back() == '0' ? '1' : '0';

    EXPECT_THAT(stored, testing::Not(testing::HasSubstr("s3cret")));
    EXPECT_NE(KeyStore::protect("s3cret"), stored);
    EXPECT_EQ(KeyStore::reveal(stored), "s3cret");
    EXPECT_EQ(KeyStore::reveal("unprotected"), "unprotected");
    // Text that was never protected comes back as it is, but a protected text that was changed
    // gives nothing.
    EXPECT_EQ(KeyStore::reveal(altered), std::nullopt);

    game.host().vm().undefine("encryptWithDeviceKey");
    // Without the device key's method there is no result at all, instead of the secret in plain
    // form.
    EXPECT_EQ(KeyStore::protect("s3cret"), std::nullopt);
}
