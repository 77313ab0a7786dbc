/*
 * Runs the game server on a loopback port within the process, with calls under /v1/ and files
 * under /cdn/. Each HTTP request passes through State::respond, which notes it, picks an injected
 * fault if one applies and runs the work that fills the response. A call's route runs in transact,
 * which lends it a World under the mutex and commits when it returns. Server::call and
 * Server::edit reach the same state without HTTP, so they are neither noted nor hit by faults. The
 * constructor returns once the server listens; the destructor stops it and waits for its thread.
 */
#include "server/Server.h"

#include <httplib.h>

#include <ctime>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <random>
#include <thread>

#include "server/Routes.h"
#include "server/core/Files.h"
#include "server/core/Store.h"

namespace server {

namespace {

constexpr char loopback[] = "127.0.0.1";
constexpr char jsonType[] = "application/json";
constexpr int notFound = 404;
constexpr int workerThreads = 3;
// 4 << 20 is 4,194,304 bytes, or 4 MiB.
constexpr std::size_t largestRequest = 4 << 20;

/// The given seed, or a fresh one from the system.
std::uint64_t seedOf(const std::optional<std::uint64_t>& seed) {
    // The optional is tested, not the number, so 0 is a valid seed.
    if (seed) return *seed;
    return std::random_device()();
}

Json entry(const char* key, Json value) {
    return Json::object({{"key", key}, {"value", std::move(value)}});
}

// An answer is a list of key and value pairs, not an object: code 5 with an empty detail gives a
// header entry of 5 and a detail entry of []. serveCall adds the date as a third entry.
Json envelope(int code, Json detail) {
    return Json::array({entry("header", Json::number(code)), entry("detail", std::move(detail))});
}

// Creates the folder here because the store opens its file during the construction of State,
// before any constructor body runs.
std::string databasePath(const std::string& folder) {
    std::filesystem::create_directories(folder);
    return folder + "/server.db";
}

/// The revision of an asset set: 1 at first, and one more whenever the server starts on other files than before.
int assetRevision(World& world, const std::string& set) {
    // Only the latest digest is remembered. Files A give revision 1, and still 1 after a restart;
    // files B then give 2, and going back to A gives 3.
    Json& published = world.document(set + "_assets");
    const Json& digest = world.master.value(set + "_digest");
    if (published["digest"] != digest)
        published.set("digest", digest).set("revision", published["revision"].integer() + 1);
    return published["revision"].integer();
}

/// Promises a body and then hangs up.
void breakConnection(httplib::Response& response) {
    response.body.clear();
    // The headers announce one byte, but the provider returns false, which makes the library close
    // the connection without sending it.
    response.set_content_provider(1, jsonType, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

/// Sends the first half of the answer that it promises, and then hangs up.
void breakOffHalfway(httplib::Response& response) {
    if (response.body.size() < 2) return breakConnection(response);
    // The length is read first, because the next lines move the body away and clear it. Of a body
    // of 101 bytes, 101 are promised and 50 are sent.
    const std::size_t length = response.body.size();
    std::string half = std::move(response.body).substr(0, length / 2);
    response.body.clear();
    response.set_content_provider(length, response.get_header_value("Content-Type"),
                                  [half = std::move(half)](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      // The library asks again for the rest once the half is out,
                                      // and this refusal ends the connection.
                                      if (offset >= half.size()) return false;
                                      return sink.write(half.data() + offset, half.size() - offset);
                                  });
}

}  // namespace

// A body made here has no date entry, unlike the answers of serveCall.
Fault Fault::reply(int code, Json detail) {
    return {Kind::Body, envelope(code, std::move(detail)).print()};
}

// The real call is still carried out, so the player's data changes as usual while the client sees
// this detail in place of the true one.
Fault Fault::reshaped(Json detail) {
    Fault fault = reply(static_cast<int>(Code::Success), std::move(detail));
    fault.carriedOut = true;
    return fault;
}

Fault Fault::maintenance(const std::string& note) {
    return reply(static_cast<int>(Code::Maintenance), Json::array({Json::object({{"note", note}})}));
}

struct Server::State {
    struct InjectedFault {
        std::string prefix;
        Fault fault;
        // Uses left. A fault at 0 stays in the list but is passed over, and one set to `always` is
        // never counted down.
        int remaining;
    };

    explicit State(const Options& options)
        : options(options),
          master(options.contentFolder + "/server"),
          store(databasePath(options.dataFolder)),
          dice(seedOf(options.seed)) {
        // The new revisions are committed with this first transaction, before listening starts, so
        // no request sees a release without them.
        transact([this](World& world) {
            release.foregroundRevision = assetRevision(world, "foreground");
            release.backgroundRevision = assetRevision(world, "background");
        });
    }

    // Reads stoppedAt, so the caller must hold the mutex.
    Time now() const { return stoppedAt.value_or(std::time(nullptr)); }

    // One transaction at a time. When the work throws, the commit is skipped. The World lives only
    // for this call, so the work must not keep references into it. The mutex is recursive, so the
    // work may call members that lock it again, such as setTime.
    void transact(const std::function<void(World&)>& work) {
        const std::lock_guard lock(mutex);
        World world(store, master, release, dice, now());
        work(world);
        world.commit();
    }

    // Turns every ending into a result code and a detail. A Refusal brings its own code, while any
    // other standard exception is printed and becomes ServerError.
    std::pair<int, Json> carryOut(const std::string& path, const Json& parameters) {
        Code code = Code::Success;
        Json detail = Json::array();
        try {
            const auto route = routes.find(path);
            require(route != routes.end() && parameters.isObject());
            Json answer;
            transact([&](World& world) {
                Request request{world, parameters};
                answer = route->second(request);
            });
            // Reached only after the commit, so a call that failed answers with an empty detail
            // and not a half-finished one.
            detail = std::move(answer);
        } catch (const Refusal& refusal) {
            code = refusal.code;
        } catch (const std::exception& error) {
            std::cerr << "server: " << path << ": " << error.what() << '\n';
            code = Code::ServerError;
        }
        return {static_cast<int>(code), std::move(detail)};
    }

    /// Notes the request, and answers where it is noted and the fault that it is to suffer, if any.
    std::pair<std::optional<size_t>, std::optional<Fault>> receive(const std::string& path, const Json& parameters) {
        const std::lock_guard lock(mutex);
        std::optional<size_t> noted;
        if (options.keepRequests) {
            // An index is handed out, not a pointer, since the list can grow and move while this
            // request is being served.
            noted = received.size();
            received.push_back({path, parameters});
        }
        // The newest fault wins, and a spent one lets older ones through: with A set to `always`
        // and then B injected twice for the same prefix, requests suffer B, B and from then on A.
        for (auto injected = faults.rbegin(); injected != faults.rend(); ++injected) {
            if (injected->remaining == 0 || !path.starts_with(injected->prefix)) continue;
            if (injected->remaining != always) --injected->remaining;
            return {noted, injected->fault};
        }
        return {noted, std::nullopt};
    }

    /// `work` answers and gives the result code of a call, or nothing for a file.
    void respond(const std::string& path, const Json& parameters, httplib::Response& response,
                 const std::function<std::optional<int>()>& work) {
        const auto [noted, fault] = receive(path, parameters);
        // The work runs without the lock held here. A request whose work is skipped by a fault
        // keeps its result code unset.
        const auto answer = [&] {
            const std::optional<int> code = work();
            const std::lock_guard lock(mutex);
            if (noted) received[*noted].resultCode = code;
        };
        if (!fault) return answer();
        // The kinds differ in whether the work is done. LoseReply and CutShort do it and spoil the
        // answer, Drop and Status leave it undone, and Body does it only when the fault is marked
        // as carried out.
        switch (fault->kind) {
            case Fault::Kind::LoseReply: answer(); [[fallthrough]];
            case Fault::Kind::Drop: breakConnection(response); break;
            case Fault::Kind::CutShort:
                answer();
                breakOffHalfway(response);
                break;
            case Fault::Kind::Body:
                if (fault->carriedOut) answer();
                response.set_content(fault->body, jsonType);
                break;
            case Fault::Kind::Status: response.status = fault->status; break;
        }
    }

    void serveCall(const std::string& path, const std::string& body, httplib::Response& response) {
        // A body that does not parse is not turned away here: it becomes a default Json, and
        // carryOut checks for an object.
        const Json parameters = Json::parse(body).value_or(Json());
        respond(path, parameters, response, [&]() -> std::optional<int> {
            // An unknown path gets a bare 404 without an envelope, and no result code is noted.
            if (!routes.contains(path)) {
                response.status = notFound;
                return std::nullopt;
            }
            auto [code, detail] = carryOut(path, parameters);
            // Needed for now(). The lock is taken only after the call, which does its own locking.
            const std::lock_guard lock(mutex);
            const Json date = entry("date", formatTime(now(), "%Y-%m-%d"));
            response.set_content(envelope(code, std::move(detail)).push(date).print(), jsonType);
            return code;
        });
    }

    void serveFile(const std::string& name, httplib::Response& response) {
        // The prefix lets inject and requests pick out files, for example with "cdn/", as files
        // and calls share one list.
        respond("cdn/" + name, {}, response, [&]() -> std::optional<int> {
            if (const auto bytes = readFileInside(options.contentFolder + "/cdn", name)) {
                response.set_content(*bytes, "application/octet-stream");
            } else {
                response.status = notFound;
            }
            return std::nullopt;
        });
    }

    void listen() {
        http.new_task_queue = [] { return new httplib::ThreadPool(workerThreads); };
        http.set_tcp_nodelay(true);
        http.set_keep_alive_max_count(1);  // An idle connection would hold up the shutdown.
        http.set_payload_max_length(largestRequest);
        // The library's default would let two servers share one port.
        http.set_socket_options([](socket_t socket) {
            const int on = 1;
            // Lets a restarted server take its port again while old connections are still winding
            // down.
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        http.Post("/v1/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            // The first group is the part behind /v1/, so a post to /v1/a/b looks up a/b.
            serveCall(request.matches[1], request.body, response);
        });
        http.Get("/cdn/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            serveFile(request.matches[1], response);
        });

        // Port 0 asks the system for a free one. Failure leaves a negative number there, or the
        // initial 0 when a fixed port is taken, and the check below covers both.
        if (options.port == 0) {
            port = http.bind_to_any_port(loopback);
        } else if (http.bind_to_port(loopback, options.port)) {
            port = options.port;
        }
        if (port <= 0) throw std::runtime_error("cannot listen on port " + std::to_string(options.port));

        // This call blocks until the server is stopped, so it needs a thread of its own. The port
        // is already bound, so the address is known by now.
        listener = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::yield();  // Stopping it any earlier would be overlooked.
    }

    // Must stay the first member: the initializers of master, store, dice and received read it.
    const Options options;
    const Routes routes = allRoutes();

    /// Guards the members from here to `received`.
    mutable std::recursive_mutex mutex;
    Master master;
    Release release;
    Store store;
    Dice dice;
    std::optional<Time> stoppedAt;
    std::vector<InjectedFault> faults;
    // Starts with the requests handed over in the options, so the record can continue across a
    // restart.
    std::vector<ReceivedRequest> received = options.earlierRequests;

    httplib::Server http;
    std::thread listener;
    int port = 0;
};

Server::Server(const Options& options) : state_(std::make_unique<State>(options)) {
    state_->listen();
}

Server::~Server() {
    // Stopping comes first, since the thread ends only then and joining it earlier would wait
    // forever. State goes away after this body, when no request uses it any more.
    state_->http.stop();
    state_->listener.join();
}

std::string Server::url() const {
    return std::string("http://") + loopback + ":" + std::to_string(state_->port) + "/";
}

std::pair<int, Json> Server::call(const std::string& path, const Json& parameters) {
    return state_->carryOut(path, parameters);
}

void Server::edit(const std::function<void(World&)>& change) {
    state_->transact(change);
}

// Copies the player inside the transaction, because the pointer is good only while the World
// exists. An unknown id throws out of edit.
Player Server::player(int id) {
    Player copy;
    edit([&](World& world) {
        const Player* stored = world.findPlayer(id);
        if (!stored) throw std::runtime_error("the server has no player " + std::to_string(id));
        copy = *stored;
    });
    return copy;
}

// Changes the master data and the release in memory, without a transaction. The next World is
// built on them, but asset revisions are not worked out again.
void Server::publish(const std::function<void(Master&, Release&)>& change) {
    const std::lock_guard lock(state_->mutex);
    change(state_->master, state_->release);
}

void Server::setTime(Time time) {
    const std::lock_guard lock(state_->mutex);
    state_->stoppedAt = time;
}

// Also stops a running clock: at 1000, advancing by 60 leaves it standing at 1060, and another 60
// moves it to 1120.
void Server::advanceTime(Time seconds) {
    const std::lock_guard lock(state_->mutex);
    state_->stoppedAt = state_->now() + seconds;
}

void Server::inject(const std::string& prefix, const Fault& fault, int times) {
    const std::lock_guard lock(state_->mutex);
    state_->faults.push_back({prefix, fault, times});
}

void Server::clearFaults() {
    const std::lock_guard lock(state_->mutex);
    state_->faults.clear();
}

// Returns copies, so the caller can read them while new requests arrive. A request still being
// served may appear without its result code.
std::vector<ReceivedRequest> Server::requests(const std::string& prefix) const {
    const std::lock_guard lock(state_->mutex);
    std::vector<ReceivedRequest> matching;
    for (const auto& request : state_->received) {
        if (request.path.starts_with(prefix)) matching.push_back(request);
    }
    return matching;
}

}  // namespace server
