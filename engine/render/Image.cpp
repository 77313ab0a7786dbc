#include "engine/render/Image.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// What a texture can hold on every driver that the game runs on.
constexpr uint32_t kLargestSide = 8192;
/// Sixteen million pixels, 64 MB a copy, of which decoding holds a few at once: the largest picture that the game
/// ships has a quarter of that. A picture of two full sides would take three quarters of a gigabyte to decode.
constexpr uint64_t kLargestArea = uint64_t{4096} * 4096;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr std::string_view kJpegEnd = "\xff\xd9";
constexpr std::string_view kTiffLittle = std::string_view("II*\0", 4);
constexpr std::string_view kTiffBig = std::string_view("MM\0*", 4);
constexpr std::string_view kRiff = "RIFF";
constexpr std::string_view kWebp = "WEBP";

/// The formats that the game reads. Each is told by its content and measured before a byte of it is decoded, so that
/// a picture beyond the limit costs nothing, whatever its file is called.
enum class Format { Png, Jpeg, Tiff, Webp };

struct Measured {
    Format format;
    Size size;
};

/// SDL_image starts its decoders on first use, which is not safe from two threads at once.
void startDecoders() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_TIF | IMG_INIT_WEBP);
}

uint32_t bigEndian(std::string_view bytes) {
    uint32_t number = 0;
    for (const char byte : bytes) number = number << 8 | static_cast<uint8_t>(byte);
    return number;
}

uint32_t littleEndian(std::string_view bytes) {
    uint32_t number = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) number = number << 8 | static_cast<uint8_t>(*byte);
    return number;
}

std::optional<Size> usableSize(uint32_t width, uint32_t height) {
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
    if (uint64_t{width} * height > kLargestArea) return std::nullopt;
    return Size(width, height);
}

/// Walks the chunks (length, type, data, checksum) from the header, which comes first, up to the closing one.
std::optional<Size> measurePng(std::string_view bytes) {
    constexpr size_t kFraming = 12;
    constexpr size_t kHeader = 13;
    std::optional<Size> size;
    bool hasPixels = false;
    bytes.remove_prefix(kPngSignature.size());
    for (bool first = true; bytes.size() >= kFraming; first = false) {
        const size_t length = bigEndian(bytes.substr(0, 4));
        if (length > bytes.size() - kFraming) break;
        const std::string_view chunk = bytes.substr(4, 4 + length);
        const uint32_t checksum = bigEndian(bytes.substr(8 + length, 4));
        if (crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size()) != checksum) break;

        // The decoder takes its size from the first chunk and refuses a second header.
        if (first != chunk.starts_with("IHDR")) break;
        if (first) {
            if (length != kHeader) break;
            size = usableSize(bigEndian(chunk.substr(4, 4)), bigEndian(chunk.substr(8, 4)));
            if (!size) break;
        }
        hasPixels |= chunk.starts_with("IDAT");
        if (chunk.starts_with("IEND") && hasPixels) return size;
        bytes.remove_prefix(kFraming + length);
    }
    return std::nullopt;
}

