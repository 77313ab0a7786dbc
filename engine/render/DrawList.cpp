/*
 * Turns a recorded list of draw commands into OpenGL ES calls. awaitsPixels and prepareTextures
 * see to the textures that the commands name, the latter within an UploadAllowance. run sets the
 * state that holds for the whole list, clears the target and takes the commands in order: it picks
 * a program, applies clip, blend, depth and texture state, and submits either a mesh or a range of
 * the shared vertices. GL state outlasts a command, so applyState sets its switches afresh for
 * each. Drawing needs a current GL context on the calling thread.
 */
#include "engine/render/DrawList.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

constexpr int kAttributeCount = 3;

constexpr const char* kFlatVertexShader = R"(
    attribute vec2 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform mat4 u_projection;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    void main() {
        gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
        v_color = a_color;
        v_texCoord = a_texCoord;
    })";

constexpr const char* kColorShader = R"(
    varying vec4 v_color;
    void main() { gl_FragColor = v_color; })";

constexpr const char* kTextureShader = R"(
    uniform sampler2D u_texture;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; })";

// The small slack forgives the rounding of 8-bit alpha: a threshold of 0.5 cuts at 0.498, so a
// stored 127 of 255, about 0.49804, still counts. Discarded pixels leave the stencil buffer as it
// is.
constexpr const char* kMaskShader = R"(
    uniform sampler2D u_texture;
    uniform float u_alphaThreshold;
    varying vec2 v_texCoord;
    void main() {
        if (texture2D(u_texture, v_texCoord).a < u_alphaThreshold - 0.002) discard;
        gl_FragColor = vec4(0.0);
    })";

ShaderProgram& makeBuiltIn(const char* name, const char* fragmentSource) {
    auto& program = *new ShaderProgram(name, kFlatVertexShader, fragmentSource);
    // Attribute locations take effect when a program is linked, so they are bound before that.
    program.bindAttribute("a_position", ShaderProgram::Position);
    program.bindAttribute("a_color", ShaderProgram::Color);
    program.bindAttribute("a_texCoord", ShaderProgram::TexCoord);
    program.link();
    return program;
}

ShaderProgram& builtInProgram(const DrawCommand& command) {
    // The programs are made on the first call and kept for good, so that call needs a current GL
    // context.
    static ShaderProgram& color = makeBuiltIn("colour", kColorShader);
    static ShaderProgram& texture = makeBuiltIn("texture", kTextureShader);
    static ShaderProgram& mask = makeBuiltIn("mask", kMaskShader);
    // An untextured command uses the colour program even while it draws a mask; its whole shape
    // then counts.
    if (!command.textures[0]) return color;
    return command.clip.maskUse == Clip::MaskUse::Obey ? texture : mask;
}

GLenum toGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

