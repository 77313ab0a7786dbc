/*
 * Reads both hint lists when the instance is first asked for, in the language set at that moment,
 * and then deals them out in file order, wrapping at the end.
 */
#include "game/home/tips/TipsManager.h"

#include <random>

#include "engine/Engine.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;

namespace {

const char* fileSuffix() {
    switch (currentLanguage()) {
        case Language::Chinese:
        case Language::TraditionalChinese: return "zh";
        case Language::Korean: return "kr";
        case Language::Japanese: return "ja";
        default: return "en";
    }
}

}  // namespace

TipsManager* TipsManager::getInstance() {
    static TipsManager instance;
    return &instance;
}

TipsManager::TipsManager() {
    // A generator of its own leaves the battle's random sequence alone.
    std::mt19937 generator(Clock::seed());
    normal_.load("Tips", generator());
    lose_.load("LoseTips", generator());
}

void TipsManager::List::load(const std::string& name, size_t randomNumber) {
    for (const Value& tip : fileUtils().readArray(format("%s_%s.plist", name, fileSuffix()))) {
        tips.push_back(tip.asString());
    }
    // An empty list must not reach the modulo. With 5 hints and random number 13, dealing starts
    // at index 3, then 4, then 0.
    if (!tips.empty()) nextIndex = randomNumber % tips.size();
}

std::string TipsManager::List::next() {
    if (tips.empty()) return "";
    std::string tip = tips[nextIndex];
    nextIndex = (nextIndex + 1) % tips.size();
    // Works on a copy, so the stored hint keeps its marks.
    return StringUtil::string_replace(tip, "¥n", "\n");
}