/// Walks the markers as the decoder reads them, up to the start of the scan: any bytes between segments are passed
/// over, fill bytes are swallowed, the standalone markers have no length. The frame header that it finds first is the
/// one that the decoder uses; it refuses a second one, a frame of a kind that it does not decode, and a marker that it
/// does not know.
std::optional<Size> measureJpeg(std::string_view bytes) {
    constexpr uint8_t kFrames[] = {0xc0, 0xc1, 0xc2, 0xc9, 0xca};
    constexpr uint8_t kStartOfScan = 0xda;
    constexpr uint8_t kTemporary = 0x01;
    constexpr uint8_t kFirstRestart = 0xd0, kLastRestart = 0xd7;
    /// Precision, height, width and the number of components.
    constexpr size_t kFrameFields = 6;
    constexpr uint32_t kMostComponents = 4;
    // Tables, restart intervals, the line count, application data and comments.
    const auto known = [](uint8_t marker) {
        return marker == 0xc4 || marker == 0xcc || (marker >= 0xdb && marker <= 0xdd) ||
               (marker >= 0xe0 && marker <= 0xef) || marker == 0xfe;
    };

    std::optional<Size> size;
    for (size_t at = kJpegStart.size(); at < bytes.size();) {
        if (static_cast<uint8_t>(bytes[at]) != 0xff) {
            ++at;
            continue;
        }
        while (at < bytes.size() && static_cast<uint8_t>(bytes[at]) == 0xff) ++at;
        if (at == bytes.size()) break;
        const auto marker = static_cast<uint8_t>(bytes[at++]);
        // 0xff 0x00 stands for a 0xff byte of data, which is passed over as any other.
        if (marker == 0) continue;
        if (marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart)) continue;

        if (at + 2 > bytes.size()) break;
        const size_t length = bigEndian(bytes.substr(at, 2));
        if (length < 2 || at + length > bytes.size()) break;
        const std::string_view segment = bytes.substr(at + 2, length - 2);
        if (marker == kStartOfScan) {
            if (!size || bytes.rfind(kJpegEnd) == std::string_view::npos || bytes.rfind(kJpegEnd) < at) break;
            return size;
        }
        if (std::ranges::find(kFrames, marker) != std::end(kFrames)) {
            if (size || segment.size() < kFrameFields) break;
            const uint32_t components = static_cast<uint8_t>(segment[5]);
            if (components == 0 || components > kMostComponents) break;
            size = usableSize(bigEndian(segment.substr(3, 2)), bigEndian(segment.substr(1, 2)));
            if (!size) break;
        } else if (!known(marker)) {
            break;
        }
        at += length;
    }
    return std::nullopt;
}

/// Reads the first directory, whose picture the decoder draws. Each of the fields that set the decoder's work must be
/// given at most once, and bound it by the picture's size: a pixel of at most four samples, tiles no larger than the
/// picture's sides rounded up to the 16 that tiles come in. The decoder holds a whole tile, up to 8 bytes a pixel,
/// however little of it the picture shows. Strips need no such bound: the decoder cuts their rows to the picture's
/// height and their byte counts to what the rows can hold, and reads at most 16 bits a sample.
std::optional<Size> measureTiff(std::string_view bytes) {
    constexpr uint16_t kWidth = 256, kHeight = 257, kSamples = 277, kTileWidth = 322, kTileHeight = 323;
    constexpr uint16_t kShort = 3, kLong = 4;
    constexpr size_t kEntry = 12;
    constexpr uint32_t kMostSamples = 4, kTileStep = 16;
    const bool little = bytes.starts_with(kTiffLittle);
    const auto number = [&](size_t at, size_t length) {
        const std::string_view field = bytes.substr(at, length);
        return little ? littleEndian(field) : bigEndian(field);
    };
    if (bytes.size() < 8) return std::nullopt;
    const size_t directory = number(4, 4);
    if (directory > bytes.size() - 2) return std::nullopt;
    const size_t entries = number(directory, 2);
    if (entries > (bytes.size() - directory - 2) / kEntry) return std::nullopt;

    std::map<uint32_t, uint32_t> fields;
    for (size_t entry = 0; entry < entries; ++entry) {
        const size_t at = directory + 2 + entry * kEntry;
        const uint32_t tag = number(at, 2), type = number(at + 2, 2), count = number(at + 4, 4);
        if (tag != kWidth && tag != kHeight && tag != kSamples && tag != kTileWidth && tag != kTileHeight) continue;
        if (count != 1 || (type != kShort && type != kLong)) return std::nullopt;
        if (!fields.try_emplace(tag, number(at + 8, type == kShort ? 2 : 4)).second) return std::nullopt;
    }
    const auto field = [&fields](uint32_t tag, uint32_t absent) {
        const auto found = fields.find(tag);
        return found == fields.end() ? absent : found->second;
    };
    const uint32_t samples = field(kSamples, 1);
    if (samples == 0 || samples > kMostSamples) return std::nullopt;
    const uint32_t width = field(kWidth, 0), height = field(kHeight, 0);
    const std::optional<Size> size = usableSize(width, height);
    const auto tileFits = [](uint32_t tile, uint32_t side) {
        return tile <= (side + kTileStep - 1) / kTileStep * kTileStep;
    };
    if (!size || !tileFits(field(kTileWidth, 1), width) || !tileFits(field(kTileHeight, 1), height)) {
        return std::nullopt;
    }
    return size;
}

