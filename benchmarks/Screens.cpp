// Every screen of the gallery, frame by frame: the gallery's journeys play in this program, each in a process of its
// own, drawing every frame, and the driver notes each frame's time (tests/support/FrameLog.h).
//
// A transition is what runs from one picture of a journey to the next: a tap and the screen it opens, or a turn of the
// window. A screen is what leads to its pictures, in both orientations; its opening is the transition to its first
// picture. The game's own work counts, not the time the software rasteriser takes to finish drawing afterwards, which
// stands beside it. The first frame of each life of the game is its start-up, held to the start-up budget and kept
// apart from the transitions. Journeys play a few at a time, each in a process of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "benchmarks/Budget.h"
#include "engine/core/Format.h"
#include "tests/support/Program.h"

namespace {

using engine::format;

constexpr double kSlowestFrame = 100;     // ms, of an opening or a transition
constexpr double kScreenPercentile = 33;  // ms, the 99th percentile of a screen's frames
constexpr double kFirstFrame = 500;       // ms, of a life: process start to first frame is held to 0.5 s
constexpr size_t kWorstShown = 10;

struct Frame {
    double work = 0;
    double finish = 0;
};

/// Frames in order, with the slowest one's work and the rasteriser's finish of that frame.
struct Frames {
    std::vector<Frame> all;

    const Frame& slowest() const { return *std::ranges::max_element(all, {}, &Frame::work); }
    double percentile(double percent) const {
        std::vector<double> work;
        for (const Frame& frame : all) work.push_back(frame.work);
        return budget::percentile(work, percent);
    }
};

struct Transition {
    std::string journey, from, to;
    Frames frames;
};

struct Screen {
    std::string journey;
    Frames frames;
    Frame openingSlowest;
    double p99 = 0;
    bool over() const { return openingSlowest.work >= kSlowestFrame || p99 >= kScreenPercentile; }
};

/// The screen of a picture's name: "map-landscape" is "map".
std::string screenOf(const std::string& picture) {
    return picture.substr(0, picture.rfind('-'));
}

/// A life's first frame, and where it came.
struct StartUp {
    std::string journey, before;
    Frame frame;
};

struct Journey {
    std::vector<Transition> transitions;
    std::vector<StartUp> startUps;
};

/// Reads one journey's note into its transitions and the first frames of its lives; frames after the last picture lead
/// to "the end".
Journey readJourney(const std::string& journey, const std::filesystem::path& note) {
    Journey read;
    std::vector<Transition>& transitions = read.transitions;
    Transition next{journey, "the start", "", {}};
    bool lifeStarts = false;
    std::ifstream in(note);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line.substr(std::min<size_t>(2, line.size())));
        if (line == "L") {
            lifeStarts = true;
        } else if (line.starts_with("F ")) {
            Frame frame;
            if (!(fields >> frame.work >> frame.finish)) continue;
            if (std::exchange(lifeStarts, false)) {
                read.startUps.push_back({journey, next.from, frame});
            } else {
                next.frames.all.push_back(frame);
            }
        } else if (line.starts_with("P ")) {
            next.to = line.substr(2);
            const std::string from = next.to;
            if (!next.frames.all.empty()) transitions.push_back(std::move(next));
            next = {journey, from, "", {}};
        }
    }
    next.to = "the end";
    if (!next.frames.all.empty()) transitions.push_back(std::move(next));
    return read;
}

/// The gallery's journeys, as the tests of this program name them.
std::vector<std::string> journeys() {
    std::vector<std::string> names;
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    for (int suite = 0; suite < tests.total_test_suite_count(); ++suite) {
        const testing::TestSuite& gallery = *tests.GetTestSuite(suite);
        if (std::string_view(gallery.name()) != "Screens") continue;
        for (int test = 0; test < gallery.total_test_count(); ++test) {
            names.push_back(format("%s.%s", gallery.name(), gallery.GetTestInfo(test)->name()));
        }
    }
    return names;
}

std::string load() {
    double averages[3] = {};
    if (getloadavg(averages, 3) != 3) return "unknown";
    return format("%.1f %.1f %.1f", averages[0], averages[1], averages[2]);
}

/// Plays every journey, a few at a time, each in a process of its own, and reads their notes in the journeys' order.
std::vector<Journey> playJourneys(const std::filesystem::path& folder, int& failed) {
    const std::vector<std::string> names = journeys();
    std::vector<Journey> played(names.size());
    std::mutex printing;
    std::atomic<size_t> nextJourney = 0;
    const auto play = [&] {
        for (size_t at; (at = nextJourney++) < names.size();) {
            std::string file = names[at] + ".frames";
            std::ranges::replace(file, '/', '_');
            const std::filesystem::path note = folder / file;
            const support::ProgramResult result =
                support::runProgram({"/proc/self/exe", "--gtest_filter=" + names[at], "--gtest_brief=1"},
                                    {"ZARKENFALL_JOURNEY=1", "ZARKENFALL_FRAME_LOG=" + note.string()});
            if (result.status != 0) {
                const std::lock_guard lock(printing);
                ++failed;
                std::printf("%s failed; its frames count as far as it came:\n%s\n", names[at].c_str(),
                            result.output.c_str());
            }
            played[at] = readJourney(names[at], note);
        }
    };
    // A quarter of the cores each: a journey's rasteriser has threads of its own.
    std::vector<std::jthread> players(std::max(1u, std::thread::hardware_concurrency() / 4));
    for (std::jthread& player : players) player = std::jthread(play);
    players.clear();
    return played;
}

