#pragma once

#include <filesystem>
#include <string>

#include "host/services/JavaSide.h"

namespace host {

/// The platform's key store: AES-256-GCM under a key in an owner-only file, which the library never sees.
class KeyStore {
public:
    /// Makes the key when `keyFile` does not exist. Throws when it cannot be kept or is damaged.
    KeyStore(JavaSide java, const std::filesystem::path& keyFile);

    /// Nonce, tag and cipher text in hexadecimal; empty on failure.
    std::string encrypt(const std::string& plain) const;
    /// Empty when `sealed` was altered or made with another key.
    std::string decrypt(const std::string& sealed) const;

private:
    std::string key_;
};

}  // namespace host
