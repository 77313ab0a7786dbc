#pragma once

#include <atomic>
#include <filesystem>
#include <string>

#include "host/Files.h"
#include "host/services/JavaSide.h"

namespace host {

/// The Java side's HTTP: requests to the game server and picture downloads. Certificates are checked.
class Network {
public:
    struct Reply {
        bool ok = false;
        /// The body, or what went wrong.
        std::string text;
    };

    explicit Network(JavaSide java);

    /// While offline the device reports no network and every transfer of the Java side fails.
    void setOnline(bool online) { online_ = online; }

    Reply post(const std::string& url, const std::string& json) const { return transfer(url, &json); }
    /// Leaves `path` as it was on failure.
    bool download(const std::string& url, const std::filesystem::path& path,
                  Durability durability = Durability::Synced) const;

private:
    Reply transfer(const std::string& url, const std::string* json) const;

    std::atomic<bool> online_ = true;
};

}  // namespace host
