#include "engine/render/Image.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// What a texture can hold on every driver that the game runs on.
constexpr uint32_t kLargestSide = 8192;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr std::string_view kJpegEnd = "\xff\xd9";

/// SDL_image starts its decoders on first use, which is not safe from two threads at once.
void startDecoders() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_TIF | IMG_INIT_WEBP);
}

uint32_t bigEndian(std::string_view bytes) {
    uint32_t number = 0;
    for (const char byte : bytes) number = number << 8 | static_cast<uint8_t>(byte);
    return number;
}

std::optional<Size> usableSize(uint32_t width, uint32_t height) {
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
    return Size(width, height);
}

/// Walks the chunks (length, type, data, checksum) up to the closing one.
std::optional<Size> measurePng(std::string_view bytes) {
    constexpr size_t kFraming = 12;
    std::optional<Size> size;
    bool hasPixels = false;
    bytes.remove_prefix(kPngSignature.size());
    while (bytes.size() >= kFraming) {
        const size_t length = bigEndian(bytes.substr(0, 4));
        if (length > bytes.size() - kFraming) break;
        const std::string_view chunk = bytes.substr(4, 4 + length);
        const uint32_t checksum = bigEndian(bytes.substr(8 + length, 4));
        if (crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size()) != checksum) break;

        if (chunk.starts_with("IHDR") && length >= 8) {
            size = usableSize(bigEndian(chunk.substr(4, 4)), bigEndian(chunk.substr(8, 4)));
        }
        hasPixels |= chunk.starts_with("IDAT");
        if (chunk.starts_with("IEND") && hasPixels) return size;
        bytes.remove_prefix(kFraming + length);
    }
    return std::nullopt;
}

/// Walks the segments (0xff, marker, length) up to the frame header.
std::optional<Size> measureJpeg(std::string_view bytes) {
    constexpr uint32_t kBaselineFrame = 0xffc0;
    constexpr uint32_t kProgressiveFrame = 0xffc2;
    constexpr size_t kFrameHeader = 9;
    for (size_t at = kJpegStart.size(); at + kFrameHeader <= bytes.size();) {
        const uint32_t marker = bigEndian(bytes.substr(at, 2));
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            if (bytes.rfind(kJpegEnd) == std::string_view::npos || bytes.rfind(kJpegEnd) < at) break;
            return usableSize(bigEndian(bytes.substr(at + 7, 2)), bigEndian(bytes.substr(at + 5, 2)));
        }
        at += 2 + bigEndian(bytes.substr(at + 2, 2));
    }
    return std::nullopt;
}

}  // namespace

Image::Image(int width, int height, Color4 fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    startDecoders();
    // SDL keeps an error text for each thread, and frees it by itself only for the threads that it started.
    thread_local const struct ThreadCleanup {
        ~ThreadCleanup() { SDL_TLSCleanup(); }
    } cleanup;
    const Surface file(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                       SDL_FreeSurface);
    if (!file || !usableSize(file->w, file->h)) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    Image image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&image.at(0, y), static_cast<const char*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch,
                    rgba->w * sizeof(Color4));
    }
    return image;
}

std::optional<Size> Image::measure(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return measurePng(bytes);
    if (bytes.starts_with(kJpegStart)) return measureJpeg(bytes);
    const std::optional<Image> image = decode(bytes);
    return image ? usableSize(image->width_, image->height_) : std::nullopt;
}

bool Image::savePng(const std::string& path) const {
    startDecoders();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4*>(pixels_.data()), width_, height_, 32,
                                                             width_ * sizeof(Color4), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

void Image::flipVertically() {
    for (int y = 0; y < height_ / 2; ++y) std::swap_ranges(&at(0, y), &at(0, y) + width_, &at(0, height_ - 1 - y));
}

}  // namespace engine
