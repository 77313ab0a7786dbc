/*
 * Feeds SDL events to host::Desktop and watches what becomes of them in the game. Events go into
 * SDL's queue, pollInput takes them out, and one game step follows, so all events of one
 * frameAfter call belong to the same frame. InputLog and Recorder note what arrives: touches and
 * keys in the one, notifications and service answers in the other. The window is 320 by 568 points
 * and the game's stage twice that, so mouse positions are converted on the way.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "game/app/social/FBWrapper.h"
#include "game/devtools/battle/BattleDeveloperMenu.h"
#include "host/Files.h"
#include "host/desktop/Desktop.h"
#include "host/desktop/QuestionSheet.h"
#include "tests/app/Recorder.h"
#include "tests/support/GameTest.h"
#include "tests/support/battle/Battles.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Writes down the touches and keys that reach the game.
class InputLog : public Layer {
public:
    InputLog() {
        enableTouch(0);
        setKeypadEnabled(true);
    }
    bool onTouchBegan(const Touch& touch) override {
        events.push_back(engine::format("down %.0f,%.0f", touch.location.x, touch.location.y));
        // Claims the touch, so that its end is reported to this layer as well.
        return true;
    }
    void onTouchEnded(const Touch&) override { events.push_back("up"); }
    void keyBackClicked() override { events.push_back("back"); }

    std::vector<std::string> events;
};

}  // namespace

class Desktop : public support::StageTest {
protected:
    Desktop() : StageTest({.size = {320, 568}}) {}

    void frameAfter(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        desktop.pollInput();
        game.step();
    }
    static SDL_Event key(SDL_Keycode code) { return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}}; }
    // The default position lands at 20,1000 in the game: both values double, and y is counted from
    // the bottom, 1136 - 2 * 68 = 1000.
    static SDL_Event button(Uint32 type, int x = 10, int y = 68) {
        return {.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
    }
    static SDL_Event window(Uint8 change) { return {.window = {.type = SDL_WINDOWEVENT, .event = change}}; }

    host::Desktop desktop{game.host()};
};

TEST_F(Desktop, AClickLastsAFrameAndTheKeysWork) {
    const InputLog* log = show(make<InputLog>());

    frameAfter({button(SDL_MOUSEBUTTONDOWN), button(SDL_MOUSEBUTTONUP)});
    // Press and release came in one poll, yet only the press has arrived. The release is held back
    // for the next frame, so that the game sees the button down for a whole frame.
    EXPECT_THAT(log->events, ElementsAre("down 20,1000"));
    frameAfter({key(SDLK_ESCAPE), key(SDLK_F2)});

    // The held release comes before the keys of its frame. Escape acts as the back key, and F2
    // turns the stage on its side.
    EXPECT_THAT(log->events, ElementsAre("down 20,1000", "up", "back"));
    EXPECT_EQ(winSize(), Size(1136, 640));
}

TEST_F(Desktop, F3OpensTheBattlesDeveloperMenuOnlyUnderTheDeveloperOption) {
    support::startBattle(game);
    frameAfter({key(SDLK_F3)});
    EXPECT_FALSE(game.shows(support::ofType<BattleDeveloperMenu>())) << "the game as shipped has no developer key";

    desktop.enableDeveloperKey();
    frameAfter({key(SDLK_F3)});
    EXPECT_TRUE(game.shows(support::ofType<BattleDeveloperMenu>()));
    // The same key closes the menu again.
    frameAfter({key(SDLK_F3)});
    EXPECT_FALSE(game.shows(support::ofType<BattleDeveloperMenu>()));
}

TEST_F(Desktop, TheWheelPinches) {
    ScrollView* view = show(ScrollView::create(winSize()));
    view->setContentSize({3000, 3000});
    view->setZoomRange(0.5f, 2);

    frameAfter({{.wheel = {.type = SDL_MOUSEWHEEL, .y = 2}}});
    // Frames without input let the pinch run its course. Two notches at 1.1 each give 1.1 * 1.1 =
    // 1.21.
    for (int frame = 0; frame < 10; ++frame) frameAfter({});

    EXPECT_NEAR(view->getZoomScale(), 1.21f, 0.01f);
}

TEST_F(Desktop, OnlyAReturnFromMinimisingMakesTheAppActive) {
    const Ref<Recorder> recorder = make<Recorder>();
    recorder->observe("applicationDidBecomeActive");

    // A restored window that was not minimised before must not count as a return.
    frameAfter({window(SDL_WINDOWEVENT_SHOWN), window(SDL_WINDOWEVENT_RESTORED)});
    game.settle();
    EXPECT_EQ(recorder->heard.size(), 0u);

    const unsigned frames = director().getTotalFrames();
    frameAfter({window(SDL_WINDOWEVENT_MINIMIZED)});
    // The game was stepped, but a minimised window runs no frame, so the director's count stands
    // still.
    EXPECT_EQ(director().getTotalFrames(), frames);
    frameAfter({window(SDL_WINDOWEVENT_RESTORED)});
    game.settle();
    EXPECT_EQ(recorder->heard.size(), 1u);
}

TEST_F(Desktop, ASimulatedServiceAsksOnASheetThatTakesTheInput) {
    const InputLog* log = show(make<InputLog>());
    show(LayerColor::create({200, 0, 0, 255}));
    // Taken before the sheet opens, to prove at the end that it leaves no trace on the picture.
    const Image plain = game.pixels();
    const Ref<Recorder> recorder = make<Recorder>();
    game.choose(support::Service::FacebookLogin, support::Outcome::Wait);
    const auto signIn = [&] {
        FBSupport::FBWrapper::sharedInstance()->fbLogin(recorder->note("success"), recorder->note("failure"),
                                                        recorder->note("cancel"));
    };

    signIn();
    // The sheet is laid out in window points, the same units as the mouse events, so this area
    // serves both for the pixel check and for the click.
    const SDL_Rect second = host::QuestionSheet(*game.host().simulator().openQuestion(), {320, 568}).buttonArea(1);
    desktop.run(1, files() / "sheet.png");
    const Image shown = Image::decode(host::readFile(files() / "sheet.png")).value();
    EXPECT_GT(shown.at(second.x + 1, second.y + 1).g, 200);
    // The layer's red of 200 is down to about 82 in the corner: the sheet darkens the game but
    // does not hide it.
    EXPECT_NEAR(shown.at(2, 2).r, 82, 2);

    // This click lies beside the buttons. It must neither answer the question nor reach the layer
    // below; only the next one, on the second button, gives "failure".
    frameAfter({button(SDL_MOUSEBUTTONDOWN), button(SDL_MOUSEBUTTONUP)});
    frameAfter({button(SDL_MOUSEBUTTONDOWN, second.x, second.y), button(SDL_MOUSEBUTTONUP)});
    game.settle();
    signIn();
    // Escape answers the second question with "cancel" and does not reach the game as a back key,
    // since the log stays empty.
    frameAfter({key(SDLK_ESCAPE)});
    game.settle();

    EXPECT_THAT(recorder->heard, ElementsAre("failure", "cancel"));
    EXPECT_THAT(log->events, testing::IsEmpty());
    EXPECT_TRUE(game.pixels() == plain);
}
