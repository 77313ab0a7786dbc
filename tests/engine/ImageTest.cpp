#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/render/Image.h"
#include "tests/support/Pictures.h"

namespace engine {
namespace {

using namespace support;

/// Past the largest side that a texture may have.
constexpr uint32_t kTooLarge = 9000;

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string pngOf(const Image& image) {
    const std::string path = testing::TempDir() + "picture.png";
    EXPECT_TRUE(image.savePng(path));
    std::string bytes = readFile(path);
    std::remove(path.c_str());
    return bytes;
}

/// A JPEG of 40 by 30 pixels, as the usual encoder writes one.
std::string jpeg() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
    const std::string path = testing::TempDir() + "picture.jpg";
    EXPECT_EQ(IMG_SaveJPG(surface, path.c_str(), 90), 0);
    SDL_FreeSurface(surface);
    std::string bytes = readFile(path);
    std::remove(path.c_str());
    return bytes;
}

/// Where the frame header of `jpeg()` begins.
size_t frameHeader(const std::string& jpeg) {
    return jpeg.find("\xff\xc0");
}

/// The same JPEG whose frame header claims another size.
std::string resized(std::string jpeg, uint16_t width, uint16_t height) {
    const size_t at = frameHeader(jpeg);
    jpeg.replace(at + 5, 4, bigEndianBytes(height, 2) + bigEndianBytes(width, 2));
    return jpeg;
}

/// A fill byte, then a comment segment of the largest length with a frame header of 16 by 16 pixels 65,276 bytes into
/// it: where a walk lands that takes the fill byte for a marker with a length.
std::string decoyComment() {
    std::string comment(0xfffd, 'c');
    comment.replace(65276, 19, "\xff\xc0\x00\x11\x08\x00\x10\x00\x10\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 19);
    return "\xff\xff\xfe\xff\xff" + comment;
}

/// Two by two pixels of (200, 40, 40), by the WebP library's lossless encoder.
std::string webp() {
    return {
        "\x52\x49\x46\x46\x1e\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x4c\x11\x00\x00\x00\x2f\x01\x40\x00\x00\x07\x50"
        "\x94\x22\x17\xa5\xff\x81\x88\xe8\x7f\x00\x00",
        38};
}

/// A grey TIFF of one tile of the given sides, compressed, as the decoder reads whole tiles only so.
std::string tiledTiff(uint16_t width, uint16_t height, uint16_t tileWidth, uint16_t tileHeight) {
    constexpr uint16_t kShort = 3, kLong = 4;
    constexpr uint32_t kDirectory = 8, kEntries = 9, kTile = kDirectory + 2 + 12 * kEntries + 4;
    const std::string grey(size_t{tileWidth} * tileHeight, '\x80');
    std::string tile(compressBound(grey.size()), '\0');
    uLongf packed = tile.size();
    EXPECT_EQ(compress(reinterpret_cast<Bytef*>(tile.data()), &packed, reinterpret_cast<const Bytef*>(grey.data()),
                       grey.size()),
              Z_OK);
    tile.resize(packed);
    const std::array<std::array<uint32_t, 4>, kEntries> entries{{
        {256, kShort, 1, width},
        {257, kShort, 1, height},
        {258, kShort, 1, 8},  // bits to the sample
        {259, kShort, 1, 8},  // deflated
        {262, kShort, 1, 1},  // grey, black at 0
        {322, kShort, 1, tileWidth},
        {323, kShort, 1, tileHeight},
        {324, kLong, 1, kTile},  // where the one tile begins
        {325, kLong, 1, static_cast<uint32_t>(tile.size())},
    }};
    std::string file = "II*" + littleEndianBytes(0, 1) + littleEndianBytes(kDirectory) + littleEndianBytes(kEntries, 2);
    for (const auto& [tag, type, count, value] : entries) {
        file += littleEndianBytes(tag, 2) + littleEndianBytes(type, 2) + littleEndianBytes(count) +
                littleEndianBytes(value);
    }
    return file + littleEndianBytes(0) + tile;
}

struct Case {
    const char* name;
    std::string bytes;
    std::optional<Size> size;
};

TEST(Images, AreMeasuredByTheirHeaderAsTheirDecoderReadsItAndDecodedOnlyWithinTheLimit) {
    const std::string png = pngOf(Image(3, 2, {1, 2, 3, 255}));
    const std::string real = jpeg();
    const size_t frame = frameHeader(real);
    const auto insertedBeforeFrame = [&](const std::string& bytes, const std::string& jpeg) {
        return std::string(jpeg).insert(frameHeader(jpeg), bytes);
    };
    std::string webpTooWide = webp();
    // The width takes the low 14 bits, the height the next 14.
    webpTooWide.replace(21, 2, littleEndianBytes((kTooLarge - 1) | 1 << 14, 2));
    std::string tiffOfFiveSamples = tiffOf(2, 2, {1, 2, 3});
    tiffOfFiveSamples[kTiffEntries + 6 * 12 + 8] = 5;
    std::string tiffOfTwoWidths = tiffOf(2, 2, {1, 2, 3});
    tiffOfTwoWidths.replace(kTiffEntries + 7 * 12, 2, littleEndianBytes(256, 2));
    const std::string webpCanvas = "RIFF" + littleEndianBytes(22) + "WEBPVP8X" + littleEndianBytes(10) +
                                   std::string(4, '\0') + littleEndianBytes(kTooLarge - 1, 3) + littleEndianBytes(1, 3);

    const Case cases[] = {
        {"PNG", png, Size(3, 2)},
        {"PNG claiming more than the limit", pngDeclaring(kTooLarge, 2), std::nullopt},
        {"PNG of two largest sides, more pixels than the limit", pngDeclaring(8192, 8192), std::nullopt},
        {"PNG whose first chunk is not its header", std::string(png).insert(8, pngChunk("tEXt", "a\0b")), std::nullopt},
        {"JPEG", real, Size(40, 30)},
        {"JPEG with fill bytes before its frame header", insertedBeforeFrame("\xff\xff", real), Size(40, 30)},
        {"JPEG with a restart marker, which has no length", insertedBeforeFrame("\xff\xd0", real), Size(40, 30)},
        {"JPEG with stray bytes between segments", insertedBeforeFrame("stray", real), Size(40, 30)},
        {"JPEG claiming more than the limit", resized(real, kTooLarge, 30), std::nullopt},
        {"JPEG with a small decoy frame in a comment",
         std::string(resized(real, kTooLarge, 30)).insert(2, decoyComment()), std::nullopt},
        {"JPEG with two frame headers", std::string(real).insert(frame, real.substr(frame, 19)), std::nullopt},
        {"JPEG that ends at its frame header", real.substr(0, frame + 19), std::nullopt},
        {"TIFF", tiffOf(2, 2, {1, 2, 3}), Size(2, 2)},
        {"TIFF claiming more than the limit", tiffOf(kTooLarge, 1, {1, 2, 3}), std::nullopt},
        {"TIFF of five samples to a pixel", tiffOfFiveSamples, std::nullopt},
        {"TIFF that gives its width twice", tiffOfTwoWidths, std::nullopt},
        {"TIFF in a tile of 16, the smallest, larger than its picture", tiledTiff(2, 3, 16, 16), Size(2, 3)},
        {"TIFF in a tile that its sides round up to", tiledTiff(17, 20, 32, 32), Size(17, 20)},
        // The decoder would hold and fill the whole tile, 64 MB for a picture of 256 pixels.
        {"TIFF of a tile far larger than its picture", tiledTiff(16, 16, 8192, 8192), std::nullopt},
        {"TIFF whose tile is one step too wide", tiledTiff(17, 20, 48, 32), std::nullopt},
        {"WebP", webp(), Size(2, 2)},
        {"WebP claiming more than the limit", webpTooWide, std::nullopt},
        {"WebP whose canvas is beyond the limit", webpCanvas, std::nullopt},
        {"bitmap", bitmapDeclaring(2, 2), std::nullopt},
        {"GIF",
         std::string("\x47\x49\x46\x38\x39\x61\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff\x2c\x00\x00\x00\x00"
                     "\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b",
                     35),
         std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Image::measure(c.bytes), c.size) << c.name;
        const std::optional<Image> image = Image::decode(c.bytes);
        EXPECT_EQ(image ? std::optional(Size(image->getWidth(), image->getHeight())) : std::nullopt, c.size) << c.name;
    }
}

}  // namespace
}  // namespace engine
