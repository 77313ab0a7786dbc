#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

/// Produces pictures one after another on a thread of its own.
class LoadingThread {
public:
    ~LoadingThread() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    std::future<Image> submit(Texture::Source source) {
        const std::lock_guard lock(mutex_);
        wake_.notify_one();
        return jobs_.emplace_back(std::move(source)).get_future();
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            std::packaged_task<Image()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<Image()>> jobs_;
    bool stopping_ = false;
    std::thread thread_{&LoadingThread::run, this};
};

}  // namespace

struct Texture::Prefetch {
    std::future<Image> image;
};

Texture::Texture(Size size, Source source) : size_(size), source_(std::move(source)) {}

Texture::~Texture() = default;

Texture* Texture::create(const std::string& file) {
    // The encoded bytes are small and are kept, so that the texture does not depend on the file any more.
    const auto bytes = std::make_shared<const std::string>(fileUtils().read(file).value_or(""));
    const std::optional<Size> size = Image::measure(*bytes);
    if (!size) {
        logMissing("picture", file);
        return nullptr;
    }
    Texture* texture = make<Texture>(*size, [bytes, file] {
        std::optional<Image> image = Image::decode(*bytes);
        if (!image) logMissing("picture", file);
        return std::move(image).value_or(Image());
    });
    texture->file_ = file;
    return texture;
}

Texture* Texture::createWithImage(Image image) {
    const Size size(image.getWidth(), image.getHeight());
    return make<Texture>(size, [image = std::move(image)] { return image; });
}

Rect Texture::coordinatesOf(const Rect& pixels) const {
    return {pixels.minX() / size_.width, pixels.minY() / size_.height, pixels.size.width / size_.width,
            pixels.size.height / size_.height};
}

void Texture::prefetch() {
    static LoadingThread loadingThread;
    if (!prefetch_ && !handle_.exists())
        prefetch_ = std::make_unique<Prefetch>(Prefetch{loadingThread.submit(source_)});
}

void Texture::prepare() {
    if (handle_.exists()) return;
    Image image = prefetch_ ? std::exchange(prefetch_, nullptr)->image.get() : source_();
    if (Size(image.getWidth(), image.getHeight()) != size_) {
        image = Image(static_cast<int>(size_.width), static_cast<int>(size_.height));
    }
    opaque_ = true;
    for (Color4& pixel : image.pixels()) {
        if (pixel.a == 255) continue;
        pixel = premultiplied(pixel);
        opaque_ = false;
    }
    allocate(image.pixels().data());
}

void Texture::allocate(const Color4* pixels) {
    handle_.create();
    bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(size_.width), static_cast<GLsizei>(size_.height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::bind() const {
    const GLint filter = filter_ == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = wrap_ == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glBindTexture(GL_TEXTURE_2D, handle_.name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace engine
