/*
 * Keeps short texts sealed for the Java-side methods encryptWithDeviceKey and
 * decryptWithDeviceKey. The constructor loads the key, or makes it on first use, and then binds
 * both methods to this object, so the object must stay in place for as long as they can be called.
 * Both directions go through runCipher, which works on a copy of the text, and report failure as
 * an empty string.
 */
#include "host/services/KeyStore.h"

#include <openssl/evp.h>

#include <memory>

#include "host/Files.h"

namespace host {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

enum Direction { Decrypt = 0, Encrypt = 1 };

/// Transforms `text` in place. Encrypting fills `tag`; decrypting checks it.
bool runCipher(Direction direction, const std::string& key, const std::string& nonce, std::string& tag,
               std::string& text) {
    const auto bytesOf = [](const std::string& value) { return reinterpret_cast<const unsigned char*>(value.data()); };
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    auto* data = reinterpret_cast<unsigned char*>(text.data());
    int length = 0;
    // The order matters: decrypting must set the expected tag before the final step, which checks
    // it, while encrypting can read the tag only after that step. GCM output is as long as its
    // input, so the text can be its own output buffer.
    return EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce), direction) &&
           EVP_CipherUpdate(cipher, data, &length, data, static_cast<int>(text.size())) &&
           (direction == Encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data())) &&
           EVP_CipherFinal_ex(cipher, data + length, &length) &&
           (direction == Decrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()));
}

}  // namespace

KeyStore::KeyStore(JavaSide java, const std::filesystem::path& keyFile) : key_(readFile(keyFile)) {
    // Only a missing file gets a new key. Replacing one that exists but cannot be read would make
    // all texts sealed with it impossible to open.
    if (!std::filesystem::exists(keyFile)) {
        key_ = randomBytes(kKeySize);
        if (!writeFile(keyFile, key_)) throw std::runtime_error("cannot write " + keyFile.string());
    }
    if (key_.size() != kKeySize) throw std::runtime_error(keyFile.string() + " is unreadable or damaged");

    java.vm.define(kActivityClass, "encryptWithDeviceKey", [this](const std::string& plain) { return encrypt(plain); });
    java.vm.define(kActivityClass, "decryptWithDeviceKey",
                   [this](const std::string& sealed) { return decrypt(sealed); });
}

std::string KeyStore::encrypt(const std::string& plain) const {
    // GCM needs a new nonce for each text under the same key, so sealing one text twice gives two
    // different results.
    const std::string nonce = randomBytes(kNonceSize);
    std::string tag(kTagSize, '\0');
    std::string text = plain;
    return runCipher(Encrypt, key_, nonce, tag, text) ? toHex(nonce + tag + text) : std::string();
}

std::string KeyStore::decrypt(const std::string& sealed) const {
    const std::string bytes = fromHex(sealed);
    // Nonce and tag take 12 + 16 = 28 bytes, and the substr calls below rely on them. Exactly 28
    // bytes is a sealed empty text.
    if (bytes.size() < kNonceSize + kTagSize) return {};
    std::string tag = bytes.substr(kNonceSize, kTagSize);
    std::string text = bytes.substr(kNonceSize + kTagSize);
    return runCipher(Decrypt, key_, bytes.substr(0, kNonceSize), tag, text) ? text : std::string();
}

}  // namespace host
