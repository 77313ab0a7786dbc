#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/render/Blend.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine {

/// Where on its target a draw may land.
struct Clip {
    enum class MaskUse : uint8_t { Obey, Add, Remove };

    Rect viewport;                ///< pixels
    Size designSize;              ///< the points that the viewport shows
    std::optional<Rect> scissor;  ///< pixels
    int maskDepth = 0;            ///< how many masks a pixel has to lie in
    MaskUse maskUse = MaskUse::Obey;
    float alphaThreshold = 0;

    bool operator==(const Clip&) const = default;
};

/// One GL call with everything that it depends on.
struct DrawCommand {
    enum class Kind : uint8_t { Flat, Mesh, ClearDepth };

    Kind kind = Kind::Flat;
    Clip clip;
    BlendFunc blend;
    std::array<Ref<Texture>, 2> textures;
    Ref<ShaderProgram> program;
    std::vector<float> uniforms;

    // Flat geometry: ranges of the list's arrays. Indices count from the first vertex.
    size_t firstVertex = 0;
    size_t firstIndex = 0;
    size_t indexCount = 0;
    bool translucent = false;  ///< some vertex colour is

    Ref<Mesh> mesh;
    bool depthTest = false;
    bool depthWrite = false;
    bool culling = false;
};

/// How many new pixels a frame hands to GL, counted in pixels rather than time so that every run of a journey does the
/// same. The first texture of a frame is always let through, however large.
class UploadAllowance {
public:
    explicit UploadAllowance(double pixels) : limit_(pixels) {}
    static UploadAllowance unlimited() { return UploadAllowance(std::numeric_limits<double>::infinity()); }

    bool isLimited() const { return limit_ != std::numeric_limits<double>::infinity(); }
    /// Whether the texture may be brought up to date in this frame: a limited allowance first wants its pixels
    /// decoded and what it is made of brought up to date. If so, its pixels are counted.
    bool admits(Texture& texture);

private:
    double limit_;
    double spent_ = 0;
};

/// The recorded drawing of one target, which can be run any number of times. Internal to the renderer.
struct DrawList {
    Color4F background;
    std::vector<DrawCommand> commands;
    std::vector<Vertex> vertices;  ///< in design points, with premultiplied colours
    std::vector<uint16_t> indices;

    void clear(Color4F color);

    /// Starts producing the pixels of the textures that are not up to date, and answers whether some are still
    /// being produced on a loading thread.
    bool awaitsPixels() const;
    /// Brings the textures up to date, and answers whether all of them are. That may run other lists, so it comes
    /// before the target is bound. Within a limited allowance it leaves the textures whose pixels are still being
    /// produced, and those that the allowance does not admit, for a later frame; an unlimited one waits for them all.
    bool prepareTextures(UploadAllowance& allowance) const;
    void prepareTextures() const {
        UploadAllowance all = UploadAllowance::unlimited();
        prepareTextures(all);
    }
    /// Clears the bound framebuffer and draws on it. It relies on no earlier GL state. Answers the draw calls made.
    int run() const;
};

/// The pixels of the bound framebuffer as they are stored, the top row first.
Image readFramebuffer(Size size);
/// Waits until GL has carried out every call made so far.
void finishGl();

}  // namespace engine
