#include "game/app/platform/StringCheckerWrapper.h"

#include <algorithm>
#include <vector>

#include "game/app/bridge/Bridge.h"

using namespace engine;

namespace {

struct UnitRange {
    jchar first;
    jchar last;
};

constexpr UnitRange kRefusedUnits[] = {
    {0x00A9, 0x00A9}, {0x00AE, 0x00AE},                                      // copyright and registered signs
    {0x0300, 0x036F}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0xFE20, 0xFE2F},  // combining marks
    {0x20A0, 0x20CF},                                                        // currency symbols
    {0x2100, 0x214F},                                                        // letter-like symbols
    {0x2190, 0x21FF}, {0x27F0, 0x27FF}, {0x2900, 0x297F},                    // arrows
    {0x2200, 0x22FF}, {0x27C0, 0x27EF}, {0x2980, 0x2AFF},                    // mathematical operators and symbols
    {0x2300, 0x245F},  // technical symbols, control pictures, character recognition
    {0x2500, 0x25FF},  // box drawing, blocks, geometric shapes
    {0x2600, 0x27BF},  // miscellaneous symbols, dingbats
    {0x2800, 0x28FF},  // braille
    {0x2B00, 0x2BFF},  // miscellaneous symbols and arrows
    {0x3200, 0x32FF},  // enclosed letters and months
    {0x4DC0, 0x4DFF},  // hexagrams
    {0xD800, 0xDFFF},  // surrogates, and so everything outside the basic plane
    {0xE001, 0xF8FF},  // private use
};

bool isRefused(jchar unit) {
    return std::ranges::any_of(kRefusedUnits,
                               [unit](UnitRange range) { return unit >= range.first && unit <= range.last; });
}

std::vector<jchar> codeUnits(JNIEnv* env, const std::string& text) {
    const jstring converted = JniHelper::newString(env, text);
    std::vector<jchar> units(env->GetStringLength(converted));
    env->GetStringRegion(converted, 0, static_cast<jsize>(units.size()), units.data());
    env->DeleteLocalRef(converted);
    return units;
}

}  // namespace

bool StringCheckerWrapper::hasEmoji(const std::string& text) {
    if (!java::activity.hasTextGetter("getLanguageCode")) return true;
    return !text.empty() && std::ranges::any_of(codeUnits(JniHelper::getEnv(), text), isRefused);
}
