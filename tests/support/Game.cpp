/*
 * Drives a running game frame by frame and examines it between frames. Waits go through stepUntil
 * into step, which runs a frame, lets answers and background work finish and then brings the
 * server's clock up to the device's, so a condition is checked on a state at rest. Frames may run
 * undrawn, so pictures are drawn on demand. A wait that runs out ends in fail, which reports and
 * throws.
 */
#include "tests/support/Game.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Engine.h"
#include "game/app/PostDrawFunc.h"
#include "game/data/network/NetworkCache.h"
#include "tests/support/FrameLog.h"

using namespace engine;

namespace support {
namespace {

/// Real time, after which background work counts as stuck.
constexpr double kBackgroundWorkSeconds = 120;
constexpr size_t kReportedRequests = 8;
constexpr size_t kReportedSceneBytes = 9000;

const std::filesystem::path kContentFolder = ZARKENFALL_CONTENT_DIR;

// Rounds up, so that a positive time is at least one frame; zero gives none.
int framesIn(double seconds) {
    return static_cast<int>(std::ceil(seconds * host::kFramesPerSecond));
}

std::string testName() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!test) return "benchmark";
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // Parameterised tests have slashes in their names, which would make folders of the
    // screenshot's path: "Sizes/Shop.Opens/0" becomes "Sizes_Shop.Opens_0".
    std::ranges::replace(name, '/', '_');
    return name;
}

/// The end of a long tree is what is in front, and so what matters.
std::string frontOfScene() {
    const std::string tree = describeScene();
    if (tree.size() <= kReportedSceneBytes) return tree;
    return "..." + tree.substr(tree.find('\n', tree.size() - kReportedSceneBytes));
}

std::string lastRequests(server::Server& server) {
    const std::vector<server::ReceivedRequest> requests = server.requests();
    std::string lines;
    // With 20 requests the loop starts at 20 - 8 = 12; with 3 it starts at 3 - 3 = 0, where a
    // plain 3 - 8 would wrap around, being unsigned.
    for (size_t at = requests.size() - std::min(requests.size(), kReportedRequests); at < requests.size(); ++at) {
        lines += " " + requests[at].path + "\n";
    }
    return lines;
}

}  // namespace

std::filesystem::path packageFolder() {
    return kContentFolder / "package";
}

Game::Game(const Launch& launch, const std::filesystem::path& folder, server::Server& server, Incidents& incidents)
    : server_(server),
      incidents_(incidents),
      files_(folder / "files"),
      // A measure of the frames is a measure of drawn frames, as a player sees them.
      drawing_(launch.drawing || frames::recording()),
      activity_({launch.size, true, launch.language, packageFolder(), folder, server.url()}) {
    // The seed moves the server's clock first, then the device takes over that time, and only then
    // is the random generator seeded. serverTime_ thus starts equal to the device's clock, and
    // keepServerInTime has no difference to pass on.
    server.advanceTime(launch.seed);
    server.edit([this](server::World& world) { serverTime_ = world.now; });
    Clock::setTime(static_cast<double>(serverTime_));
    srand48(Clock::seed());

    // Set before the start, so that calls made while the game starts are noted too. The lambda
    // uses callsMutex_ and calls_, which are declared before activity_ and therefore outlive it.
    activity_.vm().observeCalls([this](const host::JavaCall& call) {
        const std::lock_guard lock(callsMutex_);
        calls_.push_back(call);
    });
    activity_.start();
    if (launch.emptyScene) {
        director().replaceScene(Scene::create());
        PostDrawFunc::create()->setIsSplash(false);
    }
    frames::life();
    step();
}

Game::~Game() {
    // Taking the scenes down runs every screen's exit and destructor under the sanitizers.
    director().clear();
    // Runs while activity_ still exists: members are destroyed after this body, activity_ first.
    AutoreleasePool::drain();
    // The result is ignored because fail throws, and an exception that leaves a destructor ends
    // the process.
    BackgroundWork::waitUntilIdle(kBackgroundWorkSeconds);
}

void Game::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (frames::recording()) {
            const auto elapsed = [](auto&& work) {
                const auto start = std::chrono::steady_clock::now();
                work();
                return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            };
            // Measured into a variable of its own, because the order in which a call's arguments
            // are evaluated is unspecified and glFinish has to come after the frame.
            const double work = elapsed([&] { activity_.frame(drawing_); });
            frames::note(work, elapsed(glFinish));
        } else {
            activity_.frame(drawing_);
        }
        // Comes before the wait for background work, so that work which an answer sets off is
        // waited for as well. Both waits lie outside the measured times.
        activity_.waitForAnswers();
        if (!BackgroundWork::waitUntilIdle(kBackgroundWorkSeconds)) fail("Work on another thread never finished");
        keepServerInTime();
    }
}

void Game::keepServerInTime() {
    // Hands over only what has passed since the last call: from 1000 to 1003 the server advances
    // by 3, and serverTime_ becomes 1003.
    if (const server::Time now = Clock::time(); now != serverTime_)
        server_.advanceTime(now - std::exchange(serverTime_, now));
}

void Game::wait(double seconds) {
    step(framesIn(seconds));
}

void Game::skipTime(double seconds) {
    Clock::advance(seconds);
    keepServerInTime();
}

bool Game::stepUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first frame and again after the last, so one that
    // already holds costs no time, and a limit of three frames allows four checks.
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        step();
    }
    return true;
}

void Game::waitUntil(const std::string& what, const std::function<bool()>& condition, Patience patience) {
    if (!stepUntil(condition, patience.seconds))
        fail(engine::format("Waited %g s for %s", patience.seconds, what), patience.where);
}

