/*
 * Turns a ground's configuration text into a table of strings and reads typed values back out of
 * it. LoadFile walks the text piece by piece, drops comments and the sections that were not asked
 * for, and stores what is left under its key. Numbers are parsed only when a getter asks for them,
 * so a malformed number is not noticed while loading.
 */
#include "game/battle/grounds/BattleGroundConfig.h"

#include <cerrno>
#include <cstring>
#include <numeric>

#include "engine/Engine.h"
#include "game/app/ErrorReportWrapper.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;

namespace {

/// The rest of a longer line counts as the next one.
constexpr size_t kLongestLine = 255;

// Integer types go through asInt and a narrowing cast, so a colour part of 300 read as uint8_t
// comes out as 44.
template <class Number>
Number numberOf(const std::string& text) {
    if constexpr (std::is_integral_v<Number>) {
        return static_cast<Number>(Value(text).asInt());
    } else {
        return Value(text).asFloat();
    }
}

/// Takes the next line off `text` and answers it without its comment.
std::string_view takeLine(std::string_view& text) {
    const size_t lineFeed = text.substr(0, kLongestLine).find('\n');
    const std::string_view line = text.substr(0, std::min(lineFeed, kLongestLine));
    // A line feed that was found is removed too. Without one, the piece taken is non-empty as long
    // as the text is, so the loop in LoadFile comes to an end.
    text.remove_prefix(line.size() + (lineFeed != text.npos));
    return line.substr(0, line.find("//"));
}

std::string withoutBlanks(std::string_view line) {
    std::string text(line);
    for (const std::string_view blank : {" ", "\u3000", "\t"}) {
        // The search resumes where the blank was cut out, so runs of blanks go as well.
        for (size_t at = text.find(blank); at != text.npos; at = text.find(blank, at)) text.erase(at, blank.size());
    }
    return text;
}

// A "#Begin" without exactly one name also counts as another section and is skipped.
bool beginsOtherSection(std::string_view directive, const std::vector<std::string>& sections) {
    const auto words = StringUtil::split(directive, ' ');
    if (words.front() != "#Begin") return false;
    return words.size() != 2 || std::ranges::find(sections, words[1]) == sections.end();
}

}  // namespace

std::string BattleGroundConfig::GetValue(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? "" : found->second;
}

float BattleGroundConfig::FloatValue(const std::string& key) const {
    return numberOf<float>(GetValue(key));
}

int BattleGroundConfig::IntValue(const std::string& key) const {
    return numberOf<int>(GetValue(key));
}

template <class Number, size_t count>
std::array<Number, count> BattleGroundConfig::components(const std::string& key,
                                                         std::array<Number, count> defaults) const {
    // Parts beyond the count are ignored, and missing ones keep their default: for GetColore4B,
    // "10,20" gives 10, 20, 0, 255.
    const auto parts = StringUtil::split(GetValue(key), ',');
    for (size_t i = 0; i < std::min(count, parts.size()); ++i) defaults[i] = numberOf<Number>(parts[i]);
    return defaults;
}

Color3 BattleGroundConfig::GetColore3B(const std::string& key) const {
    const auto [r, g, b] = components<uint8_t, 3>(key, {255, 255, 255});
    return {r, g, b};
}

Color4 BattleGroundConfig::GetColore4B(const std::string& key) const {
    const auto [r, g, b, a] = components<uint8_t, 4>(key, {0, 0, 0, 255});
    return {r, g, b, a};
}

Color4F BattleGroundConfig::GetColore4F(const std::string& key) const {
    const auto [r, g, b, a] = components<float, 4>(key, {0, 0, 0, 1});
    return {r, g, b, a};
}

std::array<float, 3> BattleGroundConfig::GetVec3(const std::string& key) const {
    return components<float, 3>(key, {});
}

BattleGroundConfig BattleGroundConfigLoader::LoadFile(const std::string& fileName, const std::string& sectionList) {
    BattleGroundConfig config;
    const std::optional<std::string> file = fileUtils().read(fileName);
    if (!file) {
        // Saved at once, because the logging below may overwrite errno.
        const int error = errno;
        logMissing("ground configuration", fileName);
        ErrorReport::ErrorReportWrapper::create()->sendErrorToServer(
            "BattleGroundConfigLoader::LoadFile", error, "ファイルを読み込めませんでした。[%s] cause by[%s]", fileName,
            std::strerror(error));
        return config;
    }

    const auto sections = StringUtil::split(sectionList, ' ');
    bool skipping = false;
    // The views point into the text held by `file`, which therefore has to outlive the loop.
    for (std::string_view rest = *file; !rest.empty();) {
        const std::string_view line = takeLine(rest);
        if (const size_t hash = line.find('#'); hash != line.npos) {
            const std::string_view directive = line.substr(hash);
            // While skipping, only "#End" has an effect, so sections do not nest.
            skipping = skipping ? withoutBlanks(directive) != "#End" : beginsOtherSection(directive, sections);
        } else if (const auto parts = StringUtil::split(withoutBlanks(line), ':'); !skipping && parts.size() >= 2) {
            // Further colons vanish, so "KEY:a:b" stores "ab", and a key that comes again replaces
            // the earlier value.
            config.SetValue(parts.front(), std::accumulate(parts.begin() + 1, parts.end(), std::string()));
        }
    }
    return config;
}
