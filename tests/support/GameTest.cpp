/*
 * Gives each test a temporary folder, a server that starts on first use and a game, and runs
 * earlier lives of that game in forked children. runInChild stops the server and forks; the child
 * ends in liveAndDie, which leaves a JSON file in the shared folder, and the parent takes
 * failures, incidents, requests and clock from it in inherit. Because server() builds each new
 * server from requests_, time_ and lives_, noteServerState has to run before the old one is
 * dropped. Once launch has started the library in the parent, no further child can be started.
 */
#include "tests/support/GameTest.h"

#include <gtest/gtest-spi.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/Engine.h"
#include "game/app/ErrorReportWrapper.h"
#include "host/Files.h"

namespace fs = std::filesystem;
using server::Json;

namespace support {
namespace {

constexpr server::Time kSecondsBetweenLives = 60;

fs::path makeTemporaryFolder() {
    std::string path = fs::temp_directory_path() / "zarkenfall-test-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    return path;
}

void requireUnusedLibrary() {
    if (!engine::Application::shared()) return;
    throw std::logic_error(
        "The game has run in this process already. Run one test at a time, as CTest does, and every life but the last "
        "in liveAndKill.");
}

Json failuresIn(const testing::TestPartResultArray& parts) {
    Json failures = Json::array();
    for (int index = 0; index < parts.size(); ++index) {
        const testing::TestPartResult& part = parts.GetTestPartResult(index);
        if (!part.failed()) continue;
        failures.push(Json::object({{"file", part.file_name() ? part.file_name() : "unknown file"},
                                    {"line", part.line_number()},
                                    {"message", part.message()}}));
    }
    return failures;
}

Launch onEmptyScene(Launch options) {
    options.emptyScene = true;
    return options;
}

/// Ends a test whose failure has been reported.
[[noreturn]] void giveUp() {
    throw testing::AssertionException(
        {testing::TestPartResult::kFatalFailure, __FILE__, __LINE__, "A life ended early"});
}

}  // namespace

GameTest::GameTest() : folder_(makeTemporaryFolder()) {
    setenv("TZ", "UTC", 1);
    tzset();
    // SDL would turn an interrupt into an event that no test reads.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    fs::create_directories(files());
}

// The game goes before the server it was given, and the server's requests are noted before it
// goes. The reports have to be collected before judge, and the folder is removed last because
// unsent ones are read from it.
GameTest::~GameTest() {
    game_.reset();
    noteServerState();
    server_.reset();
    for (const server::ReceivedRequest& request : requests_) {
        if (request.path == ErrorReportWrapper::kRequestPath) incidents_.addErrorReport(request.parameters);
    }
    // Reports that have not been sent yet count too.
    std::error_code absent;
    for (const fs::directory_entry& file : fs::directory_iterator(files() / "ErrReport", absent)) {
        const Json record = Json::parse(host::readFile(file)).value_or(Json());
        if (record.isObject()) incidents_.addErrorReport(record);
    }
    incidents_.judge();
    fs::remove_all(folder_, absent);
}

server::Server& GameTest::server() {
    if (!server_) {
        // noteServerState overwrites requests_ instead of appending, so the old list is handed in
        // here. The seed changes from life to life: seeding players in the parent takes 1, the
        // child's server 2, inherit raises the parent's count to 2, and its next server takes 3.
        server_ = std::make_unique<server::Server>(server::Server::Options{.dataFolder = folder_ / "server",
                                                                           .contentFolder = ZARKENFALL_CONTENT_DIR,
                                                                           .seed = ++lives_,
                                                                           .keepRequests = true,
                                                                           .earlierRequests = requests_});
        server_->setTime(time_);
    }
    return *server_;
}

void GameTest::noteServerState() {
    if (!server_) return;
    requests_ = server_->requests();
    server_->edit([this](server::World& world) { time_ = world.now; });
}

Game& GameTest::launch(const Launch& options) {
    requireUnusedLibrary();
    game_ = std::make_unique<Game>(options, folder_, server(), incidents_);
    return *game_;
}

std::string GameTest::runInChild(const std::function<std::string()>& life) {
    requireUnusedLibrary();
    // Threads do not survive a fork, so the server stops here and starts again wherever it is next used.
    noteServerState();
    server_.reset();

    const fs::path legacyFile = folder_ / "legacy.json";
    // A file left by the previous life would pass for the legacy of a child that was killed before
    // writing its own.
    fs::remove(legacyFile);
    const std::optional<double> killedAfter = std::exchange(killedAfter_, std::nullopt);
    killed_ = false;
    // Output still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        killCount_ = killedAfter;
        liveAndDie(life, legacyFile);
    }

