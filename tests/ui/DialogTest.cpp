/*
 * Tests the modal dialogs over one screen that has a button of its own behind them. Callbacks
 * append a word to a shared string, so a single comparison shows which of them ran and in what
 * order. The back key is passed to the dialogs directly, followed by a frame in which the dialog
 * can close. The last two tests cover an older kind of dialog.
 */
#include "game/data/player/UserModel.h"
#include "game/ui/buttons/ButtonMenu.h"
#include "game/ui/dialogs/SortBaseDialog.h"
#include "game/ui/legacy/YesNoDialogScene.h"
#include "game/ui/screens/CCAndroidLayer.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace support;

namespace {

class Dialog : public StageTest {
protected:
    Callback<> note(std::string event) {
        return [this, event] { events += event + ' '; };
    }

    bool pressBack() {
        const bool taken = DialogLayer::passBackKeyToTopDialog();
        game.step();
        return taken;
    }

    SortBaseDialog* showSortDialog() {
        using enum SortOrders;
        auto* dialog = SortBaseDialog::create({Registration, Level, Attribute, Rarity});
        dialog->setTarget([this](SortOrders order) { events += format("order%d ", order); });
        return show(dialog);
    }

    // The order of these members matters: `menu` is built on `screen`, and members are initialised
    // in the order of their declaration.
    std::string events;
    CCAndroidLayer* screen = show(make<CCAndroidLayer>());
    Menu* menu =
        screen->addPinned(ButtonMenu::create("Button/Cancel.png", {200, 62}, note("behind")), 0, fromTop(0, -60));
};

TEST_F(Dialog, HoldsTheScreenUntilItIsAnswered) {
    // The callback looks at the button behind to prove that the screen is released before the
    // answer is reported.
    screen->showModalYesNo(
        "Sure?", [this] { events += menu->isEnabled() ? "yes " : "too early "; }, note("no"));
    menu->setEnabled(true);  // the dialog swallows touches in any case
    game.touch("Cancel.png");
    // Undoes the change above. Otherwise the callback would find the button enabled by the test
    // and not by the dialog.
    menu->setEnabled(false);
    game.tap(dialogYes);
    EXPECT_FALSE(game.shows("Sure?"));
    EXPECT_EQ(UserModel::getInstance()->getDialogStackCount(), 0);

    game.tap("Cancel.png");
    EXPECT_EQ(events, "yes behind ");
}

TEST_F(Dialog, TheBackKeyClosesTheLatestByItsHarmlessButton) {
    const ButtonPicture button{"Button/OK.png", {160, 60}};
    screen->showModalMessage("One", note("ok"));
    EXPECT_FALSE(menu->isEnabled());
    screen->showModalYesNo("Two", note("yes"), note("no"));
    modal::showChoice(screen, "Three", {button, {}, button}, [this](int tag) { events += format("%d ", tag); });
    showSortDialog();

    for (int open = 4; open > 0; --open) {
        EXPECT_EQ(game.count(ofType<DialogLayer>()), open);
        pressBack();
    }
    // The sort dialog on top closes without a word, then the choice reports 10000, the question
    // its no and the message its ok.
    EXPECT_EQ(events, "10000 no ok ");
    EXPECT_FALSE(pressBack());
}

TEST_F(Dialog, ThreeButtonsWiderThanTheirSpacingNarrowToLeaveAGapBetweenThem) {
    const ButtonPicture wide{"Button/OK.png", {180, 62}};
    modal::showChoice(screen, "Three", {wide, wide, wide}, [](int) {});
    game.step(30);
    std::vector<Node*> buttons;
    for (int tag = 10001; tag <= 10003; ++tag) buttons.push_back(game.waitFor(buttonTagged(tag)));
    for (size_t left = 0; left + 1 < buttons.size(); ++left) {
        // The gap is the distance of the centres less half of both widths: centres 175 apart with
        // buttons 165 wide leave exactly 10, while widths of 180 would overlap by 5.
        const float gap = (centerOf(buttons[left + 1]).x - centerOf(buttons[left]).x) -
                          (buttons[left]->getContentSize().width + buttons[left + 1]->getContentSize().width) / 2;
        EXPECT_GE(gap, 10) << "between buttons " << left + 1 << " and " << left + 2;
    }
}

TEST_F(Dialog, OnlyADialogOnTheStageTakesTheBackKey) {
    screen->showModalMessage("Below", note("below"));
    // The reference keeps the dialog alive after it has left the stage, so the back key has to
    // pass over a dialog that still exists.
    const Ref<DialogLayer> kept = screen->showModalMessage("Kept", note("kept"));
    kept->removeFromParent();
    EXPECT_TRUE(pressBack());
    EXPECT_EQ(events, "below ");
    EXPECT_FALSE(pressBack());

    // Back on the stage, it is the top dialog again; under a pushed scene it is not.
    screen->addChild(kept.get(), 99999);
    director().pushScene(Scene::create());
    game.step();
    EXPECT_FALSE(pressBack());
    director().popScene();
    game.step();
    EXPECT_TRUE(pressBack());
    EXPECT_EQ(events, "below kept ");
}

TEST_F(Dialog, ClosesEvenWhenItsScreenIsGone) {
    // The dialog hangs on the screen's parent and so outlives the screen. Its callback is bound to
    // the screen and is dropped with it, but the button still closes the dialog.
    screen->showModalMessage("Late", bind(screen, [this] { events += "called"; }), {.parent = screen->getParent()});
    screen->removeFromParent();
    game.tap(dialogOk);
    EXPECT_FALSE(game.shows("Late"));
    EXPECT_EQ(events, "");
}

TEST_F(Dialog, StaysInTheMiddleWhenTheWindowTurns) {
    const ButtonPicture button{"Button/OK.png", {160, 60}};
    DialogLayer* dialog = modal::showChoice(screen, "Turn", {button, {}, button}, {});
    game.rotate();
    game.wait(1);

    EXPECT_EQ(dialog->getContentSize(), Size(1136, 640));
    EXPECT_EQ(centerOf(game.find("Turn")), Point(568, 370));
    // An empty middle button leaves its place free: the outer two stay 175 to either side of 568,
    // at 393 and 743.
    EXPECT_EQ(centerOf(game.find(dialogOk)), Point(393, 195));
    EXPECT_FALSE(game.shows(dialogYes));
    EXPECT_EQ(centerOf(game.find(dialogThird)), Point(743, 195));
    EXPECT_EQ(centerOf(game.find(dialogClose)), Point(808, 480));
}

TEST_F(Dialog, BringsAReplacedTreeBackOnce) {
    // The dialog must not be a child of the screen here, since the screen is the very tree it
    // takes away.
    DialogLayer* dialog = screen->showModalMessage("Over", {}, {.parent = screen->getParent()});
    const Point place = centerOf(game.find("Cancel.png"));
    dialog->replaceLayer(screen);
    EXPECT_FALSE(game.shows("Cancel.png"));
    dialog->repositReplacedLayer();
    // The second call finds nothing left to bring back and must not move or add anything.
    dialog->repositReplacedLayer();
    EXPECT_EQ(centerOf(game.find("Cancel.png")), place);
}

TEST_F(Dialog, TheSortDialogReportsAChoiceAndClosesOnATouchOutside) {
    showSortDialog();
    // The board is 500 by 285 around (320, 568), and two rows divide its height in four.
    EXPECT_LT(centerOf(game.find("ATTR.png")).distance({445, 568}), 0.01f);
    EXPECT_LT(centerOf(game.find("Rare.png")).distance({195, 496.75f}), 0.01f);
    game.tap("Level.png");
    EXPECT_FALSE(game.shows("WORD_SORT_SELECT"));

    // Scaled, the board is 625 wide and reaches from 7.5 to 632.5, so a touch at 20 is inside it.
    // Unscaled it would begin at 70 and the same touch would close the dialog.
    showSortDialog()->setScale(1.25f);
    game.touch(Point(20, 568));
    EXPECT_TRUE(game.shows("WORD_SORT_SELECT"));
    game.touch("Cancel.png");
    EXPECT_FALSE(game.shows("WORD_SORT_SELECT"));
    EXPECT_EQ(events, "order7 ");
}

TEST_F(Dialog, TheOlderKindFreesTheSceneWithItsLastDialog) {
    Node* first = show(SingleButtonDialogScene::createWithModal("First"));
    Node* second = show(SingleButtonDialogScene::createWithModal("Second"));

    game.tap(picture("CloseNoticeButton.png").in(second));
    game.waitUntilGone("Second");
    // One dialog of this kind is still open, so the button behind has to stay disabled until that
    // one closes too.
    EXPECT_FALSE(menu->isEnabled());

    game.tap(picture("OK.png").in(first));
    game.waitUntilGone("First");
    EXPECT_TRUE(menu->isEnabled());
}

TEST_F(Dialog, TheOlderQuestionEndsTheGameOnlyOnYes) {
    const auto ask = [this] {
        // One handler hears both answers, so it has to tell them apart itself.
        screen->addChild(YesNoDialogScene::create("Quit?", bind(screen, &CCAndroidLayer::btnEndGameDialog)), 1, 1000);
    };
    ask();
    game.tap("Button_No.png");
    EXPECT_FALSE(game.shows("Quit?"));
    EXPECT_FALSE(director().hasEnded());

    ask();
    game.tap("Button_Yes.png");
    // The end is waited for, as it need not come in the frame of the tap.
    game.waitUntil("the end", [] { return director().hasEnded(); });
}

}  // namespace
