#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "server/core/Json.h"

namespace support {

/// What a test must not provoke without saying so: missing content and error reports. While it exists it receives the
/// engine's log.
class Incidents {
public:
    Incidents();
    ~Incidents();

    /// Each `part` excuses every incident that contains it, and must be found in one.
    void expectMissing(const std::string& part);
    void expectErrorReport(const std::string& part);

    void addErrorReport(const server::Json& record);
    /// Fails the test for each incident that was not expected and each expectation that was not met.
    void judge();

    /// Whether a line of this process's log contains `part`.
    bool logged(const std::string& part);

    /// To carry everything but the log from one process to another.
    server::Json save();
    void add(const server::Json& saved);

private:
    struct Expectation {
        std::string kind;
        std::string part;
        auto operator<=>(const Expectation&) const = default;
    };

    void receive(const std::string& line, bool noteworthy);

    std::mutex mutex_;
    std::vector<std::string> log_;
    std::set<std::string> seen_;
    std::set<Expectation> expected_;
};

}  // namespace support
