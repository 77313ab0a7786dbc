#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/Image.h"

struct FT_FaceRec_;

namespace engine {

/// A typeface of the system, at any size. Rendering thread only.
class SystemFont {
public:
    /// Every name gives the one family that has Latin, Japanese, Korean and Chinese glyphs: bold when the name says
    /// so, and with the character shapes of the device's language.
    static SystemFont& named(const std::string& name);

    SystemFont(const std::string& file, int faceIndex);
    SystemFont(const SystemFont&) = delete;
    SystemFont& operator=(const SystemFont&) = delete;
    ~SystemFont();

    /// How far the character moves the pen. No glyph is loaded for it.
    float advance(char32_t character, float size);
    /// Adds the glyph to the image's alpha, with the pen at `x` on the row `baseline`.
    void paint(Image& image, char32_t character, float size, float x, int baseline);

private:
    FT_FaceRec_* face_ = nullptr;
    std::unordered_map<char32_t, float> advances_;  ///< at size 1
    float paintedSize_ = 0;
};

}  // namespace engine
