/*
 * Plays small scripts through ScriptPlayer and checks the order and timing of their steps, and
 * what remains on screen and in the audio. A script is a list of steps written as a property list
 * to the test's folder; its trace steps append letters to the variable "@trace", so the final
 * string shows which steps ran and in what order. The fixture shows one player and counts its End
 * events. Steps that take no time run inside playScript itself, so some checks follow play
 * directly, while waits and ends need game frames.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "game/script/assets/SPAssetManager.h"
#include "game/script/elements/SPCharacter.h"
#include "game/script/elements/SPDialog.h"
#include "game/script/player/ScriptPlayerManager.h"
#include "game/ui/audio/AudioManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/script/Reading.h"

namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;
using Event = SP_PLAYER_EVENT;

Value step(const char* target, const std::string& type, Value value = {}) {
    Dictionary described{{"target", target}, {"type", type}};
    // A null value leaves the key out, so steps such as "endif" are written without one.
    if (!value.isNull()) described.set("value", value);
    return described;
}

Value command(const char* type, Value value = {}) {
    return step("player", type, value);
}

/// Adds a letter to "@trace", which shows the steps that ran.
Value trace(const std::string& letter) {
    // "@+" joins text: with "@trace" at "a", the letter "b" gives "ab". The "@i+1" used further
    // down adds numbers instead. The letter may also be a variable, as in the test of calls.
    return command("var_set", Array{"@trace", "@trace@+" + letter});
}

class Scripts : public StageTest {
protected:
    Scripts() {
        fileUtils().addSearchPath(files().string());
        // The "localize" entry of the scripts names this file, which is how "@word.who" becomes
        // "Folia".
        put("Scenario/defs/test.plist", Dictionary{{"en", Dictionary{{"hello", "Hello"}, {"who", "Folia"}}}});
        player = ScriptPlayer::createWithSharedScene();
        player->addEventCallback(Event::End, [this] { ++ends; });
        show(player.get());
    }

    void put(const std::string& name, const Value& content) {
        fileUtils().write(files() / name, toPropertyList(content));
    }
    void putScript(const std::string& name, const Array& steps) {
        put(name, Dictionary{{"resource", Array{"assets.plist"}}, {"localize", "test.plist"}, {"sequence", steps}});
    }
    void play(const Array& steps) {
        // The same file is overwritten on each call, so a test that plays several scripts relies
        // on the player reading it again.
        putScript("script.plist", steps);
        player->playScript("script.plist");
    }

    std::string traced() const { return player->getVar("@trace"); }
    int framesUntil(const std::string& expected) {
        int frames = 0;
        // Returns 0 if the trace already matches. The limit keeps a stuck script from hanging the
        // test, but reaching it fails nothing here, so the caller has to check the trace or the
        // count.
        for (; traced() != expected && frames < 1000; ++frames) game.step();
        return frames;
    }

    Ref<ScriptPlayer> player;
    int ends = 0;
};

TEST_F(Scripts, EveryTypeOfStepCompletesExactlyOnce) {
    // One row covers several step types, separated by spaces, that share a target and a value.
    // Unknown types and the unknown target "nobody" are listed too, because a step the player
    // cannot carry out must still let the script go on.
    struct Types {
        const char* target;
        const char* names;
        Value value;
    };
    const Types table[] = {
        {"bg", "load1 load2", "@asset.bg_forest"},
        {"bg", "loadk1 loadk2", "bg_glade"},
        {"bg", "show1 show2 crossin1 crossin2 black fadeout1 fadein1 fadeout2 fadein2 hide unknown", {}},
        {"chara", "load pattern", "@asset.figure_calm"},
        {"chara", "loadk patternk", "mark_!"},
        {"chara", "in out in_left out_left unknown", {}},
        {"fader",
         "show hide out in flash_once flash_twice fadeout_white fadein_white fadeout_white_fast "
         "fadein_white_fast fadeout_white_long fadein_white_long unknown",
         {}},
        {"title", "set set_localize play set_play set_play_localize unknown", "hello"},
        {"title_h1", "set set_localize set_play_localize", {}},
        {"title_h2", "set_play", "Two"},
        {"root", "nothumb thumb dialog_position ch1_position unknown", "CENTER"},
        {"root", "shake", {}},
        {"root", "shake", "2"},
        {"root", "shake", "3"},
        {"dialog", "in shake out dialog_in dialog_out name namek text text_localize speed clear unknown", "who"},
        {"dialog", "thumbnail", "Scenario/Demo_Shared/Assets/Heroine/Thumb_W.png"},
        {"dialog", "thumbnailk", "thumb_calm"},
        {"dialog", "speed text text_localize", "INSTANT"},
        {"sound", "music_play music_once_play", "sounds/Tale"},
        {"sound", "music_playk music_once_playk", "music_home"},
        {"sound", "sound_play", "sounds/TapSE1"},
        {"sound", "sound_playk", "sound_book"},
        {"sound",
         "music_pause music_resume music_mute music_unmute music_small music_normal music_fadeout "
         "music_fadein music_fadeout_async music_fadein_async music_stop sound_mute sound_unmute mute_all "
         "unmute_all unknown",
         "FAST"},
        {"player", "label goto delay wait var_set if elsif else endif log unknown", {}},
        {"nobody", "in", {}},
    };
    for (const auto& [target, names, value] : table) {
        std::istringstream words(names);
        for (std::string type; words >> type;) {
            // A second completion would release the long delay; none would never reach it.
            player->setVar("@trace", "");
            play({step(target, type, value), trace("a"), command("delay", "60"), trace("b")});
            framesUntil("a");
            // Gives a late second completion time to show itself as "ab", while staying far below
            // the delay of 60.
            game.wait(0.7);
            EXPECT_EQ(traced(), "a") << target << " " << type;
        }
    }
}

TEST_F(Scripts, ConditionsAndLabelsSteerAndIgnoreTaps) {
    // The first entry of a condition is the zero-based index of the step to go on from when it
    // fails: 4 is the "elsif", 6 the "else", 8 the "endif". With "@i" at 1, 2 and 3 the passes add
    // "a", "b" and "c". On the third, 3 < 3 fails and leads to step 12, past the "goto"; the
    // unknown label is skipped, "d" is added and the delay holds back "e".
    play({command("label", "again"), command("var_set", Array{"@i", "@i+1"}),
          command("if", Array{"4", "@i", "==", "1"}), trace("a"), command("elsif", Array{"6", "@i", "<=", "2"}),
          trace("b"), command("else", Array{"8"}), trace("c"), command("endif"),
          command("if", Array{"12", "@i", "<", "3"}), command("endif"), command("goto", "again"), command("endif"),
          command("goto", "nowhere"), trace("d"), command("delay", "60"), trace("e")});
    for (int tap = 0; tap < 30; ++tap) {
        game.fingerDown(winCenter());
        game.fingerUp(winCenter());
        game.step();
    }
    EXPECT_EQ(traced(), "abcd");
}

TEST_F(Scripts, ALongChainRunsInOneFrameAndAJumpKeepsTheVariables) {
    putScript("second.plist", {trace("b"), command("exit"), trace("c")});
    // Labels complete at once, so running each step from inside the one before could exhaust the
    // stack here. The jump drops the rest of its script, so "x" never runs, and "exit" does the
    // same to "c".
    Array steps(20'000, command("label"));
    steps.insert(steps.end(), {trace("a"), command("jump", "second.plist"), trace("x")});
    play(steps);
    EXPECT_EQ(traced(), "ab");
    game.step();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player->getParent(), nullptr);
}

TEST_F(Scripts, JumpsThatNeverReachAStepThatWaitsAreABrokenScript) {
    game.expectMissing("script.plist: more than 100 jumps");
    game.expectMissing("ring.plist: more than 100 jumps");
    play({trace("a"), command("jump", "script.plist")});
    game.step();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player->getParent(), nullptr);

    // A ring of two, and a chain that counts its way out after a few jumps, which is no loop at all.
    player = ScriptPlayer::createWithSharedScene();
    player->addEventCallback(Event::End, [this] { ++ends; });
    show(player.get());
    // In this ring the odd jumps lead to ring.plist, the 101st among them, and that is the name
    // the second expected message carries.
    putScript("ring.plist", {command("jump", "script.plist")});
    play({command("jump", "ring.plist")});
    game.step();
    EXPECT_EQ(ends, 2);
    // Index 3 is the "exit". Each pass adds a "c", and after four jumps the trace is "ccccc", so
    // the condition fails and the script leaves. This needs "@trace" to survive a jump but to
    // start empty in a new player.
    putScript("count.plist", {trace("c"), command("if", Array{"3", "@trace", "!=", "ccccc"}),
                              command("jump", "count.plist"), command("exit")});
    player = ScriptPlayer::createWithSharedScene();
    player->addEventCallback(Event::End, [this] { ++ends; });
    show(player.get());
    player->playScript("count.plist");
    EXPECT_EQ(traced(), "ccccc");
    game.step(3);
    EXPECT_EQ(ends, 3);
}

TEST_F(Scripts, AJumpBackAfterABreakGoesOnForAsLongAsThePlayerTaps) {
    play({trace("a"), command("break"), command("jump", "script.plist")});
    for (int tap = 0; tap < 150; ++tap) {
        game.fingerDown(winCenter());
        game.fingerUp(winCenter());
        game.step();
    }
    // One letter comes from the start and one from each of the 150 taps. That is more than 100
    // jumps, but a "break" lies between them, so they do not count as a loop.
    EXPECT_EQ(traced().size(), 151u);
    EXPECT_EQ(ends, 0);
}

TEST_F(Scripts, AnAtOnceBlockWaitsForItsSlowestStep) {
    // Inside the block the flash and the delay start together and "a" is added without waiting for
    // either. "wait" then holds "b" back until both are done, here until the delay of 1, about 30
    // frames, has run out.
    play({command("atonce"), step("fader", "flash_once"), command("delay", "1"), trace("a"), command("wait"),
          trace("b")});
    EXPECT_EQ(traced(), "a");
    EXPECT_EQ(framesUntil("ab"), 31);
}

TEST_F(Scripts, ACallHandsTheTapsToTheHostUntilItResumes) {
    int taps = 0;
    MenuItem* button = MenuItem::create([&] { ++taps; });
    button->setContentSize({200, 200});
    Menu* menu = Menu::create(button);
    menu->setPosition(winCenter());
    show(menu);
    std::vector<std::string> calls;
    play({command("break"), command("call", "first"), command("call", "second"), command("call"),
          trace("@global.returnVal")});
    // Adding the callback after play misses nothing, since the script still stands at its "break".
    player->addEventCallback(Event::Call, [&](const Value& value) { calls.push_back(value.asString()); });

    // This tap releases the "break" and must not reach the button as well. The script then stops
    // at its first call, and from there on taps belong to the menu, even after a rotation.
    game.touch(winCenter());
    EXPECT_EQ(taps, 0);
    ASSERT_TRUE(game.rotate());
    menu->setPosition(winCenter());
    game.touch(winCenter());
    EXPECT_EQ(taps, 1);
    // Each answer resumes one call and brings the script to the next. The third call has no value
    // and reports an empty string, and its answer "yes" is what the last step reads from
    // "@global.returnVal".
    for (const char* answer : {"", "", "yes"}) {
        ASSERT_TRUE(player->isPausing());
        player->resume(answer);
        game.step(2);
    }
    EXPECT_THAT(calls, ElementsAre("first", "second", ""));
    EXPECT_EQ(traced(), "yes");
}

TEST_F(Scripts, TextIsTypedByWholeCharactersAndAddedTo) {
    // Both characters take three bytes in UTF-8, so typing by bytes would show broken text in
    // between. No "break" parts the two texts, so the second is added to the same line.
    play({step("dialog", "in"), step("dialog", "speed", "STEP"), step("dialog", "text", "本を"), trace("a"),
          step("dialog", "text", "@word.who"), command("break")});
    game.wait(1.5);
    EXPECT_EQ(currentLine(), "本");
    EXPECT_NEAR(framesUntil("a"), 21, 2);
    game.wait(1.5);
    game.touch(winCenter());
    EXPECT_EQ(currentLine(), "本をF");
    EXPECT_EQ(waitForLine(game), "本をFolia");
}

TEST_F(Scripts, TheSpeakersThumbnailShowsInTheThumbnailWindowAlone) {
    // The thumbnail is set once and never cleared, so the second window must lack it because of
    // "nothumb" alone.
    play({step("root", "thumb"), step("dialog", "in"),
          step("dialog", "thumbnail", "Scenario/Demo_Shared/Assets/Heroine/Thumb_W.png"),
          step("dialog", "text", "With"), command("break"), step("root", "nothumb"), step("dialog", "in"),
          step("dialog", "text", "Without"), command("break")});
    EXPECT_EQ(waitForLine(game), "With");
    EXPECT_TRUE(game.shows("Thumb_W.png"));
    game.touch(winCenter());
    EXPECT_EQ(waitForLine(game), "Without");
    EXPECT_FALSE(game.shows("Thumb_W.png"));
}

TEST_F(Scripts, ARotationFinishesTheScenesStepsButNotThePlayersOwn) {
    // The typing and the title belong to the scene and are finished by a rotation; the delays and
    // the music fade belong to the player and must keep their full length.
    play({step("dialog", "in"), step("dialog", "speed", "STEP"), step("dialog", "text", "A long line"), trace("a"),
          command("delay", "1"), trace("b"), step("sound", "music_fadeout", "SLOW"), trace("c"), command("atonce"),
          step("title", "play"), command("delay", "1"), command("wait"), trace("d"), command("break"), trace("e")});
    game.wait(1);
    game.rotate();
    game.step();
    EXPECT_EQ(currentLine(), "A long line");
    EXPECT_EQ(traced(), "a");
    // The counts are frames: a delay of 1 takes about 30 and the slow fade about 60. In the last
    // round the rotations finish the title, yet the block still waits for its delay. Turning twice
    // restores the orientation for the next round.
    for (const auto& [expected, frames] : {std::pair{"ab", 30}, {"abc", 60}, {"abcd", 30}}) {
        game.rotate();
        game.rotate();
        EXPECT_NEAR(framesUntil(expected), frames, 4) << expected;
    }
    // A rotation is no tap, so the "break" still holds and "e" is not added.
    game.rotate();
    game.wait(3);
    EXPECT_EQ(traced(), "abcd");
    EXPECT_TRUE(game.shows("dialog_arrow.png"));
}

TEST_F(Scripts, TheSceneKeepsItsPlacesAndPicturesThroughARotation) {
    // Only portrait has its own scale, so landscape falls back to 1. The position has a single
    // number, which makes no point, and the picture is expected to stay at the origin.
    put("Scenario/defs/more.plist",
        Dictionary{{"asset", Dictionary{{"sky", Dictionary{{"path", "Scenario/Demo_Shared/Assets/BG/BG_Fall.jpg"},
                                                           {"Portrait", Dictionary{{"scale", Array{"2", "3"}},
                                                                                   {"position", Array{"5"}}}}}}}}});
    SPlayer::SPAssetManager::sharedManager()->addAssetList("more.plist");
    // Looks the window up on each call, so no pointer is kept across a rotation.
    const auto windowY = [&] { return game.find<SPlayer::SPDialog>()->getParent()->getPositionY(); };
    EXPECT_EQ(windowY(), -565.5f);

    play({step("bg", "loadk2", "sky"), step("bg", "fadein2"), step("root", "dialog_position", "TOP"),
          step("root", "dialog_position", "ASIDE"), step("root", "ch1_position", "RIGHT"), command("break")});
    waitForLine(game);
    EXPECT_EQ(game.find("BG_Fall.jpg")->getScaleY(), 3);
    EXPECT_EQ(game.find("BG_Fall.jpg")->getPosition(), Point());

    game.rotate();
    EXPECT_EQ(game.find("BG_Fall.jpg")->getScaleY(), 1);
    EXPECT_EQ(windowY(), 60);
    // "RIGHT" is 0.7 of the width, so the place has to be worked out again for the landscape width
    // of 1136.
    EXPECT_FLOAT_EQ(game.find<SPlayer::SPCharacter>()->getPositionX(), 1136 * 0.7f);
    game.rotate();
    EXPECT_EQ(game.find("BG_Fall.jpg")->getScaleY(), 3);
    EXPECT_EQ(windowY(), 308);
}

TEST_F(Scripts, WithoutASceneOrAReadableScriptThePlayerStillEnds) {
    game.expectMissing("absent");
    game.expectMissing("broken.plist");
    game.expectErrorReport("absent.ccbi");
    fileUtils().write(files() / "broken.plist", "<plist><dict>");
    // Keeps the player in the scene after its end, so that it can be given further scripts below.
    player->removeWhenEnded = false;
    player->useScene("absent.ccbi", "absent.ccbi");
    // No tap follows, so the one end expected below also shows that a "break" does not wait when
    // there is no scene to tap on.
    play({step("fader", "out"), command("break"), step("dialog", "text", "unseen")});
    game.rotate();
    player->pause();
    player->resume();
    game.step(2);
    EXPECT_EQ(ends, 1);

    player->playScript("absent.plist");
    player->playScript("broken.plist");
    game.step();
    // The missing script and the unreadable one each add an end to the first.
    EXPECT_EQ(ends, 3);
    EXPECT_NE(player->getParent(), nullptr);
}

TEST_F(Scripts, SoundFollowsTheSettingsAndGivesTheMusicBack) {
    AudioManager* manager = AudioManager::getInstance();
    manager->setVolumeBGM(0.5f);
    manager->saveMusicOption();
    manager->playBGM("sounds/Main1", true);
    // The fixture's player was made before this music started. The new one is created while
    // "sounds/Main1" plays at 0.5, the state expected back at the end.
    player->removeFromParent();
    player = show(ScriptPlayer::createWithSharedScene());

    play({step("sound", "music_playk", "music_tale"), step("sound", "music_stop"),
          step("sound", "music_playk", "music_tale"), step("sound", "music_small"), step("sound", "sound_mute"),
          step("sound", "sound_playk", "sound_book"), command("break"), step("sound", "music_fadeout", "FAST")});
    EXPECT_EQ(manager->isPlayindSound("sounds/Tale"), 1);
    // "music_small" halves the volume from the settings: 0.5 becomes 0.25. Muted effects are still
    // played, as the log shows, but at volume 0.
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 0.25f);
    EXPECT_TRUE(game.logged("playing effect sounds/DropGrimoireSE"));
    EXPECT_EQ(audio().getEffectsVolume(), 0);

    // Gives up the test's own reference first, so that it does not keep the player alive once the
    // script has ended.
    player.reset();
    readOn(game);
    game.step();
    EXPECT_EQ(manager->isPlayindSound("sounds/Main1"), 1);
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 0.5f);
    EXPECT_EQ(audio().getEffectsVolume(), 1);
}

TEST_F(Scripts, ANameIsKeptWhileItsPlayerPlaysAndFreeOnceItHasEndedOrGone) {
    ScriptPlayerManager* players = ScriptPlayerManager::getInstance();
    players->registerScriptPlayer("lesson", player);
    // A second player under a name in use does not replace the first.
    players->registerScriptPlayer("lesson", ScriptPlayer::create());
    EXPECT_EQ(players->getScriptPlayer("lesson"), player.get());

    // A lesson that starts again registers its new player while its ended one is still held.
    player->end();
    game.step(2);
    Ref<ScriptPlayer> next = ScriptPlayer::create();
    players->registerScriptPlayer("lesson", next);
    EXPECT_EQ(players->getScriptPlayer("lesson"), next.get());

    // Destroyed, it leaves the name free.
    next = nullptr;
    game.step(2);
    ScriptPlayer* last = ScriptPlayer::create();
    players->registerScriptPlayer("lesson", last);
    EXPECT_EQ(players->getScriptPlayer("lesson"), last);
}

}  // namespace
