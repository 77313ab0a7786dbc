#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

/// Pixels in memory, the top row first, with straight alpha.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color4 fill = {});

    /// Decodes PNG, JPEG, TIFF or WebP, told apart by their content, and only once `measure` has accepted them;
    /// nothing when the bytes are none of these or do not decode.
    static std::optional<Image> decode(std::string_view bytes);
    /// The size of an encoded picture from its header, without decoding any of it; nothing when it is none of the
    /// formats above, cut short, damaged, or larger on a side than a texture can be.
    static std::optional<Size> measure(std::string_view bytes);

    /// False when the file cannot be written.
    bool savePng(const std::string& path) const;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Color4& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    Color4 at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    std::vector<Color4>& pixels() { return pixels_; }
    const std::vector<Color4>& pixels() const { return pixels_; }

    void flipVertically();

    bool operator==(const Image&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color4> pixels_;
};

/// The colour with its channels multiplied by its alpha.
constexpr Color4 premultiplied(Color4 color) {
    color.r = static_cast<uint8_t>((color.r * color.a + 127) / 255);
    color.g = static_cast<uint8_t>((color.g * color.a + 127) / 255);
    color.b = static_cast<uint8_t>((color.b * color.a + 127) / 255);
    return color;
}

}  // namespace engine
