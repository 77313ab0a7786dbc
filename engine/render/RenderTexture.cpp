#include "engine/render/RenderTexture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cmath>

#include "engine/files/FileUtils.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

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

    bool awaitsPixels() override { return (stale_ || !handle_.exists()) && drawing_.awaitsPixels(); }

    void prepare() override {
        if (handle_.exists() && !stale_) return;
        stale_ = false;
        allocate(nullptr);
        drawing_.prepareTextures();
        const Framebuffer target(handle_.name(), getContentSize());
        drawing_.run();
    }

    Image read() {
        prepare();
        const Framebuffer target(handle_.name(), getContentSize());
        return readFramebuffer(getContentSize());
    }

private:
    DrawList drawing_;
    bool stale_ = true;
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
    if (std::exchange(open_, false)) Renderer::shared().popTarget();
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
