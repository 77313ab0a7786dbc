#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "host/Activity.h"
#include "server/Server.h"
#include "tests/support/Incidents.h"
#include "tests/support/Printing.h"
#include "tests/support/Query.h"

namespace support {

using host::Outcome;
using host::Service;

/// The generated package.
std::filesystem::path packageFolder();

/// How the game is started: `launch({.size = {768, 1024}, .language = "ja"})`.
struct Launch {
    host::PixelSize size = host::kPhoneSize;
    std::string language = "en";
    /// Shifts the clock by so many seconds, and with it every random draw of the game.
    int seed = 0;
    /// Draws every frame. Screenshots work without it.
    bool drawing = false;
    /// Begins on an empty scene in place of the splash.
    bool emptyScene = false;
};

/// How much game time a wait may take. It also notes the line that waits, for the report.
struct Patience {
    Patience(double limit = 30, std::source_location caller = std::source_location::current())
        : seconds(limit), where(caller) {}

    double seconds;
    std::source_location where;
};

/// The running library in the hands of a player. Time passes only in the members that say so and in those that touch;
/// before each frame, everything that the last one asked of the network or of another thread has been answered.
///
/// Points are the engine's: design points from the lower left. A wait that runs out ends the test with a report.
class Game {
public:
    Game(const Launch& launch, const std::filesystem::path& folder, server::Server& server, Incidents& incidents);
    ~Game();

    // Time

    void step(int frames = 1);
    void wait(double seconds);
    void waitUntil(const std::string& what, const std::function<bool()>& condition, Patience patience = {});
    /// Answers the frontmost match.
    engine::Node* waitFor(const Query& query, Patience patience = {});
    template <class T>
    T* waitFor(Patience patience = {}) {
        return dynamic_cast<T*>(waitFor(ofType<T>(), patience));
    }
    void waitUntilGone(const Query& query, Patience patience = {});
    /// Until no request is queued, every answer is delivered and no scene change is due.
    void settle(Patience patience = {});
    /// Moves the device's and the server's clocks without running a frame.
    void skipTime(double seconds);
    /// Sets the device's clock back or forward by whole seconds, as a player does by hand: no time passes, and the
    /// server's clock stays as it is.
    void setClockBy(double seconds);

    // Looking

    bool shows(const Query& query) const { return !query.all().empty(); }
    int count(const Query& query) const { return static_cast<int>(query.all().size()); }
    /// The frontmost match, or null.
    engine::Node* find(const Query& query) const;
    template <class T>
    T* find() const {
        return dynamic_cast<T*>(find(ofType<T>()));
    }
    /// Every text that shows, or those below the matches of `within`, from back to front.
    std::vector<std::string> texts(const std::optional<Query>& within = {}) const;
    /// The present state, drawn without letting time pass.
    engine::Image pixels();
    engine::Color4 colorAt(engine::Point point);
    /// Saves build/screenshots/`name`.png and answers its path.
    std::string screenshot(const std::string& name);
    /// The same, into any file.
    void screenshotAt(const std::filesystem::path& file);

    // Touching

    /// Waits until a match can be tapped (its button enabled, at rest and not covered; no loading overlay), scrolls it
    /// into view, taps it and runs one more frame.
    void tap(const Query& query, Patience patience = {});
    /// The same, holding the finger down.
    void longPress(const Query& query, double seconds = 1, Patience patience = {});
    /// Taps where a match is, whether or not anything takes the touch.
    void touch(const Query& query, Patience patience = {});
    void touch(engine::Point point);
    /// Centres a match in its scroll views, and answers it.
    engine::Node* scrollTo(const Query& query, Patience patience = {});
    /// Through all the points, `framesPerLeg` from each to the next; lifts the finger while it is moving.
    void stroke(const std::vector<engine::Point>& points, int framesPerLeg = 4);
    /// Comes to rest before it lifts the finger, so nothing glides on.
    void drag(engine::Point from, engine::Point to, int frames = 10);
    /// Two fingers whose distance grows by `factor`.
    void pinch(engine::Point center, float factor, int frames = 10);
    /// Single events, between which no time passes.
    void fingerDown(engine::Point point, int finger = 0) { send(host::TouchEvent::Down, point, finger); }
    void fingerMove(engine::Point point, int finger = 0) { send(host::TouchEvent::Move, point, finger); }
    void fingerUp(engine::Point point, int finger = 0) { send(host::TouchEvent::Up, point, finger); }

    // Keys and the device. Each runs a frame afterwards.

    /// Taps an edit box, replaces its text and presses return.
    void type(const Query& editBox, const std::string& text, Patience patience = {});
    void back();
    /// False while the game has fixed the orientation.
    bool rotate();
    void resize(host::PixelSize size);
    /// Leaves the app for so long, returns, and waits until it has become active. Meanwhile the device's clock can be
    /// set back or forward by `clockSetBy` seconds, as `setClockBy` does.
    void visitBackground(double seconds = 1, double clockSetBy = 0);
    void loseContext();

    // The world around the game

    server::Server& server() { return server_; }
    host::Activity& host() { return activity_; }
    /// How a simulated service ends from now on; they succeed unless told otherwise, and web views close at once.
    void choose(Service service, Outcome outcome) { activity_.simulator().choose(service, outcome); }
    /// Waits for the question of a service for which `Outcome::Wait` was chosen, ends it and settles.
    void answer(Outcome outcome, Patience patience = {});
    /// The calls so far of a static Java method, oldest first: `javaCalls("addWebView").back().text(0)`.
    std::vector<host::JavaCall> javaCalls(const std::string& method) const;
    /// The game's writable folder.
    const std::filesystem::path& files() const { return files_; }
    bool hasQuit() const { return activity_.hasFinished(); }

    /// The test provokes missing content, or an error report, whose line contains `part`.
    void expectMissing(const std::string& part) { incidents_.expectMissing(part); }
    void expectErrorReport(const std::string& part) { incidents_.expectErrorReport(part); }
    bool logged(const std::string& part) const { return incidents_.logged(part); }

    /// Ends the test with `problem`, the scene tree, the last requests and a screenshot.
    [[noreturn]] void fail(const std::string& problem, std::source_location where = std::source_location::current());

private:
    bool stepUntil(const std::function<bool()>& condition, double seconds);
    /// Leaves the finger down on a match, and answers where.
    engine::Point pressDown(const Query& query, Patience patience);
    void glide(engine::Point from, engine::Point to, int frames);
    void send(host::TouchEvent event, engine::Point point, int finger);
    void keepServerInTime();

    server::Server& server_;
    Incidents& incidents_;
    std::filesystem::path files_;
    bool drawing_;
    server::Time serverTime_ = 0;
    mutable std::mutex callsMutex_;
    std::vector<host::JavaCall> calls_;
    host::Activity activity_;
};

}  // namespace support
