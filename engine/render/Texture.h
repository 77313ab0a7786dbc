#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/GlHandle.h"
#include "engine/render/Image.h"

namespace engine {

class UploadAllowance;

enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { Clamp, Repeat };

/// A picture to draw with, one pixel to a point. It knows its size at once, but its pixels are only produced when it
/// is first drawn, and again after a lost context.
class Texture : public Object {
public:
    /// Must answer the same picture every time.
    using Source = std::function<Image()>;
    /// Where a source may run: a decoder anywhere, a painter that shares the rendering thread's state only there.
    enum class Producer { AnyThread, RenderingThread };

    Texture(Size size, Source source, Producer producer);
    ~Texture() override;

    /// A texture outside the cache; null, and reported, for a missing or broken file.
    static Texture* create(const std::string& file);
    static Texture* createWithImage(Image image);

    /// The file that it was read from; empty for any other texture.
    const std::string& getFile() const { return file_; }
    Size getContentSize() const { return size_; }
    Rect getBounds() const { return {{}, size_}; }
    /// The texture coordinates of a rectangle of pixels that is measured from the top left.
    virtual Rect coordinatesOf(const Rect& pixels) const;

    /// Linear at first.
    void setFilter(TextureFilter filter) { filter_ = filter; }
    /// In both directions; clamped at first.
    void setWrap(TextureWrap wrap) { wrap_ = wrap; }
    TextureWrap getWrap() const { return wrap_; }

    /// Starts producing the pixels on a loading thread, so that the first draw need not: it is left with handing
    /// them to GL. A source that must run on the rendering thread is left for the draw.
    void prefetch();
    /// True while a loading thread is still producing the pixels that `prefetch` asked for.
    bool isLoading() const;
    /// For the renderer, before a frame that draws with the texture: starts producing what is not there, and answers
    /// whether the first draw would still have to wait for a loading thread.
    virtual bool awaitsPixels();

    /// For the renderer: the pixels that `prepare` would hand to GL, none once it has. A drawing counts none.
    virtual double pendingPixels() const;
    /// For the renderer: brings what the texture is made of up to date as far as the allowance lets it, and answers
    /// whether all of it is. A picture is made of nothing else.
    virtual bool prepareParts(UploadAllowance&) { return true; }
    /// For the renderer: brings the GL texture up to date, which disturbs the GL state.
    virtual void prepare();
    /// For the renderer, for a texture that is not drawn in this frame: what `prepare` does, or begins of it.
    virtual void prepareAhead() { prepare(); }
    /// Whether `prepare` has something left to do.
    virtual bool needsPreparing() const { return !handle_.exists(); }
    /// Whether GL has the texture, until a lost context.
    bool isPrepared() const { return handle_.exists(); }
    /// For the renderer: binds the prepared texture to the active unit.
    void bind() const;
    /// True once prepared, when no pixel lets anything through.
    bool isOpaque() const { return opaque_; }

protected:
    /// Creates the GL texture from premultiplied pixels, or with undefined ones.
    void allocate(const Color4* pixels);

    GlHandle handle_{GlHandle::Kind::Texture};

private:
    struct Pixels;
    struct Prefetch;

    static Pixels produce(const Source& source, Size size);

    Size size_;
    Source source_;
    Producer producer_;
    std::string file_;
    std::unique_ptr<Prefetch> prefetch_;
    TextureFilter filter_ = TextureFilter::Linear;
    TextureWrap wrap_ = TextureWrap::Clamp;
    bool opaque_ = false;
};

}  // namespace engine
