#pragma once

#include <minizip/zip.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// Writes an archive of (name, content) entries, whatever their names: stored as they are, or deflated as the CDN's
/// archives mostly are.
inline void writeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries,
                     bool deflated = false) {
    zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content] : entries) {
        zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, deflated ? Z_DEFLATED : 0,
                            deflated ? Z_BEST_SPEED : 0);
        zipWriteInFileInZip(archive, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(archive);
    }
    zipClose(archive, nullptr);
}

/// Writes an archive whose entries each hold one byte but claim `claimed` bytes unpacked, as a hostile server may.
inline void writeZipClaiming(const std::string& path, const std::vector<std::pair<std::string, uint32_t>>& entries) {
    zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, claimed] : entries) {
        constexpr int kRaw = 1;
        zipOpenNewFileInZip2(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0, kRaw);
        zipWriteInFileInZip(archive, "x", 1);
        zipCloseFileInZipRaw64(archive, claimed, crc32(0, reinterpret_cast<const Bytef*>("x"), 1));
    }
    zipClose(archive, nullptr);
}

/// Writes a deflated archive of one entry of `size` zeros, a few kilobytes a gigabyte, without holding them.
inline void writeZipOfZeros(const std::string& path, const std::string& name, int64_t size) {
    const std::string block(size_t{1} << 20, '\0');
    zipFile archive = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    constexpr int kZip64 = 1;
    zipOpenNewFileInZip64(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_BEST_SPEED,
                          size >= 0xffffffff ? kZip64 : 0);
    for (int64_t left = size; left > 0; left -= static_cast<int64_t>(block.size())) {
        zipWriteInFileInZip(archive, block.data(), static_cast<unsigned>(std::min<int64_t>(left, block.size())));
    }
    zipCloseFileInZip(archive);
    zipClose(archive, nullptr);
}
