/*
 * Records what nodes draw as commands in a list, and runs the screen's list once a frame. Drawing
 * calls go to the innermost target, with positions already transformed, so that neighbouring draws
 * of different nodes can share a command. `targets_` always holds the screen at the front, and
 * other pictures are pushed on top of it. Two lists change places at the end of a frame: if the
 * new one's textures are not ready, the one shown before runs again. Each push of a transform,
 * scissor, mask or target needs its matching pop, innermost first.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <utility>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// Indices have 16 bits.
constexpr size_t kVerticesPerCommand = 65536;
constexpr Color4F kScreenBackground{0, 0, 0, 1};
/// Half a second at 30 frames a second: a screen whose pictures take longer shows once they are all there.
constexpr int kLongestHold = 15;
/// The new pixels handed to GL in a frame that may wait for them: a million take the software driver 2 to 3 ms on an
/// idle machine and 5 to 15 ms on a loaded one, of the first battle's 1.7 million.
constexpr double kUploadsPerFrame = 1'000'000;

// All vertices must lie beyond the same edge. A shape whose corners lie beyond different edges may
// still cross the area, so it is kept.
bool isOutside(Size area, std::span<const Vertex> vertices) {
    const auto all = [&](auto test) {
        return std::all_of(vertices.begin(), vertices.end(), [&](const Vertex& v) { return test(v.position); });
    };
    return all([](Point p) { return p.x <= 0; }) || all([&](Point p) { return p.x >= area.width; }) ||
           all([](Point p) { return p.y <= 0; }) || all([&](Point p) { return p.y >= area.height; });
}

// Anything drawn with a program gets a command to itself, since a command carries one set of
// uniforms. Any change of clip, be it viewport, scissor or mask, also ends a batch.
bool continues(const DrawCommand& command, const Material& material, const Clip& clip) {
    return command.kind == DrawCommand::Kind::Flat && command.textures[0] == material.texture &&
           command.blend == material.blend && !command.program && !material.program && command.clip == clip;
}

}  // namespace

struct Renderer::Target {
    /// The commands that drew a mask.
    struct Mask {
        size_t begin = 0;
        size_t end = 0;
    };

    DrawList* list = nullptr;
    Clip clip;
    // The scissors to return to, one for each push; an empty one means that none was set.
    std::vector<std::optional<Rect>> outerScissors;
    std::vector<Mask> masks;
};

Renderer::Renderer() : screen_(std::make_unique<DrawList>()), shown_(std::make_unique<DrawList>()) {
    // Puts the screen and its first transform at the bottom of both stacks, so `back()` is valid
    // as long as pushes and pops match.
    pushTarget(*screen_, {});
}

Renderer::~Renderer() = default;

Renderer& Renderer::shared() {
    static Renderer& renderer = *new Renderer;
    return renderer;
}

void Renderer::beginFrame(Size frameSize, Rect viewport, Size designSize) {
    frameSize_ = frameSize;
    screen_->clear(kScreenBackground);
    setViewport(viewport, designSize);
}

void Renderer::setViewport(Rect viewport, Size designSize) {
    // The screen is the front target, whatever picture may be open on top of it.
    targets_.front().clip.viewport = viewport;
    targets_.front().clip.designSize = designSize;
}

// A frame whose pictures are not ready is dropped, not postponed: its list is cleared below and
// the next frame records anew. After 15 held frames in a row the allowance is unlimited.
void Renderer::endFrame() {
    // While the frame before stands, the new one's pictures are decoded and handed to GL a few at a time.
    const bool mayHold = mayShowEarlierFrame();
    UploadAllowance allowance = mayHold ? UploadAllowance(kUploadsPerFrame) : UploadAllowance::unlimited();
    // Every picture is asked first, so that all of them are decoded side by side.
    screen_->awaitsPixels();
    if (!screen_->prepareTextures(allowance)) {
        ++heldFrames_;
        shown_->prepareTextures();
        drawCalls_ = shown_->run();
    } else {
        heldFrames_ = 0;
        drawCalls_ = screen_->run();
        std::swap(screen_, shown_);
        // The screen target holds a plain pointer, which after the swap would otherwise record
        // into the list now being shown.
        targets_.front().list = screen_.get();
        shownFrameSize_ = frameSize_;
    }
    screen_->clear(kScreenBackground);
    hasDrawn_ = true;
    // What the frame leaves of its allowance goes to the preloads.
    std::erase_if(preloads_, [&allowance](const Weak<Texture>& pending) {
        Texture* texture = pending.get();
        if (!texture) return true;
        // Returning false keeps the texture on the list, to be tried again at the end of the next
        // frame.
        if (texture->awaitsPixels() || !allowance.admits(*texture)) return false;
        texture->prepareAhead();
        return true;
    });
}

bool Renderer::mayShowEarlierFrame() const {
    // A turned window, or a context that lost the last frame's textures, has no earlier frame to show.
    return heldFrames_ < kLongestHold && shownFrameSize_ == frameSize_;
}

Image Renderer::readScreen() const {
    Image image = readFramebuffer(frameSize_);
    // The screen has nothing behind it, so whatever alpha blending left in the framebuffer must
    // not make the image see-through.
    for (Color4& pixel : image.pixels()) pixel.a = 255;
    return image;
}

void Renderer::contextLost() {
    GlHandle::forgetAll();
    // Without a remembered size the next frame cannot be held, so it prepares all its textures at
    // once instead of running the earlier list.
    shownFrameSize_.reset();
}

void Renderer::preload(Texture& texture) {
    // Where nothing is drawn, the pixels would only take memory.
    if (!hasDrawn_ || !texture.needsPreparing()) return;
    texture.prefetch();
    // A texture that dies before the frame ends is let go.
    std::erase_if(preloads_, [](const Weak<Texture>& pending) { return !pending.get(); });
    // A texture preloaded repeatedly in one frame is listed once.
    if (std::ranges::find(preloads_, &texture, &Weak<Texture>::get) == preloads_.end())
        preloads_.emplace_back(&texture);
}

void Renderer::pushTransform(const Transform& local) {
    // The local transform goes on the right, so it applies to a point before those of the parents.
    transforms_.push_back(transforms_.back() * local);
}

void Renderer::popTransform() {
    transforms_.pop_back();
}

template <typename IndexOf>
void Renderer::append(const Material& material, std::span<const Vertex> vertices, size_t indexCount, IndexOf indexOf) {
    const Clip& clip = targets_.back().clip;
    DrawList& list = *targets_.back().list;
    const Transform& transform = transforms_.back();

    const size_t start = list.vertices.size();
    bool translucent = false;
    for (const Vertex& vertex : vertices) {
        // The vertices go in before the test below because that test needs transformed positions;
        // if they prove invisible, they are cut off again.
        list.vertices.push_back({transform.apply(vertex.position), premultiplied(vertex.color), vertex.uv});
        translucent |= vertex.color.a != 255;
    }
    // What cannot be seen does not break a batch, and its texture is never decoded.
    if (indexCount == 0 || isOutside(clip.designSize, std::span(list.vertices).subspan(start))) {
        list.vertices.resize(start);
        return;
    }

    if (list.commands.empty() || !continues(list.commands.back(), material, clip) ||
        list.vertices.size() - list.commands.back().firstVertex > kVerticesPerCommand) {
        DrawCommand& command = list.commands.emplace_back();
        command.clip = clip;
        command.blend = material.blend;
        command.textures[0] = material.texture;
        command.program = material.program;
        if (material.program) command.uniforms = material.program->getUniformValues();
        command.firstVertex = start;
        command.firstIndex = list.indices.size();
    }
    DrawCommand& command = list.commands.back();
    command.translucent |= translucent;
    command.indexCount += indexCount;
    // Indices count from the command's first vertex, not the list's. A second quad joining a first
    // has base 4, and its indices become 4, 5, 6, 6, 5, 7.
    const size_t base = start - command.firstVertex;
    for (size_t i = 0; i < indexCount; ++i) list.indices.push_back(static_cast<uint16_t>(base + indexOf(i)));
}

void Renderer::drawQuad(const Material& material, const Rect& area, const Rect& texels, Color4 color) {
    if (color.a == 0) return;
    // Corners run bottom left, bottom right, top left, top right, the order `drawQuads` expects.
    // The bottom corners take the larger texture y, as texels count downwards from the top.
    const Vertex corners[] = {{{area.minX(), area.minY()}, color, {texels.minX(), texels.maxY()}},
                              {{area.maxX(), area.minY()}, color, {texels.maxX(), texels.maxY()}},
                              {{area.minX(), area.maxY()}, color, {texels.minX(), texels.minY()}},
                              {{area.maxX(), area.maxY()}, color, {texels.maxX(), texels.minY()}}};
    drawQuads(material, corners);
}

void Renderer::drawQuads(const Material& material, std::span<const Vertex> vertices) {
    static constexpr size_t kCorners[] = {0, 1, 2, 2, 1, 3};
    while (!vertices.empty()) {
        const auto run = vertices.first(std::min(vertices.size(), kVerticesPerCommand));
        // Four vertices yield two triangles that share the diagonal 1-2. Index 7 belongs to the
        // second quad: 7 / 6 * 4 + 1 = 5. A full run of 65536 divides by 4, so no quad is split.
        append(material, run, run.size() / 4 * 6, [](size_t i) { return i / 6 * 4 + kCorners[i % 6]; });
        vertices = vertices.subspan(run.size());
    }
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices) {
    while (!vertices.empty()) {
        // Rounds the limit down to 65535, a multiple of 3, so that no triangle is cut in two.
        const auto run = vertices.first(std::min(vertices.size(), kVerticesPerCommand / 3 * 3));
        append(material, run, run.size() / 3 * 3, [](size_t i) { return i; });
        vertices = vertices.subspan(run.size());
    }
}

void Renderer::drawTriangleStrip(const Material& material, std::span<const Vertex> vertices) {
    while (vertices.size() > 2) {
        const auto run = vertices.first(std::min(vertices.size(), kVerticesPerCommand));
        // Unrolls the strip so that it can be batched with separate triangles: five vertices give
        // 0, 1, 2, then 1, 2, 3, then 2, 3, 4.
        append(material, run, (run.size() - 2) * 3, [](size_t i) { return i / 3 + i % 3; });
        // The last two vertices are passed on, since the next run's first triangle needs them.
        // After the final run just these two remain and the loop ends.
        vertices = vertices.subspan(run.size() - 2);
    }
}

void Renderer::pushScissor(const Rect& area) {
    Target& target = targets_.back();
    Clip& clip = target.clip;
    const Transform toPixels{clip.viewport.size.width / clip.designSize.width,
                             0,
                             0,
                             clip.viewport.size.height / clip.designSize.height,
                             clip.viewport.minX(),
                             clip.viewport.minY()};
    target.outerScissors.push_back(clip.scissor);
    // The area goes from the node's coordinates to the target's and then to pixels. With a
    // viewport twice the design size, x from 10 to 20 becomes 20 to 40, plus the viewport's left
    // edge. Intersecting with the outer scissor means a nested one can only narrow it.
    clip.scissor = (toPixels * transforms_.back()).apply(area).intersection(clip.scissor.value_or(clip.viewport));
}

void Renderer::popScissor() {
    Target& target = targets_.back();
    target.clip.scissor = target.outerScissors.back();
    target.outerScissors.pop_back();
}

void Renderer::beginMask(float alphaThreshold) {
    Target& target = targets_.back();
    target.clip.maskUse = Clip::MaskUse::Add;
    target.clip.alphaThreshold = alphaThreshold;
    // Notes where the mask's commands start. The changed clip keeps its first draw from joining an
    // earlier command, which would fall outside the noted range.
    target.masks.push_back({target.list->commands.size()});
}

void Renderer::endMask() {
    Target& target = targets_.back();
    target.clip.maskUse = Clip::MaskUse::Obey;
    target.clip.alphaThreshold = 0;
    // Raised only after the mask is recorded: an outermost mask is added at depth 0, and what
    // follows obeys depth 1.
    ++target.clip.maskDepth;
    target.masks.back().end = target.list->commands.size();
}

/// Drawing the mask once more takes it out of the stencil buffer, and touches far fewer pixels than a clear.
void Renderer::popMask() {
    Target& target = targets_.back();
    std::vector<DrawCommand>& commands = target.list->commands;
    for (size_t i = target.masks.back().begin; i < target.masks.back().end; ++i) {
        // A copy, not a reference, because `push_back` may move the commands. It reuses the same
        // vertices and indices, so no geometry is added.
        DrawCommand removal = commands[i];
        removal.clip.maskUse = Clip::MaskUse::Remove;
        // The removal uses the depth that the masked content obeyed, hence the decrement comes
        // after the loop.
        removal.clip.maskDepth = target.clip.maskDepth;
        commands.push_back(std::move(removal));
    }
    target.masks.pop_back();
    --target.clip.maskDepth;
}

void Renderer::drawMesh(const MeshMaterial& material, Mesh& mesh) {
    // A mesh gets a command of its own and leaves its vertices in its own buffers. The transform
    // stack plays no part here, unlike in `append`.
    DrawCommand& command = targets_.back().list->commands.emplace_back();
    command.kind = DrawCommand::Kind::Mesh;
    command.clip = targets_.back().clip;
    command.blend = material.blend;
    command.textures = {material.textures[0], material.textures[1]};
    command.program = &material.program;
    command.uniforms = material.program.getUniformValues();
    command.mesh = &mesh;
    command.depthTest = depthTest_;
    command.depthWrite = depthWrite_;
    command.culling = culling_;
}

void Renderer::clearDepth() {
    targets_.back().list->commands.emplace_back().kind = DrawCommand::Kind::ClearDepth;
}

void Renderer::pushTarget(DrawList& list, Size size) {
    // The viewport equals the design size, so one point is one pixel. The target starts without
    // scissor or mask, and with a new transform, so that nothing of the drawing it interrupts
    // reaches into the picture.
    targets_.push_back({&list, {Rect({}, size), size}});
    transforms_.emplace_back();
}

void Renderer::popTarget() {
    targets_.pop_back();
    transforms_.pop_back();
}

}  // namespace engine
