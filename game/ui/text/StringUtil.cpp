/*
 * Turns numbers into text and back, measures and cuts UTF-8, and parses the bracketed save text.
 * The parser is layered: toMap and toVector have the text cut into raw items, which getNextComma
 * bounds by jumping over nested blocks with getBlockEnd. The functions keep no state of their own,
 * and malformed save text shortens or empties a result instead of raising an error.
 */
#include "game/ui/text/StringUtil.h"

#include <regex.h>

#include <algorithm>
#include <climits>

#include "engine/Engine.h"
#include "engine/files/WriteQueue.h"
#include "game/app/platform/StringCheckerWrapper.h"

namespace StringUtil {
namespace {

constexpr size_t npos = std::string_view::npos;

// Bytes that continue a character have the top bits 10, so 0x81 & 0xC0 is 0x80, while a leading
// 0xE3 gives 0xC0.
bool beginsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// Characters of four bytes lie outside the basic plane and take a surrogate pair.
int utf16Units(char firstByte) {
    return static_cast<unsigned char>(firstByte) >= 0xF0 ? 2 : 1;
}

// Only a text that starts with a quote is trimmed. Without the test, the raw nested object
// {"a":"b"} would lose its ends and become a":"b.
std::string unquoted(std::string_view text) {
    return startsWith(text, '"') ? trim(text, "\"", "\"") : std::string(text);
}

/// The raw items between the outermost pair of marks.
std::vector<std::string> itemsOf(std::string_view text, std::string_view open, std::string_view close) {
    const std::string body = trim(text, open, close);
    std::vector<std::string> items;
    for (size_t from = 0; from < body.size();) {
        const size_t comma = getNextComma(body, from);
        items.push_back(body.substr(from, comma - from));
        // The last item ends at body.size(), so this step goes past the end and stops the loop. A
        // trailing comma therefore adds no empty item.
        from = comma + 1;
    }
    return items;
}

}  // namespace

std::string intToString(long long value) {
    return std::to_string(value);
}

std::string intToCommaSeparateString(long long value) {
    std::string text = std::to_string(value);
    // Keeps a comma from following the minus sign: -123456 gets one at index 4, and the next
    // candidate, index 1, is refused.
    const int firstDigit = value < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::string formatNumber(long long value) {
    return intToCommaSeparateString(value);
}

// Numbers beyond the range of int stop at its limits instead of wrapping: "3000000000" gives
// 2147483647.
int toInt(const std::string& text) {
    return static_cast<int>(std::clamp<int64_t>(engine::parseInteger(text), INT_MIN, INT_MAX));
}

float toFloat(const std::string& text) {
    return static_cast<float>(engine::parseReal(text));
}

std::string formatDate(std::time_t now, const char* format) {
    return engine::Clock::formatTime(format, now);
}

// Minutes never roll over into hours: 3725 gives "62:05".
std::string formatDateTime(int seconds) {
    return engine::format("%01d:%02d", seconds / 60, seconds % 60);
}

bool startsWith(std::string_view text, char first) {
    return text.starts_with(first);
}

bool isNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == npos;
}

bool isNullOrEmpty(const char* text) {
    return !text || !*text;
}

bool hasString(const std::string& text, const std::string& pattern) {
    regex_t expression;
    // REG_NEWLINE lets ^ and $ match at each line of the text and keeps a dot from matching a line
    // break.
    if (regcomp(&expression, pattern.c_str(), REG_EXTENDED | REG_NEWLINE | REG_NOSUB) != 0) return false;
    const bool found = regexec(&expression, text.c_str(), 0, nullptr, 0) == 0;
    regfree(&expression);
    return found;
}

bool hasEmoji(const std::string& text) {
    return StringCheckerWrapper::hasEmoji(text);
}

int length(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), beginsCharacter));
}

std::string subString(std::string_view text, int count) {
    if (length(text) < count) return std::string(text);
    size_t end = 0;
    for (int units = 0; end < text.size(); ++end) {
        if (!beginsCharacter(text[end])) continue;
        units += utf16Units(text[end]);
        // Stops before the first character that would exceed the count. With a count of 2, a
        // letter followed by an emoji needs 1 + 2 units, so only the letter stays.
        if (units > count) break;
    }
    return std::string(text.substr(0, end));
}

std::string cutToBytes(std::string_view text, size_t bytes) {
    while (bytes > 0 && bytes < text.size() && !beginsCharacter(text[bytes])) --bytes;
    return std::string(text.substr(0, bytes));
}

std::string& string_replace(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position, so the loop would never end.
    if (from.empty()) return text;
    for (size_t at = text.find(from); at != npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::vector<std::string> split(std::string_view text, char delimiter) {
    std::vector<std::string> pieces;
    for (size_t from = 0; from < text.size();) {
        const size_t end = std::min(text.find(delimiter, from), text.size());
        pieces.emplace_back(text.substr(from, end - from));
        from = end + 1;
    }
    return pieces;
}

std::string trim(std::string_view text, std::string_view open, std::string_view close) {
    // The opening mark goes first, so that with equal marks, such as two quotes, the search for
    // the closing one cannot find the opening one again.
    if (const size_t at = text.find(open); at != npos) text.remove_prefix(at + open.size());
    return std::string(text.substr(0, text.rfind(close)));
}

std::map<std::string, std::string> toMap(std::string_view text) {
    std::map<std::string, std::string> entries;
    for (const std::string& item : itemsOf(text, "{", "}")) {
        const size_t colon = item.find(':');
        // Splits at the first colon, so a value may hold more of them. An item without a colon
        // becomes both key and value.
        entries.emplace(unquoted(item.substr(0, colon)), unquoted(colon == npos ? item : item.substr(colon + 1)));
    }
    return entries;
}

std::vector<std::string> toVector(std::string_view text) {
    std::vector<std::string> items = itemsOf(text, "[", "]");
    for (std::string& item : items) item = unquoted(item);
    return items;
}

size_t getNextComma(std::string_view text, size_t from) {
    size_t at = text.find_first_of(",{[", from);
    if (at != npos && text[at] != ',') {
        // The search goes on from the closing bracket: in "[1,2],3" the block ends at 4 and the
        // answer is 5. An unclosed block leads to the text's length.
        at = text.find(',', getBlockEnd(text, text[at], text[at] == '{' ? '}' : ']', at));
    }
    return std::min(at, text.size());
}

size_t getBlockEnd(std::string_view text, char open, char close, size_t at) {
    // Starts at 1 for the bracket at index `at`. Brackets of the other kind are not counted.
    int depth = 1;
    for (size_t index = at + 1; index < text.size(); ++index) {
        if (text[index] == open) ++depth;
        if (text[index] == close && --depth == 0) return index;
    }
    return text.size();
}

void writeToFile(const std::string& name, std::string_view text) {
    engine::writeInOrder(engine::fileUtils().getCachePath() + name, std::string(text));
}

std::string readFromFile(const std::string& name) {
    return engine::fileUtils().read(engine::fileUtils().getCachePath() + name).value_or("");
}

std::string getClassName(const engine::Node* node) {
    return engine::className(node);
}

}  // namespace StringUtil
