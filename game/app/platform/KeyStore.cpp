/*
 * Has Java encrypt and decrypt secrets, and marks the encrypted ones with a prefix by which
 * `reveal` knows them.
 */
#include "game/app/platform/KeyStore.h"

#include "game/app/bridge/JavaClass.h"

namespace {

/// Marks the protected form. No password holds a colon.
constexpr std::string_view kPrefix = "keystore1:";

}  // namespace

std::optional<std::string> KeyStore::protect(const std::string& secret) {
    // An empty answer from Java means failure, so an empty secret is kept as it is and never sent
    // there.
    if (secret.empty()) return secret;
    const std::string sealed = java::activity.getText("encryptWithDeviceKey", {secret});
    if (sealed.empty()) return std::nullopt;
    return std::string(kPrefix) + sealed;
}

std::optional<std::string> KeyStore::reveal(const std::string& stored) {
    if (!stored.starts_with(kPrefix)) return stored;
    std::string secret = java::activity.getText("decryptWithDeviceKey", {stored.substr(kPrefix.size())});
    if (secret.empty()) return std::nullopt;
    return secret;
}
