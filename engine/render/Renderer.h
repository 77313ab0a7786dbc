#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Blend.h"
#include "engine/render/Image.h"
#include "engine/render/Vertex.h"

namespace engine {

struct DrawList;
class Mesh;
class ShaderProgram;
class Texture;

/// What flat geometry is painted with. Consecutive draws with equal materials become one GL call.
struct Material {
    Texture* texture = nullptr;  ///< none paints the vertex colours alone
    BlendFunc blend = BlendFunc::normal();
    ShaderProgram* program = nullptr;  ///< none is the built-in shader
};

/// What a mesh is painted with. It is drawn with the uniform values that the program holds at that moment.
struct MeshMaterial {
    ShaderProgram& program;
    BlendFunc blend;
    std::array<Texture*, 2> textures{};  ///< by texture unit
};

/// Takes what the nodes draw, batches it and hands it to OpenGL ES 2.0.
///
/// Draws are recorded and only run when their pixels are needed: the screen's at `endFrame`, a render texture's when
/// it is first shown or read. So nothing but those two needs a GL context, and no GL state outlives a frame.
class Renderer {
public:
    static Renderer& shared();

    /// Starts a frame on a surface of `frameSize` pixels, whose part `viewport` shows `designSize` points.
    void beginFrame(Size frameSize, Rect viewport, Size designSize);
    /// Changes the mapping for the rest of the frame, to draw beside the design area.
    void setViewport(Rect viewport, Size designSize);
    /// Clears the surface and draws the frame on it. While pictures that the frame draws are still being decoded on
    /// a loading thread, or are more than one frame's share of pixels to hand to GL, or a large render texture is
    /// being drawn for it, the surface shows the last frame again instead, for at most a few frames, so that a new
    /// screen shows with its pictures rather than wait for them on the rendering thread. A first frame, or one of a
    /// turned window, has no last frame to show and waits for all of them.
    void endFrame();
    /// Whether the last `endFrame` showed the frame before it again.
    bool isShowingEarlierFrame() const { return heldFrames_ > 0; }
    /// The pixels of the last frame; call it before the buffers are swapped.
    Image readScreen() const;
    /// Forgets every GL object. Each is made again from its source when it is next drawn.
    void contextLost();
    /// Has the texture's pixels made on a loading thread and handed to GL at the end of the first frame in which they
    /// are there and which has room for them, whether it is drawn or not, so that a scene that is about to show it
    /// does not wait for it in its first frames; a render texture is drawn there. Nothing happens before the first
    /// frame is drawn.
    void preload(Texture& texture);

    bool hasDrawn() const { return hasDrawn_; }
    /// GL draw calls of the last frame.
    int getDrawCalls() const { return drawCalls_; }

    /// Until the pop, coordinates go through `local` and then through the transforms pushed before it.
    void pushTransform(const Transform& local);
    void popTransform();
    const Transform& getTransform() const { return transforms_.back(); }

    /// `texels` is in texture coordinates (0 to 1, from the top left); a negative extent mirrors the picture.
    void drawQuad(const Material& material, const Rect& area, const Rect& texels, Color4 color);
    /// Four vertices to a quad, in the order of a triangle strip.
    void drawQuads(const Material& material, std::span<const Vertex> vertices);
    void drawTriangles(const Material& material, std::span<const Vertex> vertices);
    void drawTriangleStrip(const Material& material, std::span<const Vertex> vertices);

    /// Until the pop, only what lies in `area` (in current coordinates) and in every enclosing scissor is drawn.
    void pushScissor(const Rect& area);
    void popScissor();

    /// What is drawn between `beginMask` and `endMask` is not shown but forms a mask, from its pixels whose alpha
    /// reaches `alphaThreshold`. The mask, within the enclosing ones, then clips all drawing until `popMask`.
    void beginMask(float alphaThreshold);
    void endMask();
    void popMask();

    /// The transform stack does not apply: the program places the mesh.
    void drawMesh(const MeshMaterial& material, Mesh& mesh);
    /// Depth and culling concern meshes alone: flat geometry is always painted in order.
    void setDepthTest(bool on) { depthTest_ = on; }
    void setDepthWrite(bool on) { depthWrite_ = on; }
    /// Front faces are counter-clockwise.
    void setBackFaceCulling(bool on) { culling_ = on; }
    void clearDepth();

    /// Until the pop, drawing goes to `list` for a target of `size` pixels, with no transform and no clipping.
    void pushTarget(DrawList& list, Size size);
    void popTarget();

private:
    struct Target;

    Renderer();
    ~Renderer();

    template <typename IndexOf>
    void append(const Material& material, std::span<const Vertex> vertices, size_t indexCount, IndexOf indexOf);

    /// Whether the frame just recorded may wait for its pictures behind the one shown before.
    bool mayShowEarlierFrame() const;

    std::unique_ptr<DrawList> screen_;  ///< being recorded
    std::unique_ptr<DrawList> shown_;   ///< the last frame run on the screen
    std::optional<Size> shownFrameSize_;
    int heldFrames_ = 0;
    std::vector<Weak<Texture>> preloads_;
    std::vector<Target> targets_;  ///< the screen first
    std::vector<Transform> transforms_;
    Size frameSize_;
    int drawCalls_ = 0;
    bool hasDrawn_ = false;
    bool depthTest_ = false;
    bool depthWrite_ = true;
    bool culling_ = false;
};

}  // namespace engine
