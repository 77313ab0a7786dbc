#pragma once

#include <cstdint>

namespace engine {

enum class BlendFactor : uint8_t { Zero, One, SourceAlpha, OneMinusSourceAlpha };

/// How a drawn pixel is combined with the one beneath. The built-in shader multiplies by the source alpha itself, so
/// `normal` and `premultiplied` differ only under a shader of the game's own.
struct BlendFunc {
    BlendFactor source = BlendFactor::SourceAlpha;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    static constexpr BlendFunc normal() { return {}; }
    static constexpr BlendFunc premultiplied() { return {BlendFactor::One, BlendFactor::OneMinusSourceAlpha}; }
    static constexpr BlendFunc additive() { return {BlendFactor::SourceAlpha, BlendFactor::One}; }

    bool operator==(const BlendFunc&) const = default;
};

/// A node whose blend function can be chosen.
class Blendable {
public:
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

protected:
    ~Blendable() = default;

private:
    BlendFunc blend_;
};

}  // namespace engine
