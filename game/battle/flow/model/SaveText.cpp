/*
 * Turns battle save data into text and back. Writer appends pairs to one string, while Reader
 * splits an object into a map once and converts a raw value when asked for it. Escaping keeps a
 * text's own commas and brackets from passing for structure, so escaped and unescaped must stay
 * inverses.
 */
#include "game/battle/flow/model/SaveText.h"

#include <charconv>

#include "engine/Engine.h"
#include "game/ui/text/StringUtil.h"

namespace saveText {
namespace {

constexpr char kEscape = '\\';
constexpr std::string_view kReserved = ",{}[]\\";

}  // namespace

std::string escaped(std::string_view text) {
    std::string result;
    for (const char byte : text) {
        // The backslash is itself reserved, so one in the text cannot pass for a code: "a,b"
        // becomes "a\2Cb".
        if (kReserved.find(byte) == std::string_view::npos) {
            result += byte;
        } else {
            result += kEscape + engine::format("%02X", static_cast<int>(byte));
        }
    }
    return result;
}

std::string unescaped(std::string_view text) {
    std::string result;
    for (size_t at = 0; at < text.size(); ++at) {
        auto byte = static_cast<unsigned char>(text[at]);
        // Without a hexadecimal digit behind it the backslash is kept, as from_chars then leaves
        // the byte alone and moves by 0. For "\2C" it moves by 2 and the byte becomes a comma.
        if (byte == kEscape && at + 2 < text.size()) {
            const char* digits = text.data() + at + 1;
            at += std::from_chars(digits, digits + 2, byte, 16).ptr - digits;
        }
        result += static_cast<char>(byte);
    }
    return result;
}

bool isWholeObject(std::string_view text) {
    if (!text.starts_with('{')) return false;
    std::string closers;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '{') closers += '}';
        if (text[at] == '[') closers += ']';
        if (text[at] != '}' && text[at] != ']') continue;
        // There is a closer to compare with here: the text opens with a brace, and the loop
        // returns once the last closer is popped.
        if (text[at] != closers.back()) return false;
        closers.pop_back();
        if (closers.empty()) return at + 1 == text.size();
    }
    return false;
}

std::string Writer::quoted(float value) {
    // Six decimals are kept, so 0.25 is stored as "0.250000".
    return engine::format("\"%f\"", value);
}

Reader::Reader(std::string_view object) : entries_(StringUtil::toMap(object)) {}

std::string Reader::raw(const std::string& key) const {
    const auto entry = entries_.find(key);
    return entry == entries_.end() ? "" : entry->second;
}

void Reader::field(const char* key, int& value) const {
    value = StringUtil::toInt(raw(key));
}

void Reader::field(const char* key, bool& value) const {
    value = StringUtil::toInt(raw(key)) != 0;
}

void Reader::field(const char* key, float& value) const {
    value = StringUtil::toFloat(raw(key));
}

void Reader::field(const char* key, std::vector<int>& numbers) const {
    for (const std::string& item : StringUtil::toVector(raw(key))) numbers.push_back(StringUtil::toInt(item));
}

void Reader::field(const char* key, std::vector<float>& numbers) const {
    for (const std::string& item : StringUtil::toVector(raw(key))) numbers.push_back(StringUtil::toFloat(item));
}

}  // namespace saveText
