#pragma once

#include <zlib.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

// Encoded pictures built byte by byte, for the cases that no encoder writes: headers that claim more than the file
// holds, and files that are well framed but do not decode.
namespace support {

/// `bytes` of `value`, the most significant first.
inline std::string bigEndianBytes(uint32_t value, int bytes = 4) {
    std::string text;
    for (int at = bytes - 1; at >= 0; --at) text += static_cast<char>(value >> (8 * at) & 0xFF);
    return text;
}

inline std::string littleEndianBytes(uint32_t value, int bytes = 4) {
    std::string text;
    for (int at = 0; at < bytes; ++at) text += static_cast<char>(value >> (8 * at) & 0xFF);
    return text;
}

/// One chunk of a PNG file, with its length and a checksum that holds.
inline std::string pngChunk(std::string_view type, std::string_view data) {
    const std::string body = std::string(type) + std::string(data);
    return bigEndianBytes(static_cast<uint32_t>(data.size())) + body +
           bigEndianBytes(static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

inline std::string compressed(std::string_view bytes) {
    std::string packed(compressBound(bytes.size()), '\0');
    uLongf size = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    packed.resize(size);
    return packed;
}

enum class PngColour : uint8_t { Indexed = 3, Rgba = 6 };

/// A PNG of that header, eight bits to a sample, with `pixels` as its image data.
inline std::string pngOf(uint32_t width, uint32_t height, PngColour colour, std::string_view pixels) {
    const std::string header =
        bigEndianBytes(width) + bigEndianBytes(height) + '\x08' + static_cast<char>(colour) + std::string(3, '\0');
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("IDAT", pixels) + pngChunk("IEND", "");
}

/// A PNG that claims a size, with a few rows of pixels: a decoder that believes it makes room for all of them.
inline std::string pngDeclaring(uint32_t width, uint32_t height) {
    return pngOf(width, height, PngColour::Rgba, compressed(std::string(64, '\0')));
}

/// A Windows bitmap of 32 bits to a pixel that claims a size and holds four pixels.
inline std::string bitmapDeclaring(int32_t width, int32_t height) {
    constexpr uint32_t kHeaders = 54, kPixels = 16;
    return "BM" + littleEndianBytes(kHeaders + kPixels) + littleEndianBytes(0) + littleEndianBytes(kHeaders) +
           littleEndianBytes(40) + littleEndianBytes(width) + littleEndianBytes(height) + littleEndianBytes(1, 2) +
           littleEndianBytes(32, 2) + std::string(24, '\0') + std::string(kPixels, '\x7f');
}

/// An uncompressed RGB TIFF of one colour, little-endian, with its pixels behind its directory.
inline std::string tiffOf(uint16_t width, uint16_t height, engine::Color3 color) {
    std::string file = "II*";
    const auto put = [&file](uint32_t value, int bytes) { file += littleEndianBytes(value, bytes); };
    constexpr uint16_t kShort = 3, kLong = 4;
    constexpr uint32_t kDirectory = 8, kEntries = 9;
    constexpr uint32_t kBitsPerSample = kDirectory + 2 + 12 * kEntries + 4, kPixels = kBitsPerSample + 6;
    const uint32_t pixelBytes = 3u * width * height;
    put(0, 1);
    put(kDirectory, 4);
    put(kEntries, 2);
    const std::array<std::array<uint32_t, 4>, kEntries> entries{{
        {256, kShort, 1, width},           // width
        {257, kShort, 1, height},          // height
        {258, kShort, 3, kBitsPerSample},  // 8 bits to each of the three samples, stored below
        {259, kShort, 1, 1},               // no compression
        {262, kShort, 1, 2},               // RGB
        {273, kLong, 1, kPixels},          // where the one strip begins
        {277, kShort, 1, 3},               // samples to a pixel
        {278, kShort, 1, height},          // rows to the strip
        {279, kLong, 1, pixelBytes},       // bytes of the strip
    }};
    for (const auto& [tag, type, count, value] : entries) {
        put(tag, 2);
        put(type, 2);
        put(count, 4);
        put(value, 4);
    }
    put(0, 4);
    for (int sample = 0; sample < 3; ++sample) put(8, 2);
    for (uint32_t pixel = 0; pixel < pixelBytes / 3; ++pixel) file += {char(color.r), char(color.g), char(color.b)};
    return file;
}

/// Where the entries of `tiffOf` begin; each is twelve bytes: tag, type, count and value.
constexpr size_t kTiffEntries = 10;

}  // namespace support
