/*
 * Checks the answers of small helpers, the way back from a web page to the title, and the download
 * of a photo under a cache name. The web page and the photo need the game to run on, so those
 * tests settle or wait before they look at the result.
 */
#include "game/app/Settings.h"
#include "game/app/billing/PurchaseWrapper.h"
#include "game/app/legacy/UnusedServices.h"
#include "game/app/legacy/UnusedUtilities.h"
#include "game/app/platform/AdWrapper.h"
#include "game/app/platform/BrowserLauncher.h"
#include "game/ui/photos/CCAsyncSprite.h"
#include "game/ui/photos/TextWriterUtil.h"
#include "game/ui/screens/CCAndroidLayer.h"
#include "host/Files.h"
#include "tests/app/AppTest.h"

using namespace engine;

namespace {

// Counts the calls, so that a test can see that the opener was told, and how often.
class AnimatedScreen : public CCAndroidLayer {
public:
    void releaseAnimation() override { ++releases; }
    int releases = 0;
};

}  // namespace

using Legacy = AppTest;

TEST_F(Legacy, SmallFunctionsKeepTheirAnswers) {
    EXPECT_EQ(StringUtil::convertSecToTime(125), "02:05");
    // Minutes do not roll over into hours: 6000 seconds are 100 minutes.
    EXPECT_EQ(StringUtil::convertSecToTime(6000), "100:00");
    EXPECT_TRUE(StringUtil::endsWith("a/", '/'));
    // An empty text has no last character; reading its terminator instead would make this true.
    EXPECT_FALSE(StringUtil::endsWith("", '\0'));
    EXPECT_TRUE(OSPurchaseWrapper::PurchaseWrapper::canPayments());
    EXPECT_FALSE(AdSupport::AdWrapper::has4inchDisplay());

    TellmarSupport::TellmarWrapper::openChat("hello");
    EXPECT_THAT(game.javaCalls("openChat"), IsEmpty());
    TextWriterUtil::create("store.txt")->setString("key", "value");
    // A second object made with the same file name finds the value, so it does not live in the
    // first object alone.
    EXPECT_EQ(TextWriterUtil::create("store.txt")->getStringForKey("key"), "value");
}

TEST_F(Legacy, APageThatReturnsToTheTitleTellsItsOpenerIfThatStillLives) {
    game.choose(support::Service::WebView, support::Outcome::TitleLink);
    Ref<AnimatedScreen> opener = make<AnimatedScreen>();

    NativeKit::BrowserLauncher::showWebViewWithScene("https://example.org/", opener);
    game.settle();
    EXPECT_EQ(opener->releases, 1);

    // With the opener released and none passed, the page returns to the title with nobody to tell.
    // There is no count to check; the game only has to settle.
    opener.reset();
    NativeKit::BrowserLauncher::showWebView("https://example.org/");
    game.settle();
}

TEST_F(Legacy, APhotoReloadedUnderACacheNameIsDownloadedOnce) {
    const std::string placeholder = "stateless/Base/PillarLeftForIPad.jpg";
    // The unusual size of 3 by 5 tells the photo from the placeholder in the wait below.
    Image(3, 5).savePng(files() / "photo.png");
    server().inject("cdn/photo", {server::Fault::Kind::Body, host::readFile(files() / "photo.png")});
    CCAsyncSprite* sprite = show(CCAsyncSprite::create(placeholder));

    for (int load = 0; load < 2; ++load) {
        sprite->reloadImage(settings::cdnBase() + "photo.png", placeholder, "friend");
        game.waitUntil("the photo", [&] { return sprite->getTextureRect().size == Size(3, 5); });
    }

    // Two loads and one request: the second load was served under the name "friend".
    EXPECT_EQ(server().requests("cdn/photo").size(), 1u);
}
