/*
 * Tests the dialog for sharing a find and its relative that only links an account. The account's
 * network decides what the share dialog offers: a guest gets login buttons, a linked player the
 * post button. Posting is tested by choosing the service's outcome before the tap and watching
 * whether the dialog stays. The rest measures where the words and the close button stand.
 */
#include "game/data/player/UserModel.h"
#include "game/social/accounts/BoastDialog.h"
#include "game/ui/text/LocalizedString.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace support;

namespace {

using ShareDialog = StageTest;

const Query shareButton = picture("Button/Wall_Posts_Bunner.png");

TEST_F(ShareDialog, AGuestIsOfferedTheSignInAndALinkedPlayerThePost) {
    UserModel::getInstance()->setSns(Sns::Guest);
    show(BoastDialog::create({}, "A rare find!", "Rare", "Found by me", "picture.png"));
    // For a guest the invitation to sign in is appended to the words of the find.
    EXPECT_TRUE(game.shows(text("A rare find!" + CCLocalizedString("MESSAGE_SNS_LOGIN_DOIT"))));
    EXPECT_TRUE(game.shows(picture("Button_Facebooklogin.png")));
    EXPECT_FALSE(game.shows(shareButton));

    // The dialog that only connects asks nothing more.
    show(SnsConnectDialog::create({}, "Link your account"));
    EXPECT_TRUE(game.shows(text("Link your account")));
}

TEST_F(ShareDialog, AFailedPostKeepsTheDialogAndADoneOneClosesIt) {
    UserModel::getInstance()->setSns(Sns::Facebook);
    int closed = 0;
    show(BoastDialog::create([&] { ++closed; }, "A rare find!", "Rare", "Found by me", "picture.png"));
    game.settle();
    EXPECT_FALSE(game.shows(picture("Button_Facebooklogin.png")));

    game.choose(Service::SocialPost, Outcome::Failure);
    game.tap(shareButton);
    game.waitFor(localized("MESSAGE_FAIL_SENDREQUEST"));
    game.tap(dialogOk);
    // The close callback must not run on a failure, since the player can post again from the same
    // dialog.
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(game.shows(ofType<BoastDialog>()));

    game.choose(Service::SocialPost, Outcome::Success);
    game.tap(shareButton);
    game.waitUntilGone(ofType<BoastDialog>());
    EXPECT_EQ(closed, 1);
    // Both attempts reached the network, the failed one and the successful one.
    EXPECT_EQ(game.javaCalls("postWall").size(), 2u);
}

TEST_F(ShareDialog, ALongFindStaysClearOfTheCloseButton) {
    const std::string find = "You got the 5-star Phoenix Solvane of the Undying Blaze!";
    // Both accounts are measured, because the guest's words are longer by the invitation.
    for (const int network : {Sns::Guest, Sns::Facebook}) {
        UserModel::getInstance()->setSns(network);
        BoastDialog* dialog = show(BoastDialog::create({}, find, "Rare", "Found by me", "picture.png"));
        // The first turn checks the dialog as it opened and the second after the window has been
        // rotated.
        for (int turn = 0; turn < 2; ++turn) {
            game.settle();
            const Rect words = game.waitFor(tagged(1000).in(dialog))->getWorldBoundingBox();
            const Rect close = game.waitFor(picture("CloseNoticeButton.png").in(dialog))->getWorldBoundingBox();
            EXPECT_FALSE(words.intersects(close)) << "network " << network << ", turn " << turn;
            game.rotate();
        }
        dialog->removeFromParent();
    }
}

TEST_F(ShareDialog, TheConnectDialogStandsOnTheShareDialogsBoardWithNarrowerWords) {
    UserModel::getInstance()->setSns(Sns::Guest);
    SnsConnectDialog* dialog = show(SnsConnectDialog::create({}, "Link your account"));
    game.settle();
    const Node* board = game.find(ofType<Scale9Sprite>().in(dialog));
    ASSERT_TRUE(board);
    EXPECT_EQ(board->getWorldBoundingBox().size, Size(600, 500));
    const Point close = game.find(picture("CloseNoticeButton.png").in(dialog))->getWorldBoundingBox().center();
    // On a centred board of 600 by 500 the button's middle is 55 in from the right edge (300 -
    // 245) and 55 below the top (250 - 195).
    EXPECT_NEAR(close.x, winCenter().x + 245, 0.5);
    EXPECT_NEAR(close.y, winCenter().y + 195, 0.5);
    // The words stand in 70 % by 50 % of 600 by 450.
    EXPECT_EQ(game.find(tagged(1000).in(dialog))->getContentSize(), Size(420, 225));
}

}  // namespace
