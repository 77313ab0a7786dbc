/*
 * Paints boxes and text into a pixel buffer in memory, then draws that buffer as one textured
 * rectangle over the whole viewport. clear() comes first, as it sets the size that the others clip
 * to and draw() uploads. Text passes from write(), which breaks it into lines, through stamp(),
 * which renders a glyph, to mix(), which blends single pixels. The GL objects belong to the
 * context current at construction, which must be current again for draw() and destruction.
 */
#include "host/desktop/Overlay.h"

#include <GLES2/gl2.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

#include "host/jvm/JavaText.h"

namespace host {
namespace {

constexpr char kFontFile[] = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// The vertical flip matches the buffer, whose first row is the top one: corner (-1, 1), upper left
// on screen, reads uv (0, 0).
constexpr char kVertexShader[] = R"(
attribute vec2 corner;
varying vec2 uv;
void main() {
    uv = vec2(corner.x, -corner.y) * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
})";
constexpr char kFragmentShader[] = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 uv;
void main() { gl_FragColor = texture2D(picture, uv); })";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader; it lives on while attached and goes with the program.
    glDeleteShader(shader);
}

}  // namespace

Overlay::Overlay() {
    if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, kFontFile, 0, &font_) != 0) {
        // The destructor does not run when the constructor throws, so the library is released
        // here.
        FT_Done_FreeType(library_);
        throw std::runtime_error(std::string("cannot read ") + kFontFile);
    }
    program_ = glCreateProgram();
    attachShader(program_, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program_, GL_FRAGMENT_SHADER, kFragmentShader);
    // A binding takes effect at linking, so it comes first. draw() relies on the corner being
    // attribute 0.
    glBindAttribLocation(program_, 0, "corner");
    glLinkProgram(program_);
    glGenTextures(1, &texture_);
}

Overlay::~Overlay() {
    glDeleteTextures(1, &texture_);
    glDeleteProgram(program_);
    // Closing the library closes the font opened from it.
    FT_Done_FreeType(library_);
}

void Overlay::clear(PixelSize size, SDL_Color color) {
    size_ = size;
    pixels_.assign(static_cast<std::size_t>(size.width) * size.height, color);
}

void Overlay::mix(int x, int y, SDL_Color color, int coverage) {
    if (x < 0 || y < 0 || x >= size_.width || y >= size_.height) return;
    SDL_Color& pixel = pixels_[static_cast<std::size_t>(y) * size_.width + x];
    // Coverage 0 keeps the pixel and 255 replaces it: a channel at 200 mixed with 0 at coverage
    // 128 ends at 100. Alpha is mixed too, so opaque ink turns a translucent background opaque.
    for (const auto channel : {&SDL_Color::r, &SDL_Color::g, &SDL_Color::b, &SDL_Color::a}) {
        pixel.*channel += (color.*channel - pixel.*channel) * coverage / 255;
    }
}

void Overlay::fill(SDL_Rect area, SDL_Color color) {
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) mix(x, y, color, 255);
    }
}

int Overlay::advanceOf(char16_t character) const {
    // FreeType counts advances in 64ths of a pixel. A glyph that fails to load takes no room.
    return FT_Load_Char(font_, character, FT_LOAD_DEFAULT) == 0 ? static_cast<int>(font_->glyph->advance.x / 64) : 0;
}

void Overlay::stamp(char16_t character, SDL_Point pen, SDL_Color color) {
    if (FT_Load_Char(font_, character, FT_LOAD_RENDER) != 0) return;
    const FT_GlyphSlotRec& glyph = *font_->glyph;
    for (int row = 0; row < static_cast<int>(glyph.bitmap.rows); ++row) {
        for (int column = 0; column < static_cast<int>(glyph.bitmap.width); ++column) {
            // `bitmap_top` counts upward from the baseline while rows run downward: with the
            // baseline at 100 and a top of 20, the first row lands on 80. Rows are `pitch` bytes
            // apart, which may be more than the width.
            mix(pen.x + glyph.bitmap_left + column, pen.y - glyph.bitmap_top + row, color,
                glyph.bitmap.buffer[row * glyph.bitmap.pitch + column]);
        }
    }
}

void Overlay::write(const std::string& text, SDL_Rect area, int fontSize, SDL_Color color) {
    // The size must be set before anything is measured, as advanceOf() and stamp() both use it.
    FT_Set_Pixel_Sizes(font_, 0, fontSize);
    const std::u16string characters = toUtf16(text);
    std::u16string_view rest = characters;
    // At size 20 in a box 100 high, baselines lie 20, 48 and 76 below its top; the next, at 104,
    // is left out.
    for (int baseline = area.y + fontSize; !rest.empty() && baseline <= area.y + area.h; baseline += fontSize * 7 / 5) {
        std::size_t length = 0;
        // In "open door", if the second o of "door" overflows, the line ends after "open". Without
        // a space the word is cut. A line's first character is accepted however wide it is, or the
        // outer loop would never advance.
        for (int width = 0; length < rest.size() && rest[length] != '\n'; ++length) {
            width += advanceOf(rest[length]);
            if (width <= area.w || length == 0) continue;
            // The line is full: it ends at its last space, if it has one.
            length = std::min(length, rest.rfind(' ', length));
            break;
        }
        int x = area.x;
        for (const char16_t character : rest.substr(0, length)) {
            stamp(character, {x, baseline}, color);
            x += advanceOf(character);
        }
        rest.remove_prefix(length);
        // Only one separator goes, so two line breaks in a row leave an empty line.
        if (rest.starts_with(' ') || rest.starts_with('\n')) rest.remove_prefix(1);
    }
}

void Overlay::draw() const {
    static constexpr GLfloat kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};

    // The engine sets all of its state anew in each frame, so nothing is restored.
    for (const GLenum test : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE}) glDisable(test);
    glViewport(0, 0, size_.width, size_.height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_BLEND);
    // Colour is weighted by the picture's alpha, while the alpha of the surface stays as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);

    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size_.width, size_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    // The default filter wants mipmaps, and OpenGL ES 2.0 samples sizes that are not powers of
    // two, such as 640x1136, only without them and with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);

    glUseProgram(program_);
    // With no buffer bound, the attribute pointer below is read as an address in memory and not as
    // an offset.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace host
