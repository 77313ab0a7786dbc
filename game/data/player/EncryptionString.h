#pragma once

#include <array>
#include <string>

#include "engine/Engine.h"

/// Whose key a slot of `EncryptionString` holds. The values are those of the account kinds.
enum CONJUGATED_KEY { CONJUGATED_KEY_FACEBOOK = 1, CONJUGATED_KEY_GOOGLE_PLUS = 2 };

/// Keeps values on the device from being read at a glance. It is no cipher: anyone with the program can undo it.
class EncryptionString : public engine::Object {
public:
    static EncryptionString* getInstance();

    /// The outer layer, Base64, and its undoing, which answers empty text for anything malformed.
    static std::string encryptionStrings(const std::string& text);
    static std::string conjugatedStrings(const std::string& text);

    /// Makes a key of one random digit for each character of `value` and keeps it in the slot.
    std::string generataKey(const std::string& value, CONJUGATED_KEY slot);
    void setKey(std::string key, CONJUGATED_KEY slot) { keys_[slot] = std::move(key); }
    /// Scrambles a value of decimal digits and applies the outer layer. A malformed key answers empty text.
    static std::string encryptionStrings(const std::string& value, const std::string& key);
    /// Undoes that; empty unless `key` is the one in the slot.
    std::string conjugatedStrings(const std::string& stored, const std::string& key, CONJUGATED_KEY slot) const;

    /// Masks the bytes of a battle save with the player's id. The result may hold NUL bytes.
    static std::string encrypt(std::string text);
    static std::string decrypt(std::string text) { return encrypt(std::move(text)); }

private:
    EncryptionString() = default;

    std::array<std::string, 3> keys_;
};
