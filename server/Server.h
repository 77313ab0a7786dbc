#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/core/World.h"

namespace server {

/// A way in which a path misbehaves on demand.
struct Fault {
    enum class Kind { Drop, LoseReply, CutShort, Body, Status };

    /// The connection breaks before the request is carried out.
    static Fault drop() { return {Kind::Drop}; }
    /// The request is carried out, and the connection breaks before the answer.
    static Fault loseReply() { return {Kind::LoseReply}; }
    /// The request is carried out, and the connection breaks halfway through the answer.
    static Fault cutShort() { return {Kind::CutShort}; }
    static Fault garbage() { return {Kind::Body, "<html>Oops"}; }
    /// A well-formed reply with this code and detail; the request is not carried out.
    static Fault reply(int code, Json detail = Json::array());
    /// The request is carried out, and the reply says code 0 with this detail in place of the real one.
    static Fault reshaped(Json detail);
    static Fault maintenance(const std::string& note);
    static Fault httpStatus(int status) { return {Kind::Status, "", status}; }

    Kind kind;
    std::string body;
    int status = 0;
    /// For a body: whether the request is carried out before it is sent.
    bool carriedOut = false;
};

/// A request as it arrived. A file of the CDN has the path "cdn/" and its name, and no parameters.
struct ReceivedRequest {
    std::string path;
    Json parameters;
    /// The result code of the server's answer, whether or not the answer reached the game; none for a file, for a
    /// request still being carried out, and for one that a fault kept from the server.
    std::optional<int> resultCode;

    bool accepted() const { return resultCode == 0; }
};

/// The stand-in for the game server and the asset CDN: an HTTP server on the loopback address, running on threads of
/// its own from construction to destruction. Every member may be called from any thread.
class Server {
public:
    struct Options {
        /// Holds the database; made if missing.
        std::string dataFolder;
        /// The generator's output, with "cdn" and "server" in it.
        std::string contentFolder;
        /// 0 takes a free one.
        int port = 0;
        /// Without one, chance differs at every start.
        std::optional<std::uint64_t> seed;
        /// Whether `requests` remembers anything.
        bool keepRequests = false;
        /// What `requests` begins with, to carry the record over a restart.
        std::vector<ReceivedRequest> earlierRequests;
    };

    static constexpr int always = -1;

    /// Throws std::runtime_error, with a line for the user, when it cannot start.
    explicit Server(const Options& options);
    ~Server();

    /// "http://127.0.0.1:PORT/". The game's paths lie under "v1/" and the files under "cdn/".
    std::string url() const;

    /// Carries out a request as if it had come over the wire, and answers the reply's "header" and "detail".
    std::pair<int, Json> call(const std::string& path, const Json& parameters);
    /// Reads or changes the players and documents in one transaction.
    void edit(const std::function<void(World&)>& change);
    /// A copy of a player as stored.
    Player player(int id);
    /// Changes what is published, until the server stops.
    void publish(const std::function<void(Master&, Release&)>& change);

    /// Stops the clock at `time`; until then it is the machine's.
    void setTime(Time time);
    void advanceTime(Time seconds);

    /// Makes the next `times` requests whose paths begin with `prefix` misbehave. The latest matching fault holds.
    void inject(const std::string& prefix, const Fault& fault, int times = always);
    void clearFaults();
    /// The requests so far whose paths begin with `prefix`, oldest first.
    std::vector<ReceivedRequest> requests(const std::string& prefix = "") const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace server
