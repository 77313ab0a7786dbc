#pragma once

#include <minizip/zip.h>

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
