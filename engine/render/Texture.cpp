/*
 * Turns a picture source into a GL texture in two steps: pixels are made in memory by `produce`,
 * on a loading thread or on the spot, and then handed to GL by `prepare`. `prefetch` starts the
 * first step early and leaves a future in `prefetch_`; `prepare` takes that future, or does the
 * work itself when there is none. Once the GL handle exists neither does anything more, and when
 * it is gone the kept source can make the pixels again.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

/// Produces pictures on a few threads of their own, each job marked as background work until it has finished, so
/// that a platform that steps time has them ready by the next frame.
class LoadingThreads {
public:
    LoadingThreads() {
        // One core is left out and the bounds guard both ends: 4 cores give 3 threads, 16 give 4,
        // and an unknown count, reported as 0, still gives 1.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, kMostThreads + 1) - 1;
        for (unsigned i = 0; i < count; ++i) threads_.emplace_back(&LoadingThreads::run, this);
    }

    ~LoadingThreads() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    // The task is shared because `std::function` needs something copyable, which a packaged task
    // is not. The mark is made here, so the time a job spends in the queue counts as background
    // work too.
    template <typename Result>
    std::future<Result> submit(std::function<Result()> work) {
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
        std::future<Result> result = task->get_future();
        {
            const std::lock_guard lock(mutex_);
            jobs_.emplace_back([task, marked = BackgroundWork()] { (*task)(); });
        }
        wake_.notify_one();
        return result;
    }

private:
    /// Enough to decode a screen's pictures side by side, few enough to leave the rendering thread its core.
    static constexpr unsigned kMostThreads = 4;

    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Stopping wins over waiting jobs: a job under way is finished, those still queued are
            // dropped.
            if (stopping_) return;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            // Jobs run without the lock, or they would run one at a time and hold up `submit`.
            lock.unlock();
            job();
            // The mark goes with the job, once its result is there.
            job = nullptr;
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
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
    // GL will read exactly `size` pixels from this memory, so a picture of any other size, such as
    // the empty one of a failed decode, is replaced.
    if (Size(pixels.image.getWidth(), pixels.image.getHeight()) != size) {
        pixels.image = Image(static_cast<int>(size.width), static_cast<int>(size.height));
    }
    for (Color4& pixel : pixels.image.pixels()) {
        // Full alpha leaves a colour unchanged by premultiplying; a single pixel below it makes
        // the whole texture count as not opaque.
        if (pixel.a == 255) continue;
        pixel = premultiplied(pixel);
        pixels.opaque = false;
    }
    return pixels;
}

Texture::Texture(Size size, Source source, Producer producer)
    : size_(size), source_(std::move(source)), producer_(producer) {}

// Defined here because `prefetch_` can only be deleted where `Prefetch` is a complete type.
Texture::~Texture() = default;

Texture* Texture::create(const std::string& file) {
    // The encoded bytes are small and are kept, so that the texture does not depend on the file any more.
    const auto bytes = std::make_shared<const std::string>(fileUtils().read(file).value_or(""));
    const std::optional<Size> size = Image::measure(*bytes);
    if (!size) {
        logMissing("picture", file);
        return nullptr;
    }
    Texture* texture = make<Texture>(
        *size,
        [bytes, file] {
            std::optional<Image> image = Image::decode(*bytes);
            if (!image) logMissing("picture", file);
            return std::move(image).value_or(Image());
        },
        Producer::AnyThread);
    texture->file_ = file;
    return texture;
}

Texture* Texture::createWithImage(Image image) {
    // Measured first, since the lambda below moves the image away. The lambda then answers a copy
    // each time, so the pixels can be made again.
    const Size size(image.getWidth(), image.getHeight());
    return make<Texture>(
        size, [image = std::move(image)] { return image; }, Producer::AnyThread);
}

Rect Texture::coordinatesOf(const Rect& pixels) const {
    return {pixels.minX() / size_.width, pixels.minY() / size_.height, pixels.size.width / size_.width,
            pixels.size.height / size_.height};
}

void Texture::prefetch() {
    static LoadingThreads loadingThreads;
    // A drawing has no pixels to fetch.
    if (prefetch_ || handle_.exists() || !source_ || producer_ != Producer::AnyThread) return;
    // The job gets its own copies of source and size and never touches the texture, which may
    // therefore die while the job runs.
    prefetch_ = std::make_unique<Prefetch>(
        Prefetch{loadingThreads.submit<Pixels>([source = source_, size = size_] { return produce(source, size); })});
}

bool Texture::isLoading() const {
    return prefetch_ && prefetch_->pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

// Can be asked every frame, as `prefetch` does nothing the second time. A source bound to the
// rendering thread answers false: there is no thread to wait for.
bool Texture::awaitsPixels() {
    if (handle_.exists()) return false;
    prefetch();
    return isLoading();
}

double Texture::pendingPixels() const {
    return handle_.exists() ? 0 : size_.width * size_.height;
}

void Texture::prepare() {
    if (handle_.exists()) return;
    // Blocks until the loading thread is done if it is still at work. Emptying `prefetch_` lets a
    // later call start afresh, as a future gives its result only once.
    Pixels pixels = prefetch_ ? std::exchange(prefetch_, nullptr)->pixels.get() : produce(source_, size_);
    opaque_ = pixels.opaque;
    allocate(pixels.image.pixels().data());
}

void Texture::allocate(const Color4* pixels) {
    handle_.create();
    // Also sets the filters. GL's default minifying filter expects mipmaps, and with only level 0
    // uploaded the texture would sample as black.
    bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(size_.width), static_cast<GLsizei>(size_.height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// Filter and wrap are sent with every bind, so their setters need no GL call and take effect at
// the next one. Plain GLES 2 repeats only textures whose sides are powers of two.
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