void EveryScreen(benchmark::State& state) {
    std::vector<Transition> transitions;
    std::vector<StartUp> startUps;
    int failedJourneys = 0;
    for ([[maybe_unused]] auto round : state) {
        std::printf("load at the start: %s\n", load().c_str());
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / format("zarkenfall-every-screen-%d", static_cast<int>(getpid()));
        std::filesystem::create_directories(folder);
        for (Journey& journey : playJourneys(folder, failedJourneys)) {
            std::ranges::move(journey.transitions, std::back_inserter(transitions));
            std::ranges::move(journey.startUps, std::back_inserter(startUps));
        }
        std::filesystem::remove_all(folder);
        std::printf("load at the end: %s\n", load().c_str());
    }

    std::map<std::string, Screen> screens;
    double work = 0, finish = 0;
    for (const Transition& transition : transitions) {
        for (const Frame& frame : transition.frames.all) work += frame.work, finish += frame.finish;
        if (transition.to == "the end") continue;
        const std::string name = screenOf(transition.to);
        const auto [entry, first] = screens.try_emplace(transition.journey + "/" + name);
        Screen& screen = entry->second;
        screen.journey = transition.journey;
        // Only the transition to a screen's first picture opens it; later ones turn it.
        if (first) screen.openingSlowest = transition.frames.slowest();
        std::ranges::copy(transition.frames.all, std::back_inserter(screen.frames.all));
    }
    for (auto& [name, screen] : screens) screen.p99 = screen.frames.percentile(99);

    std::vector<const Transition*> slowTransitions;
    for (const Transition& transition : transitions) slowTransitions.push_back(&transition);
    std::ranges::sort(slowTransitions, std::greater{}, [](const Transition* t) { return t->frames.slowest().work; });
    std::vector<std::pair<std::string, const Screen*>> slowScreens;
    for (const auto& [name, screen] : screens) slowScreens.emplace_back(name, &screen);
    const auto badness = [](const auto& entry) {
        return std::max(entry.second->openingSlowest.work / kSlowestFrame, entry.second->p99 / kScreenPercentile);
    };
    std::ranges::sort(slowScreens, std::greater{}, badness);

    std::printf(
        "\nthe %zu worst of %zu screens (99th percentile of its frames; slowest frame of its opening, and the "
        "rasteriser's finish of that frame):\n",
        std::min(kWorstShown, slowScreens.size()), slowScreens.size());
    for (size_t at = 0; at < std::min(kWorstShown, slowScreens.size()); ++at) {
        const Screen& screen = *slowScreens[at].second;
        std::printf("  %-60s p99 %7.1f ms   opening %7.1f ms (+%.1f ms)   %zu frames\n", slowScreens[at].first.c_str(),
                    screen.p99, screen.openingSlowest.work, screen.openingSlowest.finish, screen.frames.all.size());
    }
    std::ranges::sort(startUps, std::greater{}, [](const StartUp& startUp) { return startUp.frame.work; });
    std::printf("the %zu slowest of %zu first frames of a life (the game's start-up, held to its own budget):\n",
                std::min<size_t>(3, startUps.size()), startUps.size());
    for (size_t at = 0; at < std::min<size_t>(3, startUps.size()); ++at) {
        const StartUp& startUp = startUps[at];
        const std::string name = format("%s: after %s", startUp.journey, startUp.before);
        std::printf("  %-80s %7.1f ms (+%.1f ms)\n", name.c_str(), startUp.frame.work, startUp.frame.finish);
    }
    std::printf("the %zu worst of %zu transitions (slowest frame, and the rasteriser's finish of that frame):\n",
                std::min(kWorstShown, slowTransitions.size()), slowTransitions.size());
    for (size_t at = 0; at < std::min(kWorstShown, slowTransitions.size()); ++at) {
        const Transition& transition = *slowTransitions[at];
        const std::string name = format("%s: %s -> %s", transition.journey, transition.from, transition.to);
        std::printf("  %-80s %7.1f ms (+%.1f ms)   %zu frames\n", name.c_str(), transition.frames.slowest().work,
                    transition.frames.slowest().finish, transition.frames.all.size());
    }
    const auto screensOver = std::ranges::count_if(screens, [](const auto& entry) { return entry.second.over(); });
    const auto startUpsOver =
        std::ranges::count_if(startUps, [](const StartUp& startUp) { return startUp.frame.work >= kFirstFrame; });
    const auto transitionsOver = std::ranges::count_if(
        transitions, [](const Transition& t) { return t.frames.slowest().work >= kSlowestFrame; });
    std::printf(
        "over budget: %td of %zu screens, %td of %zu transitions; the rasteriser's finish is %.0f %% of all "
        "frame time (%.0f of %.0f s)\n\n",
        screensOver, screens.size(), transitionsOver, transitions.size(), 100 * finish / std::max(work + finish, 1.0),
        finish / 1000, (work + finish) / 1000);
    std::fflush(stdout);

    budget::report(state, {{.figure = static_cast<double>(screensOver), .limit = 0, .unit = "screens over"},
                           {.figure = static_cast<double>(transitionsOver), .limit = 0, .unit = "transitions over"},
                           {.figure = static_cast<double>(startUpsOver), .limit = 0, .unit = "first frames over"},
                           {.figure = static_cast<double>(failedJourneys), .limit = 0, .unit = "journeys failed"}});
}
BENCHMARK(EveryScreen)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
