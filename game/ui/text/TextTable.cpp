/*
 * Parses a language file line by line into a map and looks texts up in it. Loading again adds to
 * the same map without replacing anything, so the file loaded first has precedence. Trimming works
 * on views into the current line, and the map stores copies.
 */
#include "game/ui/text/TextTable.h"

#include "game/ui/text/StringUtil.h"

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kQuote = "\"";

std::string_view withoutLeading(std::string_view text, std::string_view letters) {
    return text.substr(std::min(text.find_first_not_of(letters), text.size()));
}

std::string_view withoutTrailing(std::string_view text, std::string_view letters) {
    // When nothing but these letters is left, the search gives npos, and npos + 1 wraps to 0, an
    // empty view.
    return text.substr(0, text.find_last_not_of(letters) + 1);
}

std::string_view without(std::string_view text, std::string_view letters) {
    return withoutTrailing(withoutLeading(text, letters), letters);
}

bool hasCommentMark(std::string_view line) {
    for (const char* mark : {"/*", "//", "*/"}) {
        if (line.find(mark) != std::string_view::npos) return true;
    }
    return false;
}

std::string readValue(std::string_view text) {
    text = withoutLeading(without(text, kBlanks), kQuote);
    // The semicolon stands behind the closing quote and has to go first, or the quote would stay
    // in the value.
    std::string value(withoutTrailing(withoutTrailing(text, ";"), kQuote));
    return StringUtil::string_replace(value, "\\n", "\n");
}

}  // namespace

std::string TextTable::load(std::string_view file, std::string_view wanted) {
    std::string lastWanted;
    for (const std::string& text : StringUtil::split(file, '\n')) {
        const std::string_view line = text;
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos || hasCommentMark(line)) continue;

        const std::string_view key = without(without(line.substr(0, equals), kBlanks), kQuote);
        const std::string value = readValue(line.substr(equals + 1));
        entries_.emplace(key, value);
        if (key == wanted) lastWanted = value;
    }
    return lastWanted;
}

const std::string* TextTable::find(const std::string& key) const {
    const auto entry = entries_.find(key);
    return entry == entries_.end() ? nullptr : &entry->second;
}
