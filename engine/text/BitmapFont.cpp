/*
 * Reads a font description line by line into lookup tables for glyphs and kerning pairs. `load`
 * resolves the path, lets `parseLine` fill a new font, checks it and only then shares it through a
 * cache that lasts as long as the program. Lines of other kinds are passed over.
 */
#include "engine/text/BitmapFont.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// What follows ` key=` in a line, up to the line's end.
std::string_view after(std::string_view line, std::string_view key) {
    // The space in front makes the key match from its start, so `x` is not found in `max=3`. The
    // result runs on past the value: `id` in `char id=65 x=3` gives `65 x=3`.
    const std::string marker = " " + std::string(key) + "=";
    const size_t start = line.find(marker);
    return start == std::string_view::npos ? std::string_view() : line.substr(start + marker.size());
}

std::string quotedText(std::string_view rest) {
    if (!rest.starts_with('"')) return {};
    // For `"a.png"` the closing quote is at 6, so 5 characters are taken. Without a closing quote
    // the rest of the line is.
    return std::string(rest.substr(1, rest.find('"', 1) - 1));
}

void parseLine(BitmapFont& font, std::string_view line) {
    const auto number = [line](std::string_view key) { return static_cast<int>(parseInteger(after(line, key))); };
    if (line.starts_with("common ")) {
        font.lineHeight = static_cast<float>(number("lineHeight"));
    } else if (line.starts_with("page ")) {
        font.picturePath = quotedText(after(line, "file"));
    } else if (line.starts_with("char ")) {
        font.glyphs[number("id")] = {{number("x"), number("y"), number("width"), number("height")},
                                     {number("xoffset"), number("yoffset")},
                                     static_cast<float>(number("xadvance"))};
    } else if (line.starts_with("kerning ")) {
        font.kernings[{number("first"), number("second")}] = static_cast<float>(number("amount"));
    }
}

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& file) {
    static std::unordered_map<std::string, std::shared_ptr<const BitmapFont>> loaded;
    const std::string path = fileUtils().fullPath(file);
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

    auto font = std::make_shared<BitmapFont>();
    // An unreadable file becomes an empty text, which fails the check below like a broken one.
    // Failures are not cached, so the next call tries again.
    std::istringstream lines(fileUtils().read(path).value_or(""));
    for (std::string line; std::getline(lines, line);) parseLine(*font, line);
    if (font->lineHeight <= 0 || font->picturePath.empty()) {
        logMissing("bitmap font", file);
        return nullptr;
    }
    font->picturePath = pictureBeside(path, font->picturePath);
    // Keeps the file's own space if it has one; otherwise a line height of 32 gives a blank 8
    // wide.
    font->glyphs.try_emplace(' ', Glyph{.advance = font->lineHeight / 4});
    return loaded[path] = font;
}

const BitmapFont::Glyph* BitmapFont::find(char32_t character) const {
    const auto found = glyphs.find(character);
    return found == glyphs.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kernings.find({first, second});
    return found == kernings.end() ? 0 : found->second;
}

}  // namespace engine
