#pragma once

#include <optional>
#include <string>

/// Protects a secret at rest with a key that never leaves the platform's key store.
class KeyStore {
public:
    /// The form to store. Nothing when the key store fails.
    static std::optional<std::string> protect(const std::string& secret);
    /// The secret in a stored text. A text that is not in the protected form is taken as it is; one that this device's
    /// key does not open gives nothing.
    static std::optional<std::string> reveal(const std::string& stored);
};
