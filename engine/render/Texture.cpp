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

    template <typename Result>
    std::future<Result> submit(std::function<Result()> work) {
        std::packaged_task<Result()> task(std::move(work));
        std::future<Result> result = task.get_future();
        {
            const std::lock_guard lock(mutex_);
            jobs_.emplace_back([task = std::make_shared<std::packaged_task<Result()>>(std::move(task))] { (*task)(); });
        }
        wake_.notify_one();
        return result;
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_{&LoadingThread::run, this};
};

}  // namespace

/// Pixels as GL takes them: premultiplied, and of the texture's size.
struct Texture::Pixels {
    Image image;
    bool opaque = true;
};

struct Texture::Prefetch {
    std::future<Pixels> pixels;
};

Texture::Pixels Texture::produce(const Source& source, Size size) {
    Pixels pixels{source()};
    if (Size(pixels.image.getWidth(), pixels.image.getHeight()) != size) {
        pixels.image = Image(static_cast<int>(size.width), static_cast<int>(size.height));
    }
    for (Color4& pixel : pixels.image.pixels()) {
        if (pixel.a == 255) continue;
        pixel = premultiplied(pixel);
        pixels.opaque = false;
    }
    return pixels;
}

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
    // A drawing has no pixels to fetch.
    if (prefetch_ || handle_.exists() || !source_) return;
    prefetch_ = std::make_unique<Prefetch>(
        Prefetch{loadingThread.submit<Pixels>([source = source_, size = size_] { return produce(source, size); })});
}

void Texture::prepare() {
    if (handle_.exists()) return;
    Pixels pixels = prefetch_ ? std::exchange(prefetch_, nullptr)->pixels.get() : produce(source_, size_);
    opaque_ = pixels.opaque;
    allocate(pixels.image.pixels().data());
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