/// The size that the decoder gives a still picture: the canvas of an extended file, or the frame of a simple one.
std::optional<Size> measureWebp(std::string_view bytes) {
    constexpr size_t kChunk = 20;
    constexpr uint8_t kLosslessSignature = 0x2f;
    constexpr std::string_view kLossyStart = "\x9d\x01\x2a";
    if (bytes.size() < kChunk || bytes.substr(8, 4) != kWebp) return std::nullopt;
    if (littleEndian(bytes.substr(4, 4)) > bytes.size() - 8) return std::nullopt;
    const std::string_view kind = bytes.substr(12, 4);
    const std::string_view data = bytes.substr(kChunk);
    if (kind == "VP8X" && data.size() >= 10) {
        return usableSize(littleEndian(data.substr(4, 3)) + 1, littleEndian(data.substr(7, 3)) + 1);
    }
    if (kind == "VP8L" && data.size() >= 5 && static_cast<uint8_t>(data[0]) == kLosslessSignature) {
        const uint32_t sides = littleEndian(data.substr(1, 4));
        return usableSize((sides & 0x3fff) + 1, (sides >> 14 & 0x3fff) + 1);
    }
    if (kind == "VP8 " && data.size() >= 10 && data.substr(3, 3) == kLossyStart) {
        return usableSize(littleEndian(data.substr(6, 2)) & 0x3fff, littleEndian(data.substr(8, 2)) & 0x3fff);
    }
    return std::nullopt;
}

std::optional<Measured> measureAny(std::string_view bytes) {
    const auto as = [](Format format, std::optional<Size> size) {
        return size ? std::optional<Measured>({format, *size}) : std::nullopt;
    };
    if (bytes.starts_with(kPngSignature)) return as(Format::Png, measurePng(bytes));
    if (bytes.starts_with(kJpegStart)) return as(Format::Jpeg, measureJpeg(bytes));
    if (bytes.starts_with(kTiffLittle) || bytes.starts_with(kTiffBig)) return as(Format::Tiff, measureTiff(bytes));
    if (bytes.starts_with(kRiff)) return as(Format::Webp, measureWebp(bytes));
    return std::nullopt;
}

/// The decoder of the format alone, so that no other one that SDL_image knows takes the bytes.
SDL_Surface* load(Format format, SDL_RWops* bytes) {
    switch (format) {
        case Format::Png: return IMG_LoadPNG_RW(bytes);
        case Format::Jpeg: return IMG_LoadJPG_RW(bytes);
        case Format::Tiff: return IMG_LoadTIF_RW(bytes);
        case Format::Webp: return IMG_LoadWEBP_RW(bytes);
    }
    return nullptr;
}

}  // namespace

Image::Image(int width, int height, Color4 fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    const std::optional<Measured> measured = measureAny(bytes);
    if (!measured) return std::nullopt;
    startDecoders();
    // SDL keeps an error text for each thread, and frees it by itself only for the threads that it started.
    thread_local const struct ThreadCleanup {
        ~ThreadCleanup() { SDL_TLSCleanup(); }
    } cleanup;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface file(source ? load(measured->format, source) : nullptr, SDL_FreeSurface);
    if (source) SDL_RWclose(source);
    if (!file || Size(file->w, file->h) != measured->size) return std::nullopt;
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
    const std::optional<Measured> measured = measureAny(bytes);
    return measured ? std::optional<Size>(measured->size) : std::nullopt;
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
