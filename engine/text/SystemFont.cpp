/*
 * Measures and draws single characters with FreeType. `named` picks a font by weight and by the
 * current language, and keeps it for the life of the process. `advance` caches unscaled widths per
 * character, so a known character costs no FreeType call at a new size, while `paint` scales the
 * shared face and renders into an image. A font whose file could not be opened has width 0 for
 * every character and paints nothing.
 */
#include "engine/text/SystemFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

constexpr const char* kRegularFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kBoldFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

/// The faces of the font collection.
enum Face { Japanese, Korean, SimplifiedChinese, TraditionalChinese };

// The result is passed to FreeType as the index of the face in the file, so the order of `Face`
// has to match the collection.
Face faceFor(Language language) {
    switch (language) {
        case Language::Korean: return Korean;
        case Language::Chinese: return SimplifiedChinese;
        case Language::TraditionalChinese: return TraditionalChinese;
        default: return Japanese;
    }
}

FT_Library freeType() {
    static FT_Library library = nullptr;
    if (!library) FT_Init_FreeType(&library);
    return library;
}

bool isControl(char32_t character) {
    return character < ' ';
}

}  // namespace

SystemFont& SystemFont::named(const std::string& name) {
    // Never destroyed: the textures of labels refer to their fonts until the process ends.
    static auto& fonts = *new std::map<std::pair<bool, Face>, SystemFont>;
    // The search minds case: "Arial-Bold" is bold, "arial-bold" is not.
    const bool bold = name.find("Bold") != std::string::npos || name.ends_with("-W6");
    const Face face = faceFor(currentLanguage());
    // The font is built in place when its key is new, so each pair of weight and face opens its
    // file once. References into a map stay valid as other fonts are added.
    return fonts.try_emplace({bold, face}, bold ? kBoldFile : kRegularFile, face).first->second;
}

SystemFont::SystemFont(const std::string& file, int faceIndex) {
    if (FT_New_Face(freeType(), file.c_str(), faceIndex, &face_) != 0) logMissing("font", file);
}

SystemFont::~SystemFont() {
    FT_Done_Face(face_);
}

float SystemFont::advance(char32_t character, float size) {
    if (!face_ || isControl(character)) return 0;
    const auto [entry, added] = advances_.try_emplace(character);
    if (added) {
        FT_Fixed units = 0;
        FT_Get_Advance(face_, FT_Get_Char_Index(face_, character), FT_LOAD_NO_SCALE, &units);
        // Kept for size 1: 500 units of 1000 per em are stored as 0.5, which gives 12 at size 24.
        entry->second = static_cast<float>(units) / face_->units_per_EM;
    }
    return entry->second * size;
}

void SystemFont::paint(Image& image, char32_t character, float size, float x, int baseline) {
    if (!face_ || isControl(character)) return;
    // At 72 dpi a point is a pixel, so size 12.5 is set as 800 subpixels.
    if (std::exchange(paintedSize_, size) != size) FT_Set_Char_Size(face_, 0, std::lround(size * kSubpixels), 72, 72);
    // The whole part of `x` picks the column and the rest shifts the outline before it is
    // rendered: 10.25 is column 10 and a shift of 16.
    const float column = std::floor(x);
    FT_Vector shift{std::lround((x - column) * kSubpixels), 0};
    FT_Set_Transform(face_, nullptr, &shift);
    if (FT_Load_Char(face_, character, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_NO_AUTOHINT) != 0) return;

    const FT_Bitmap& glyph = face_->glyph->bitmap;
    const int left = static_cast<int>(column) + face_->glyph->bitmap_left;
    // `bitmap_top` counts upwards from the baseline but image rows count down: baseline 20 and a
    // top of 15 start at row 5.
    const int top = baseline - face_->glyph->bitmap_top;
    const int right = std::min(left + static_cast<int>(glyph.width), image.getWidth());
    const int bottom = std::min(top + static_cast<int>(glyph.rows), image.getHeight());
    for (int y = std::max(top, 0); y < bottom; ++y) {
        for (int px = std::max(left, 0); px < right; ++px) {
            uint8_t& alpha = image.at(px, y).a;
            // Where neighbouring glyphs overlap, the stronger coverage stays, so a later glyph
            // cannot erase an earlier one.
            alpha = std::max(alpha, glyph.buffer[(y - top) * glyph.pitch + px - left]);
        }
    }
}

}  // namespace engine
