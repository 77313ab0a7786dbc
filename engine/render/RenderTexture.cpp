#include "engine/render/RenderTexture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/files/FileUtils.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// A quarter of a screen: the pixels of a drawing that a frame waits for behind the one before, since the rasteriser
/// takes 30 to 60 ms for a screen's worth of battle ground. Smaller drawings, stroked labels among them, change far
/// more often and are drawn in the frame that shows them.
constexpr float kLargeDrawing = 250'000;

/// Makes a texture the target of GL for as long as it lives.
class Framebuffer {
public:
    Framebuffer(GLuint texture, Size size) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
        glGetIntegerv(GL_VIEWPORT, viewport_);
        glGenRenderbuffers(1, &depthAndStencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthAndStencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, static_cast<GLsizei>(size.width),
                              static_cast<GLsizei>(size.height));
        glGenFramebuffers(1, &name_);
        glBindFramebuffer(GL_FRAMEBUFFER, name_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthAndStencil_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthAndStencil_);
    }
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    ~Framebuffer() {
        glBindFramebuffer(GL_FRAMEBUFFER, previous_);
        glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
        glDeleteFramebuffers(1, &name_);
        glDeleteRenderbuffers(1, &depthAndStencil_);
    }

private:
    GLuint name_ = 0;
    GLuint depthAndStencil_ = 0;
    GLint previous_ = 0;
    GLint viewport_[4] = {};
};

Color4 withStraightAlpha(Color4 pixel) {
    if (pixel.a == 0) return {};
    return {pixel.r * 255 / pixel.a, pixel.g * 255 / pixel.a, pixel.b * 255 / pixel.a, pixel.a};
}

}  // namespace

/// A texture whose source is a recorded drawing.
class RenderTexture::Canvas : public Texture {
public:
    explicit Canvas(Size size) : Texture(size, nullptr, Producer::RenderingThread) {}

    DrawList& edit() {
        stale_ = true;
        return drawing_;
    }

    /// GL stores what it draws with the bottom row first.
    Rect coordinatesOf(const Rect& pixels) const override {
        const Rect upright = Texture::coordinatesOf(pixels);
        return {upright.minX(), 1 - upright.minY(), upright.size.width, -upright.size.height};
    }

    bool awaitsPixels() override { return needsDrawing() && drawing_.awaitsPixels(); }
    /// Drawn in full whenever it is shown, so that one that changes in every frame never holds the frame back.
    double pendingPixels() const override { return 0; }
    bool needsPreparing() const override { return needsDrawing() || drawn_; }
    bool prepareParts(UploadAllowance& allowance) override {
        if (!needsDrawing()) return true;
        if (!drawing_.prepareTextures(allowance)) return false;
        // A large drawing that the frame may wait for is run now and read back in the next frame, while the frame
        // before stands, so that the rasteriser carries it out beside that frame rather than inside this one.
        if (allowance.isLimited() && getContentSize().width * getContentSize().height >= kLargeDrawing) {
            render();
            return false;
        }
        return true;
    }

    /// Runs the drawing, which the rasteriser then carries out beside the rest of the frame, without waiting for it.
    void prepareAhead() override {
        if (needsDrawing()) render();
    }

    void prepare() override {
        prepareAhead();
        if (drawn_) collect();
    }

    Image read() {
        render();
        Image image = collect();
        image.flipVertically();
        return image;
    }

private:
    bool needsDrawing() const { return stale_ || !(drawn_ ? drawn_->exists() : handle_.exists()); }

    /// The drawing runs on a texture of its own. The software driver makes every frame that samples a texture once
    /// drawn into wait until all that the frame drew before it has been rasterised, each time (20 to 40 ms in a
    /// frame of stroked labels); the canvas itself only ever takes pixels, as a picture does.
    void render() {
        stale_ = false;
        drawing_.prepareTextures();
        const Size size = getContentSize();
        drawn_.emplace(GlHandle::Kind::Texture);
        drawn_->create();
        glBindTexture(GL_TEXTURE_2D, drawn_->name());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(size.width), static_cast<GLsizei>(size.height), 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        const Framebuffer target(drawn_->name(), size);
        drawing_.run();
    }

    /// Answers the pixels that the drawing made, as GL stores them, the bottom row first, and hands them to the
    /// canvas.
    Image collect() {
        const Size size = getContentSize();
        Image drawn(static_cast<int>(size.width), static_cast<int>(size.height));
        {
            const Framebuffer target(drawn_->name(), size);
            glReadPixels(0, 0, drawn.getWidth(), drawn.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE, drawn.pixels().data());
        }
        drawn_.reset();
        allocate(drawn.pixels().data());
        return drawn;
    }

    DrawList drawing_;
    bool stale_ = true;
    std::optional<GlHandle> drawn_;  ///< what the drawing ran on, until it is read back
};

RenderTexture::RenderTexture(Size size)
    : canvas_(make<Canvas>(Size(std::max(std::floor(size.width), 1.f), std::max(std::floor(size.height), 1.f)))),
      sprite_(Sprite::createWithTexture(canvas_)) {
    addChild(sprite_);
}

RenderTexture::~RenderTexture() = default;

Renderer& RenderTexture::begin() {
    open_ = true;
    Renderer::shared().pushTarget(canvas_->edit(), canvas_->getContentSize());
    return Renderer::shared();
}

Renderer& RenderTexture::beginWithClear(Color4F color) {
    canvas_->edit().clear({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
    return begin();
}

void RenderTexture::end() {
    if (!std::exchange(open_, false)) return;
    Renderer::shared().popTarget();
    // Drawn at the end of this frame, so that the frame that shows it need not wait for the rasteriser.
    Renderer::shared().preload(*canvas_);
}

void RenderTexture::capture(Node& node) {
    node.visit(beginWithClear());
    end();
}

Image RenderTexture::newImage() {
    Image image = canvas_->read();
    for (Color4& pixel : image.pixels()) pixel = withStraightAlpha(pixel);
    return image;
}

bool RenderTexture::saveToFile(const std::string& name) {
    return newImage().savePng(name.starts_with('/') ? name : fileUtils().getWritablePath() + name);
}

void RenderTexture::visit(Renderer& renderer) {
    // A picture cannot be drawn into itself.
    if (!open_) Node::visit(renderer);
}

}  // namespace engine