    int status = 0;
    waitpid(child, &status, 0);
    // The file, not the wait status, tells whether the life finished, since a finished one ends by
    // SIGKILL too.
    const std::optional<Json> legacy = Json::parse(host::readFile(legacyFile));
    if (!legacy && killedAfter && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
        killed_ = true;
        // The child's clock is lost, so time_ is still the value from before the fork:
        // 1'800'014'400 becomes 1'800'014'460, however long the child ran.
        time_ += kSecondsBetweenLives;
        ++lives_;
        return "";
    }
    if (!legacy) {
        ADD_FAILURE() << "The game crashed in an earlier life; wait status " << status;
        giveUp();
    }
    inherit(*legacy);
    // Failures are passed on first; a missing result means that the life threw.
    if (!legacy->has("result")) giveUp();
    return (*legacy)["result"].text();
}

void GameTest::startKillClock() {
    if (const std::optional<double> seconds = std::exchange(killCount_, std::nullopt)) {
        std::thread([seconds = *seconds] {
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            kill(getpid(), SIGKILL);
        }).detach();
    }
}

void GameTest::liveAndDie(const std::function<std::string()>& life, const fs::path& legacyFile) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    testing::TestPartResultArray parts;
    const testing::ScopedFakeTestPartResultReporter collector(&parts);

    Json legacy;
    try {
        // An exception skips the set, and runInChild reads the missing result as a life that ended
        // early. AssertionException derives from std::exception, so its handler has to stay first,
        // or its failure would be reported twice.
        legacy.set("result", life());
    } catch (const testing::AssertionException&) {
        // It has been reported.
    } catch (const std::exception& error) {
        ADD_FAILURE() << "Exception: " << error.what();
    }

    noteServerState();
    const auto asJson = [](const server::ReceivedRequest& request) {
        return Json::object({{"path", request.path}, {"parameters", request.parameters}});
    };
    legacy.set("failures", failuresIn(parts))
        .set("incidents", incidents_.save())
        .set("requests", Json::arrayOf(requests_, asJson))
        .set("time", time_);
    host::writeFile(legacyFile, legacy.print());
    std::fflush(nullptr);
    // SIGKILL keeps ~GameTest from running in the child, where it would delete the folder that the
    // parent still needs. raise is not declared noreturn, hence the abort.
    raise(SIGKILL);
    std::abort();
}

void GameTest::inherit(const Json& legacy) {
    for (const Json& failure : legacy["failures"].items()) {
        ADD_FAILURE_AT(failure["file"].text().c_str(), failure["line"].integer())
            << "In an earlier life: " << failure["message"].text();
    }
    incidents_.add(legacy["incidents"]);
    // The child started with a copy of this list, so appending to it would count the earlier
    // requests twice.
    requests_.clear();
    for (const Json& request : legacy["requests"].items())
        requests_.push_back({request["path"].text(), request["parameters"]});
    time_ = legacy["time"].integer64() + kSecondsBetweenLives;
    ++lives_;
}

// The library starts in the test's own process here, so a StageTest cannot use liveAndKill.
StageTest::StageTest(Launch options) : game(launch(onEmptyScene(std::move(options)))) {}

void StageTest::put(engine::Node* node) {
    if (!node) game.fail("There is no node to show");
    if (auto* scene = dynamic_cast<engine::Scene*>(node)) {
        engine::director().replaceScene(scene);
    } else {
        engine::director().getRunningScene()->addChild(node);
    }
    game.step();
}

}  // namespace support
