/*
 * Keeps a map of strings in a text file and holds nothing in memory: each lookup reads the whole
 * file, and each change rewrites it.
 */
#include "game/ui/photos/TextWriterUtil.h"

#include <sstream>
#include <utility>

#include "engine/files/FileUtils.h"
#include "game/ui/text/StringUtil.h"

std::string TextWriterUtil::getCachePath() {
    return engine::fileUtils().getCachePath();
}

std::string TextWriterUtil::getStringForKey(const std::string& key) const {
    // The index works on a temporary map, so a missing key gives an empty string and adds nothing
    // to the file.
    return getAllStrings()[key];
}

std::map<std::string, std::string> TextWriterUtil::getAllStrings() const {
    std::map<std::string, std::string> entries;
    for (const std::string& line : StringUtil::split(StringUtil::readFromFile(fileName_), '\n')) {
        std::istringstream words(line);
        std::string key, value;
        if (!(words >> key)) continue;
        // Further words are joined without spaces: "k a b" reads as k with the value "ab". If a
        // key is repeated, its first line wins.
        for (std::string word; words >> word;) value += word;
        entries.emplace(key, value);
    }
    return entries;
}

void TextWriterUtil::setString(const std::string& key, const std::string& value) const {
    if (key.empty() || (key + value).find_first_of(" \t\r\n\v\f") != std::string::npos) return;
    std::map<std::string, std::string> entries = getAllStrings();
    // An unchanged value costs no write. Neither does a new key with an empty value, as the index
    // has just created it empty.
    if (std::exchange(entries[key], value) == value) return;

    std::string text;
    for (const auto& [name, entry] : entries) text += name + ' ' + entry + '\n';
    StringUtil::writeToFile(fileName_, text);
}