void setEnabled(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// Calls `glViewport` or `glScissor` with the rectangle's edges rounded to whole pixels.
void setBox(decltype(glViewport)* set, const Rect& box) {
    // Edges are rounded instead of sizes, so that boxes which share an edge still meet. From 0.4
    // to 10.6 becomes 0 to 11, a width of 11, where rounding the width of 10.2 would give 10.
    const auto left = static_cast<GLint>(std::lround(box.minX()));
    const auto bottom = static_cast<GLint>(std::lround(box.minY()));
    set(left, bottom, static_cast<GLsizei>(std::lround(box.maxX())) - left,
        static_cast<GLsizei>(std::lround(box.maxY())) - bottom);
}

/// The stencil buffer counts the masks that each pixel lies in.
void applyClip(const Clip& clip) {
    setBox(glViewport, clip.viewport);
    setEnabled(GL_SCISSOR_TEST, clip.scissor.has_value());
    if (clip.scissor) setBox(glScissor, *clip.scissor);

    const bool paints = clip.maskUse == Clip::MaskUse::Obey;
    glColorMask(paints, paints, paints, paints);
    setEnabled(GL_STENCIL_TEST, !paints || clip.maskDepth > 0);
    // Only pixels inside all the masks so far pass. A mask added at depth 1 raises pixels from 1
    // to 2, and those no longer equal 1, so overlapping shapes drawn at the same depth count once.
    glStencilFunc(GL_EQUAL, clip.maskDepth, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : clip.maskUse == Clip::MaskUse::Add ? GL_INCR : GL_DECR);
}

void applyBlend(const DrawCommand& command) {
    BlendFunc blend = command.blend;
    const bool builtIn = !command.program;
    // This turns normal into premultiplied, so the test below holds for both. Additive keeps its
    // own destination factor and is always blended.
    if (builtIn && blend.source == BlendFactor::SourceAlpha) blend.source = BlendFactor::One;

    // Reading the target back is much of a software driver's work, and backdrops do not need it.
    const bool covers = builtIn && blend == BlendFunc::premultiplied() && !command.translucent &&
                        (!command.textures[0] || command.textures[0]->isOpaque());
    setEnabled(GL_BLEND, !covers);
    // Alpha always adds up as coverage, so that a render texture holds premultiplied pixels like any other.
    glBlendFuncSeparate(toGl(blend.source), toGl(blend.destination), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void applyState(const DrawCommand& command) {
    applyClip(command.clip);
    applyBlend(command);
    setEnabled(GL_DEPTH_TEST, command.depthTest);
    glDepthMask(command.depthWrite);
    setEnabled(GL_CULL_FACE, command.culling);
    for (size_t unit = 0; unit < command.textures.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        // Empty units are unbound, or a texture from an earlier command would stay there.
        command.textures[unit] ? command.textures[unit]->bind() : glBindTexture(GL_TEXTURE_2D, 0);
    }
}

bool useFlatProgram(const DrawCommand& command) {
    ShaderProgram& program = command.program ? *command.program : builtInProgram(command);
    const Size area = command.clip.designSize;
    const glm::mat4 projection = glm::ortho(0.f, area.width, 0.f, area.height);
    // A copy, because the projection and the threshold are written into it while the command stays
    // as recorded.
    std::vector<float> values = command.program ? command.uniforms : program.getUniformValues();
    program.writeUniform(values, "u_projection", {glm::value_ptr(projection), 16});
    program.writeUniform(values, "u_alphaThreshold", {&command.clip.alphaThreshold, 1});
    return program.use(values);
}

void submitFlat(const Vertex* vertices, const uint16_t* indices, size_t indexCount) {
    // With no array buffer bound, GL takes these as plain memory addresses, so the vertices must
    // stay in place until the draw call returns. Indices count from the command's first vertex, so
    // 16 bits limit a single command and not the whole list.
    glVertexAttribPointer(ShaderProgram::Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->position);
    glVertexAttribPointer(ShaderProgram::Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices->color);
    glVertexAttribPointer(ShaderProgram::TexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->uv);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, indices);
}

void clearBuffers(GLbitfield buffers) {
    // glClear obeys the scissor and the write masks, so they are opened first. The next command's
    // applyState sets them again.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClear(buffers);
}

void resetState(Color4F background) {
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    for (int attribute = 0; attribute < kAttributeCount; ++attribute) glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
    glBlendEquation(GL_FUNC_ADD);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glStencilMask(~0u);
    glClearColor(background.r, background.g, background.b, background.a);
    glClearDepthf(1);
    glClearStencil(0);
}

}  // namespace

void DrawList::clear(Color4F color) {
    background = color;
    commands.clear();
    vertices.clear();
    indices.clear();
}

bool DrawList::awaitsPixels() const {
    // Every texture is asked, so that all of them are produced side by side.
    bool awaits = false;
    for (const DrawCommand& command : commands) {
        for (const Ref<Texture>& texture : command.textures) {
            if (texture && texture->awaitsPixels()) awaits = true;
        }
    }
    return awaits;
}

bool UploadAllowance::admits(Texture& texture) {
    // While uploads are limited, a texture that still awaits its pixels is put off instead of
    // being waited for.
    if ((isLimited() && texture.awaitsPixels()) || !texture.prepareParts(*this)) return false;
    const double pixels = texture.pendingPixels();
    if (pixels == 0) return true;
    // The first upload passes whatever its size, or a texture larger than the limit would never
    // get in. With a limit of 1000, one of 3000 is admitted first, and further uploads are then
    // refused.
    if (spent_ > 0 && spent_ + pixels > limit_) return false;
    spent_ += pixels;
    return true;
}

bool DrawList::prepareTextures(UploadAllowance& allowance) const {
    bool all = true;
    std::vector<Texture*> admitted;
    for (const DrawCommand& command : commands) {
        for (const Ref<Texture>& texture : command.textures) {
            if (!texture || !texture->needsPreparing()) continue;
            if (!allowance.admits(*texture)) {
                all = false;
                // The search goes on after a refusal, since a later texture may be smaller or have
                // nothing to upload.
                continue;
            }
            // All drawings are begun before any is waited for, so that the rasteriser is waited for once.
            texture->prepareAhead();
            admitted.push_back(texture.get());
        }
    }
    for (Texture* texture : admitted) texture->prepare();
    return all;
}

int DrawList::run() const {
    GlHandle::deleteAbandoned();
    resetState(background);
    // Depth and stencil are cleared only when a command tests depth or adds a mask; otherwise
    // their old content is not looked at.
    const bool deep = std::any_of(commands.begin(), commands.end(), [](const DrawCommand& command) {
        return command.depthTest || command.clip.maskUse == Clip::MaskUse::Add;
    });
    clearBuffers(GL_COLOR_BUFFER_BIT | (deep ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));

    int drawCalls = 0;
    for (const DrawCommand& command : commands) {
        if (command.kind == DrawCommand::Kind::ClearDepth) {
            clearBuffers(GL_DEPTH_BUFFER_BIT);
            continue;
        }
        // A mesh command must bring its own program, while a flat one may do without. If the
        // program cannot be used, the command is skipped and not counted.
        if (!(command.mesh ? command.program->use(command.uniforms) : useFlatProgram(command))) continue;
        applyState(command);
        if (command.mesh) {
            command.mesh->submit();
        } else {
            submitFlat(&vertices[command.firstVertex], &indices[command.firstIndex], command.indexCount);
        }
        ++drawCalls;
    }
    return drawCalls;
}

void finishGl() {
    glFinish();
}

Image readFramebuffer(Size size) {
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    glReadPixels(0, 0, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // GL delivers the bottom row first, so the rows are turned over.
    image.flipVertically();
    return image;
}

}  // namespace engine
