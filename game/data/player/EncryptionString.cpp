/*
 * Scrambles short numeric values with a digit key and wraps the result in Base64, and masks longer
 * texts with the player's id. For a numeric value, `generataKey` comes first and leaves its key in
 * a slot; the scrambling takes that key as an argument, and the undoing also compares it with the
 * slot. After a restart the slot is empty until `setKey` fills it again.
 */
#include "game/data/player/EncryptionString.h"

#include <random>

#include "game/data/player/Base64.h"
#include "game/data/player/UserModel.h"
#include "game/ui/text/StringUtil.h"

namespace {

/// A key's first digit picks the letter that ends each scrambled digit. Stored values depend on this order.
constexpr char kSeparators[] = "qzwkxjvhgm";

int digitOf(char character) {
    return character >= '0' && character <= '9' ? character - '0' : 0;
}

char separatorOf(const std::string& key) {
    return kSeparators[digitOf(key.front())];
}

}  // namespace

EncryptionString* EncryptionString::getInstance() {
    static auto* const instance = new EncryptionString;
    return instance;
}

std::string EncryptionString::encryptionStrings(const std::string& text) {
    std::string encoded;
    algorithm::encode_base64({text.begin(), text.end()}, encoded);
    return encoded;
}

std::string EncryptionString::conjugatedStrings(const std::string& text) {
    std::vector<unsigned char> bytes;
    return algorithm::decode_base64(text, bytes) ? std::string(bytes.begin(), bytes.end()) : "";
}

std::string EncryptionString::generataKey(const std::string& value, CONJUGATED_KEY slot) {
    if (value.empty()) return "";
    // A generator of its own leaves the battle's random sequence alone.
    static std::minstd_rand generator(engine::Clock::seed());
    std::uniform_int_distribution<int> digit('0', '9');
    std::string key(value.size(), '0');
    for (char& character : key) character = static_cast<char>(digit(generator));
    // Replaces the slot's former key, so values scrambled with that one are refused from now on.
    setKey(key, slot);
    return key;
}

// Shifts each digit left by the key digit at its position. Value "57" with key "31" gives 5 << 3 =
// 40 and 7 << 1 = 14, each followed by the key's separator, because the shifted numbers differ in
// length.
std::string EncryptionString::encryptionStrings(const std::string& value, const std::string& key) {
    if (!StringUtil::isNumber(key) || key.size() != value.size()) return "";
    std::string scrambled;
    for (size_t i = 0; i < key.size(); ++i) {
        scrambled += std::to_string(digitOf(value[i]) << digitOf(key[i])) + separatorOf(key);
    }
    return encryptionStrings(scrambled);
}

std::string EncryptionString::conjugatedStrings(const std::string& stored, const std::string& key,
                                                CONJUGATED_KEY slot) const {
    if (!StringUtil::isNumber(key) || key != keys_[slot]) return "";
    const std::vector<std::string> pieces = StringUtil::split(conjugatedStrings(stored), separatorOf(key));
    // Each piece reads the key digit at its own index, so more pieces than digits would run past
    // the key.
    if (pieces.size() > key.size()) return "";
    std::string value;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const int number = StringUtil::toInt(pieces[i]);
        const int shift = digitOf(key[i]);
        if (number < 0 && shift != 0) return "";
        // Shifting right restores the digit: 40 >> 3 = 5.
        value += std::to_string(number >> shift);
    }
    return value;
}

std::string EncryptionString::encrypt(std::string text) {
    // The same mask applied twice restores the text, which is why `decrypt` just calls this. The
    // id must be the same both times: id 300 masks with 300 % 128 = 44.
    const auto mask = static_cast<char>(UserModel::getInstance()->getUid() % 128);
    for (char& byte : text) byte ^= mask;
    return text;
}
