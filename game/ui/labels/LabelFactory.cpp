/*
 * Creates three kinds of text label and picks their fonts by platform, language, Android version
 * and, for LabelFactory, the text itself. Each getLabelFontName takes the name from fixedFontName
 * if there is one and otherwise falls back on its own choice.
 */
#include "game/ui/labels/LabelFactory.h"

#include "game/app/platform/DeviceInfoUtility.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;

namespace {

constexpr float kAndroidReduction = 7;
/// Later versions of Android bring another Japanese font.
constexpr float kLastOldAndroid = 13;
constexpr char kNumberFont[] = "STHeitiJ-Medium";

bool isAndroid() {
    return targetPlatform() == Platform::Android;
}

bool isiOS() {
    return targetPlatform() == Platform::IPhone || targetPlatform() == Platform::IPad;
}

bool isJapanese() {
    return currentLanguage() == Language::Japanese;
}

}  // namespace

LabelFactory* LabelFactory::create(const std::string& text, float size, Size box, TextAlign horizontal,
                                   VerticalAlign vertical) {
    return build<LabelFactory>(text, reducedOnAndroid(size), box, horizontal, vertical);
}

StringLabelTTF* StringLabelTTF::create(const std::string& text, float size, Size box, TextAlign horizontal,
                                       VerticalAlign vertical) {
    // The size goes in as given, unlike in the other two create functions.
    return build<StringLabelTTF>(text, size, box, horizontal, vertical);
}

NumberLabelTTF* NumberLabelTTF::create(const std::string& text, float size, Size box, TextAlign horizontal,
                                       VerticalAlign vertical) {
    return build<NumberLabelTTF>(text, reducedOnAndroid(size), box, horizontal, vertical);
}

float LabelFactory::reducedOnAndroid(float size) {
    // On Android a size of 24 becomes 17, so sizes have to be above 7 to stay positive.
    return isAndroid() ? size - kAndroidReduction : size;
}

std::string LabelFactory::fixedFontName() {
    // A negative osVer means that the version is still to be asked for; the answer is kept for
    // later calls.
    if (isAndroid() && osVer < 0) osVer = DeviceSupport::DeviceWrapper::getOSVersion();
    switch (currentLanguage()) {
        case Language::Chinese:
        case Language::TraditionalChinese: return isAndroid() ? "DroidSansFallback" : "STHeitiTC-Medium";
        case Language::Korean: return isAndroid() ? "DroidSansFallback" : "STHeitiK-Medium";
        // Version 13 still takes "Droid Sans Japanese"; 14 takes "MTLc3m".
        case Language::Japanese: return !isAndroid() ? "" : osVer > kLastOldAndroid ? "MTLc3m" : "Droid Sans Japanese";
        default: return isAndroid() ? "SANS_SERIF" : "";
    }
}

std::string LabelFactory::getLabelFontName(const std::string& text) const {
    if (std::string font = fixedFontName(); !font.empty()) return font;
    if (StringUtil::isNumber(text)) return kNumberFont;
    return isJapanese() ? ".HelveticaNeueUI-Bold" : "Helvetica";
}

std::string StringLabelTTF::getLabelFontName(const std::string&) const {
    if (std::string font = fixedFontName(); !font.empty()) return font;
    return isJapanese() ? "HiraKakuProN-W6" : "Helvetica";
}

std::string NumberLabelTTF::getLabelFontName(const std::string&) const {
    if (std::string font = fixedFontName(); !font.empty()) return font;
    return kNumberFont;
}

void LabelFactory::setString(const std::string& text) {
    // The font can depend on the text, as a number may get another one than words, so it is chosen
    // afresh from the new text. The qualified call below reaches the base class; a plain setString
    // would call this function again.
    setFontName(getLabelFontName(text));
    LabelTTF::setString(text);
}

void LabelFactory::setFontSizeForiOS(float size) {
    if (isiOS()) setFontSize(size);
}

void LabelFactory::setFontSizeForAndroid(float size) {
    if (isAndroid()) setFontSize(size);
}

void LabelFactory::matchFontSizeForiOSFromAndroid() {
    // The flag lets the reduction apply once: 30 becomes 23, and a second call leaves it at 23
    // instead of 16. It is raised on every platform, though the size changes on iOS only.
    if (!std::exchange(iosSizeMatched, true)) setFontSizeForiOS(getFontSize() - kAndroidReduction);
}
