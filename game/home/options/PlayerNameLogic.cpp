/*
 * Tests a typed name for length, blankness and emoji, in that order, and answers with the message
 * of the first test that fails.
 */
#include "game/home/options/PlayerNameLogic.h"

#include "game/ui/text/LocalizedString.h"
#include "game/ui/text/StringUtil.h"

namespace logic {
namespace {

// Works on a copy, so an accepted name keeps its spaces. A name made only of ideographic spaces
// (U+3000) counts as blank too.
bool isBlank(std::string name) {
    for (const char* blank : {" ", "\u3000", "\t"}) StringUtil::string_replace(name, blank, "");
    return name.empty();
}

}  // namespace

std::string PlayerNameLogic::checkPlayerNameLength(const std::string& name) {
    if (StringUtil::length(name) > kMaxLength) return CCLocalizedString("MESSAGE_PROF_OVER_CHAR");
    if (isBlank(name)) return CCLocalizedString("MESSAGE_PROF_NONAME");
    if (StringUtil::hasEmoji(name)) return CCLocalizedString("MESSAGE_VSNAMESET_EMOJI_NOT_ALLOW");
    return "";
}

}  // namespace logic
