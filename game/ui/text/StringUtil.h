#pragma once

#include <ctime>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

/// Text functions. Texts are UTF-8, and no function here cuts a character in two.
namespace StringUtil {

// Numbers and times

std::string intToString(long long value);
/// -1234567 gives "-1,234,567".
std::string intToCommaSeparateString(long long value);
/// The same grouping as intToCommaSeparateString.
std::string formatNumber(long long value);
/// The number that starts the text, after any spaces; 0 when there is none.
int toInt(const std::string& text);
float toFloat(const std::string& text);
/// A time in the local zone by a strftime format; empty when the result does not fit into 255 bytes.
std::string formatDate(std::time_t now, const char* format);
/// Minutes and seconds: 125 gives "2:05".
std::string formatDateTime(int seconds);

// Tests

bool startsWith(std::string_view text, char first);
/// True for one or more decimal digits and nothing else.
bool isNumber(std::string_view text);
bool isNullOrEmpty(const char* text);
/// Searches for a POSIX extended regular expression; false also when the pattern does not compile.
bool hasString(const std::string& text, const std::string& pattern);
/// Asks the platform whether the text holds emoji or other symbols that names may not have.
bool hasEmoji(const std::string& text);

// Pieces

/// Counts characters, not bytes.
int length(std::string_view text);
/// The whole text when it has fewer than `count` characters, else as many characters as fit into `count` UTF-16 units.
std::string subString(std::string_view text, int count);
/// As many characters as fit into `bytes` bytes.
std::string cutToBytes(std::string_view text, size_t bytes);
/// Replaces every occurrence in place, going on behind each inserted text.
std::string& string_replace(std::string& text, std::string_view from, std::string_view to);
/// Adjacent delimiters give an empty piece; a trailing one does not.
std::vector<std::string> split(std::string_view text, char delimiter);
/// What lies between the first `open` and the last `close` behind it; a missing mark stands for that end.
std::string trim(std::string_view text, std::string_view open, std::string_view close);

// The save text: {"key":"value","list":["1","2"]}. Quotes protect nothing: a comma or a bracket is always structure.

/// The items of an object. Nested objects and lists stay raw text; of two equal keys the first wins.
std::map<std::string, std::string> toMap(std::string_view text);
/// The items of a list, empty ones included.
std::vector<std::string> toVector(std::string_view text);
/// The index of the comma that ends the item starting at `from`, or the text's length.
size_t getNextComma(std::string_view text, size_t from);
/// The index of the `close` that matches the `open` at index `at`, or the text's length.
size_t getBlockEnd(std::string_view text, char open, char close, size_t at);

// Small files in the writable directory

void writeToFile(const std::string& name, std::string_view text);
/// Empty when there is no such file.
std::string readFromFile(const std::string& name);

/// The name of the node's most derived class; empty for no node.
std::string getClassName(const engine::Node* node);

}  // namespace StringUtil
