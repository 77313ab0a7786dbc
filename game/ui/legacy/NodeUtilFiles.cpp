/*
 * Keeps label outlines as picture files, so that an outline is drawn once and later loaded by
 * name, and saves screenshots. The file name is the whole cache key: strokeFileName builds it from
 * the text, language, scale, width and colour, and isStrokeFile recognises it again when the cache
 * is emptied.
 */
#include "game/ui/legacy/NodeUtilFiles.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "game/data/files/OVFileUtils.h"
#include "game/ui/labels/NodeUtil.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;

namespace NodeUtil {
namespace {

// Part of the file name, so that the same text gets a separate picture in each language listed
// here; the rest share 0.
int languageDigit() {
    switch (currentLanguage()) {
        case Language::Japanese: return 1;
        case Language::Chinese: return 2;
        case Language::TraditionalChinese: return 3;
        case Language::Korean: return 4;
        default: return 0;
    }
}

std::string strokeFileName(const LabelTTF& label, float width, Color3 color) {
    std::string text;
    // Hex digits keep characters that a path cannot hold out of the name. "A1" in Japanese at
    // scale 1, width 2.5 and pure red gives strokecache4131_01_1000_2500_FF0000.png.
    for (const unsigned char byte : label.getString()) text += format("%02X", byte);
    return format("strokecache%s_%02d_%04d_%04d_%02X%02X%02X.png", text, languageDigit(),
                  static_cast<int>(label.getScale() * 1000), static_cast<int>(width * 1000), color.r, color.g, color.b);
}

bool isStrokeFile(std::string name) {
    // tolower is undefined for negative values, hence the cast to unsigned char.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name.find(".png") != std::string::npos && name.find("strokecache") != std::string::npos;
}

}  // namespace

Sprite* createStrokeToSprite(LabelTTF* label, float width, Color3 color) {
    if (!label || !label->isVisible()) return nullptr;
    const std::string folder = fileUtils().getCachePath();
    // Looks first, so that repeated calls do not add the folder again.
    if (const auto paths = fileUtils().getSearchPaths(); std::find(paths.begin(), paths.end(), folder) == paths.end()) {
        fileUtils().addSearchPath(folder);
    }

    const std::string path = folder + strokeFileName(*label, width, color);
    Sprite* outline = fileUtils().exists(path) ? Sprite::create(path) : nullptr;
    // Reached too when the file exists but does not load; it is then drawn and written anew.
    if (!outline && createStroke(label, width, color)->saveToFile(path)) outline = Sprite::create(path);
    if (!outline) return nullptr;

    // The file holds only the picture, so its place comes from the label each time, cached or not.
    outline->setPosition(label->getPosition());
    outline->setAnchorPoint(getStrokeAnchorPoint(label, width));
    return outline;
}

bool removeCacheStrokeFiles() {
    const std::string folder = fileUtils().getCachePath();
    if (access(folder.c_str(), R_OK) != 0) return false;
    for (const std::string& name : OVFileUtils::getFiles(folder)) {
        if (isStrokeFile(name)) std::remove((folder + name).c_str());
    }
    return true;
}

void printScreenShot(const Node* layer) {
    Scene* scene = director().getRunningScene();
    if (!scene) return;
    Renderer::shared().setDepthTest(false);
    RenderTexture* picture = RenderTexture::create(winSize());
    picture->capture(*scene);
    picture->saveToFile(StringUtil::getClassName(layer) + StringUtil::formatDate(Clock::time(), "%Y%m%d-%H%M%S") +
                        ".png");
}

}  // namespace NodeUtil
