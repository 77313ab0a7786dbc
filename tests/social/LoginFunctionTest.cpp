#include "game/data/player/UserModel.h"
#include "game/social/legacy/LoginFunctionLayer.h"
#include "game/ui/text/LocalizedString.h"
#include "tests/support/GameTest.h"
#include "tests/support/home/Startup.h"

using namespace engine;
using namespace support;

namespace {

using LoginFunction = StageTest;

TEST_F(LoginFunction, AFailedOrCancelledSignInSaysSoAndASuccessfulOneConvertsTheAccount) {
    UserModel::getInstance()->setSns(Sns::Guest);
    UserModel::getInstance()->setPw("device-password");
    Node* stage = show(Node::create());
    stage->addChild(LoginFunctionLayer::create());
    game.step();

    const std::pair<Outcome, const char*> refusals[] = {{Outcome::Failure, "MESSAGE_FAIL_FACEBOOK_LOGIN"},
                                                        {Outcome::Cancel, "MESSAGE_CANCEL_FACEBOOK_LOGIN"}};
    for (const auto& [outcome, text] : refusals) {
        game.choose(Service::FacebookLogin, outcome);
        game.tap(facebookButton);
        game.waitFor(localized(text));
        game.tap(dialogOk);
        // The message has to be gone before the next round taps the login button again.
        game.waitUntilGone(localized(text));
        EXPECT_EQ(UserModel::getInstance()->getSns(), Sns::Guest) << text;
    }
    // Still empty after both refusals, so the request found below can only come from the success.
    EXPECT_TRUE(server().requests("user/convert/").empty());

    game.choose(Service::FacebookLogin, Outcome::Success);
    game.tap(facebookButton);
    game.waitUntil("the conversion", [&] { return !server().requests("user/convert/").empty(); });
    // The conversion carries the password the guest account already had.
    EXPECT_EQ(server().requests("user/convert/").front().parameters["pw"].text(), "device-password");
    EXPECT_EQ(UserModel::getInstance()->getSns(), Sns::Facebook);
}

}  // namespace
