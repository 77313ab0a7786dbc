#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "tests/support/Game.h"

namespace support {

/// A device with an empty data folder, and a server of its own. The library starts once in a process, so each test
/// needs its own process (CTest sees to that), and all lives of the game but the last run in `liveAndKill`.
///
/// At its end the test fails on missing content and on error reports that it did not expect.
class GameTest : public testing::Test {
public:
    /// Where both clocks start: Friday 15 January 2027, 12:00 UTC.
    static constexpr server::Time kStartTime = 1'800'014'400;

    /// Starts the game and runs its first frame.
    Game& launch(const Launch& options = {});

    /// Runs `life`, which calls `launch`, in a process of its own and kills that when `life` returns. Its failures
    /// count for the test, and a text that it returns is returned here. The data folder, the server's players, its
    /// clock and its record of requests carry over; injected faults and published changes do not, in either direction.
    template <class Life>
    std::string liveAndKill(Life life) {
        if constexpr (std::is_void_v<decltype(life())>) {
            return runInChild([&] { return life(), std::string(); });
        } else {
            return runInChild(life);
        }
    }

    /// As `liveAndKill`, but the process is killed `seconds` of the real clock after `life` calls `startKillClock`,
    /// wherever it is then: in a frame, a write or a request. So a life can be cut in a short part that follows a long
    /// way there, whose length varies. Answers what `life` returns when it returned first, and nothing when the kill
    /// cut it short. A life that is cut short leaves only its files and what the server stored; its failures and its
    /// record of requests die with it.
    std::optional<std::string> liveAndKillAfter(double seconds, const std::function<std::string()>& life) {
        killedAfter_ = seconds;
        std::string result = runInChild(life);
        if (killed_) return std::nullopt;
        return result;
    }
    /// In a life of `liveAndKillAfter`, starts the count to its kill, once; elsewhere it does nothing.
    void startKillClock();

    /// It starts on first use, so players can be seeded before `launch`.
    server::Server& server();
    /// The game's writable folder, which exists before `launch`.
    std::filesystem::path files() const { return folder_ / "files"; }

    /// As `Game::expectErrorReport`, between lives.
    void expectErrorReport(const std::string& part) { incidents_.expectErrorReport(part); }

protected:
    GameTest();
    ~GameTest() override;

private:
    std::string runInChild(const std::function<std::string()>& life);
    [[noreturn]] void liveAndDie(const std::function<std::string()>& life, const std::filesystem::path& legacyFile);
    void inherit(const server::Json& legacy);
    /// Brings `requests_` and `time_` up to date.
    void noteServerState();

    std::filesystem::path folder_;
    std::vector<server::ReceivedRequest> requests_;
    server::Time time_ = kStartTime;
    int lives_ = 0;
    /// For the next `runInChild`: when to kill it, and whether that happened.
    std::optional<double> killedAfter_;
    bool killed_ = false;
    /// In the child, until `startKillClock`.
    std::optional<double> killCount_;
    Incidents incidents_;
    std::unique_ptr<server::Server> server_;
    std::unique_ptr<Game> game_;
};

/// For tests of one area, which need the engine, the package, a data folder and perhaps the server, but bring their
/// own nodes: the game is launched on an empty scene. A node that is neither shown nor held dies with the next frame.
class StageTest : public GameTest {
protected:
    explicit StageTest(Launch options = {});

    /// Runs a scene, or adds any other node to the running one; then runs a frame.
    template <class T>
    T* show(T* node) {
        put(node);
        return node;
    }

    Game& game;

private:
    void put(engine::Node* node);
};

}  // namespace support
