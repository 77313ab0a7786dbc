#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Geometry.h"

namespace engine {

/// What a ".fnt" file says: where each character lies on the font's picture and how it stands in a line.
struct BitmapFont {
    struct Glyph {
        Rect rect;     ///< pixels from the picture's top left
        Point offset;  ///< of its top left corner, rightwards from the pen and down from the top of the line
        float advance = 0;
    };

    /// Each file is parsed once. Null, and reported, for a missing or broken one.
    static std::shared_ptr<const BitmapFont> load(const std::string& file);

    /// Null for a character that the font lacks.
    const Glyph* find(char32_t character) const;
    float kerning(char32_t first, char32_t second) const;

    std::string picturePath;
    float lineHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

}  // namespace engine
