/*
 * Checks three parts of the blade code on plain values, without starting a game. InputManager
 * collects touch events and shows them per sub-step, StrokeMotionDetecter judges whether a path is
 * straight, and ParticleList sorts the file names of a text by attribute and type.
 */
#include "game/battle/board/blade/InputManager.h"
#include "game/battle/board/blade/ParticleList.h"
#include "game/battle/board/blade/StrokeMotionDetecter.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

Touch finger(int id, Point at) {
    return {.id = id, .location = at};
}

TEST(InputManager, ShowsEachChangeOfTheFirstFingerInOneSubStep) {
    InputManager input;
    input.OnTouchesBegan({finger(0, {10, 20})});
    // An event has no effect until the next Begin() takes it over.
    EXPECT_FALSE(input.isPressed());
    input.Begin();
    EXPECT_TRUE(input.justPressed());
    input.End();
    EXPECT_THAT(input.getBeganTouches(), IsEmpty());

    input.OnTouchesMoved({finger(0, {30, 40})});
    input.Begin();
    EXPECT_TRUE(input.isMoved() && input.isPressed() && !input.justPressed());
    // No event came in between, so the move is over while the press lasts.
    input.Begin();
    EXPECT_FALSE(input.isMoved());

    // A move with two fingers is ignored, so the position stays at (30, 40). Lifting the second
    // finger does not release the first.
    input.OnTouchesMoved({finger(0, {1, 1}), finger(1, {2, 2})});
    input.OnTouchesEnded({finger(1, {2, 2})});
    input.Begin();
    EXPECT_TRUE(input.isPressed());
    EXPECT_EQ(input.getTouchPosition(), Point(30, 40));

    input.OnTouchesEnded({finger(0, {30, 40})});
    input.Begin();
    EXPECT_TRUE(input.justReleased());
    input.Begin();
    EXPECT_FALSE(input.justReleased());
}

TEST(StraightCut, JudgesEveryRunOfSixSteps) {
    const struct {
        const char* what;
        /// Of each step, from the line's direction.
        std::vector<float> degrees;
        bool straight;
    } cases[] = {
        {"no step", {}, true},
        {"just within", {14, -14, 14, -14, 14, -14}, true},
        {"just beyond", {16, -16, 16, -16, 16, -16}, false},
        {"one kink that its run makes up for", {0, 0, 35, 0, 0, 0}, true},
        {"the same kink in a last, short run", {0, 0, 0, 0, 0, 0, 35}, false},
        {"a bad run between good ones", {0, 0, 0, 0, 0, 0, 20, 20, 20, -20, -20, -20, 0, 0, 0, 0, 0, 0}, false},
    };
    // The limit lies between 14 and 16 degrees. Averaged over its run, a kink of 35 is below 6 a
    // step, but alone in the last run it counts in full. Deviations of 20 and -20 must not cancel
    // out, nor may good runs hide them.
    for (const auto& [what, degrees, straight] : cases) {
        std::vector<Point> path{{0, 0}, {0, 0}};
        for (const float angle : degrees) path.push_back(path.back() + Point(10, 0).rotated(toRadians(angle)));
        EXPECT_EQ(StrokeMotionDetecter::isStraight(path, {300, 0}), straight) << what;
    }
}

TEST(ParticleList, FindsTheFilesOfASection) {
    const ParticleList list(
        "stray.plist\n"
        "// ATTRIBUTE 2 TYPE 1\n"
        "ATTRIBUTE 2 TYPE 1 // water\r\n"
        "\tdrops.plist\r\n"
        "\n"
        "two words\n"
        "mist.png // a picture\n"
        "ATTRIBUTE 2 TYPE 0\n"
        "foam.plist\n"
        "ATTRIBUTE 1 ANY KIND\n"
        "fire.plist\n");
    // The header inside a comment opens no section, and the line with two words names no file.
    EXPECT_THAT(list.filesOf(2, 1), ElementsAre("drops.plist", "mist.png"));
    EXPECT_THAT(list.filesOf(2, 0), ElementsAre("foam.plist"));
    // A section of any kind answers for every type, here 7, and adds nothing to the count of
    // types.
    EXPECT_THAT(list.filesOf(1, 7), ElementsAre("fire.plist"));
    EXPECT_THAT(list.filesOf(3, 0), IsEmpty());
    EXPECT_THAT(list.countTypes(), ElementsAre(Pair(1, 0), Pair(2, 2)));
}

TEST(ParticleList, ACommentTakesTheCharacterBeforeItAndALineEndsAt255Characters) {
    const std::string longName = std::string(260, 'x');
    const ParticleList list(
        "ATTRIBUTE 1 TYPE 0\n"
        "spark.plist// glued to its comment\n"
        "flash.png\t// a tab, then the comment\n"
        "x// only one character before it\n" +
        longName + "\n" + std::string(250, ' ') + "smoke.plist\n");
    // A tab is dropped before the comment takes its character, so "flash.png" loses its g. The 250
    // spaces use up the line, leaving five characters of the last name.
    EXPECT_THAT(list.filesOf(1, 0), ElementsAre("spark.plis", "flash.pn", std::string(255, 'x'), "smoke"));
}

}  // namespace