Node* Game::waitFor(const Query& query, Patience patience) {
    Node* node = nullptr;
    // The condition keeps what it found, so the node returned comes from the very last check. It
    // is never null, since a wait that runs out throws.
    waitUntil(
        query.description(), [&] { return (node = find(query)) != nullptr; }, patience);
    return node;
}

void Game::waitUntilGone(const Query& query, Patience patience) {
    waitUntil(
        query.description() + " to go", [&] { return !shows(query); }, patience);
}

void Game::settle(Patience patience) {
    // One frame starts what the test has just asked of the Java side.
    step();
    const auto quiet = [] {
        return NetworkCache::shared()->isIdle() && !scheduler().hasHandOffs() && !director().isChangingScene();
    };
    // An answer may lead to the next call, which only shows a frame later.
    int quietFrames = 0;
    // Needs two quiet checks in a row, with a frame between them; a busy one starts the count
    // again, so quiet, busy, quiet, quiet counts 1, 0, 1, 2. The condition changes its own counter
    // and relies on being called once per frame.
    waitUntil(
        "the requests and answers to end", [&] { return (quietFrames = quiet() ? quietFrames + 1 : 0) > 1; }, patience);
}

Node* Game::find(const Query& query) const {
    const std::vector<Node*> matches = query.all();
    return matches.empty() ? nullptr : matches.front();
}

std::vector<std::string> Game::texts(const std::optional<Query>& within) const {
    const Query anyText("a text", [](Node* node) { return !textOf(node).empty(); });
    std::vector<std::string> found;
    for (const Node* node : (within ? anyText.in(*within) : anyText).all()) found.push_back(textOf(node));
    // Matches come frontmost first, as find relies on too, so they are turned round to read from
    // back to front.
    std::ranges::reverse(found);
    return found;
}

static void drawPresentState(bool drewLastFrame) {
    // Some layers decide in one drawing what the next one shows.
    if (!drewLastFrame) director().draw();
    director().draw();
    // A screen waits for its pictures behind the frame before it, as long as they are being decoded.
    if (Renderer::shared().isShowingEarlierFrame()) {
        BackgroundWork::waitUntilIdle(kBackgroundWorkSeconds);
        director().draw();
    }
}

Image Game::pixels() {
    drawPresentState(drawing_);
    return Renderer::shared().readScreen();
}

Color4 Game::colorAt(Point point) {
    const Point pixel = View::shared().toFrame(point);
    const Image screen = pixels();
    // Keeps a point on the far edge inside the image: x = 1080 on a screen 1080 pixels wide reads
    // column 1079.
    return screen.at(std::clamp(static_cast<int>(pixel.x), 0, screen.getWidth() - 1),
                     std::clamp(static_cast<int>(pixel.y), 0, screen.getHeight() - 1));
}

std::string Game::screenshot(const std::string& name) {
    const std::filesystem::path file = kContentFolder.parent_path() / "screenshots" / (name + ".png");
    screenshotAt(file);
    return file;
}

void Game::screenshotAt(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    drawPresentState(drawing_);
    activity_.window().saveScreenshot(file);
}

void Game::back() {
    activity_.pressBack();
    step();
}

bool Game::rotate() {
    const bool turned = activity_.rotate();
    step();
    return turned;
}

void Game::resize(host::PixelSize size) {
    activity_.resize(size);
    step();
}

void Game::setClockBy(double seconds) {
    Clock::setTime(Clock::now() + seconds);
    // Moves along with the device's clock, so that keepServerInTime sees no difference: 60 seconds
    // back from 1000 sets both to 940, and the server hears nothing. The cast drops fractions,
    // hence whole seconds only.
    serverTime_ += static_cast<server::Time>(seconds);
}

void Game::visitBackground(double seconds, double clockSetBy) {
    activity_.toBackground();
    // Has to precede setClockBy, as the time away counts for the server but the change by hand
    // does not: 10 seconds away with the clock set back by 60 leave the server 10 ahead and the
    // device 50 behind.
    skipTime(seconds);
    if (clockSetBy != 0) setClockBy(clockSetBy);
    activity_.toForeground();
    step();
    // An app that has quit meanwhile never becomes active.
    waitUntil("the app to become active", [this] { return hasQuit() || !scheduler().hasHandOffs(); });
}

void Game::loseContext() {
    activity_.loseContext();
    step();
}

void Game::answer(Outcome outcome, Patience patience) {
    waitUntil(
        "a simulated service to ask", [this] { return activity_.simulator().openQuestion() != nullptr; }, patience);
    activity_.simulator().answer(outcome);
    settle(patience);
}

std::vector<host::JavaCall> Game::javaCalls(const std::string& method) const {
    // The observer appends under the same lock; the caller gets a copy, which later calls leave
    // unchanged.
    const std::lock_guard lock(callsMutex_);
    std::vector<host::JavaCall> calls;
    std::ranges::copy_if(calls_, std::back_inserter(calls),
                         [&](const host::JavaCall& call) { return call.method == method; });
    return calls;
}

void Game::fail(const std::string& problem, std::source_location where) {
    const int line = static_cast<int>(where.line());
    const host::Question* question = activity_.simulator().openQuestion();
    // The macro only records the failure and carries on, so the throw below is what ends the test;
    // waitFor, for one, counts on this function never returning.
    ADD_FAILURE_AT(where.file_name(), line)
        << problem << "\nScreenshot: " << screenshot(testName()) << (question ? "\nStill open: " + question->title : "")
        << "\nLast requests:\n"
        << lastRequests(server_) << "Scene:\n"
        << frontOfScene();
    // GoogleTest takes this exception as a failure that has been reported.
    throw testing::AssertionException(
        {testing::TestPartResult::kFatalFailure, where.file_name(), line, problem.c_str()});
}

}  // namespace support
