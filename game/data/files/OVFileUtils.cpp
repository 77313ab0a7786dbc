/*
 * Wraps file system and minizip calls so that a failure comes back as false, zero, an empty value
 * or nothing. Each zip query opens the archive for itself through a handle that closes it on every
 * way out, while full unpacking is left to `ZipUnpacker`. The methods that join, split or judge
 * names work on the text alone and never look at the disk.
 */
#include "game/data/files/OVFileUtils.h"

#include <minizip/unzip.h>
#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "game/data/files/ZipUnpacker.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kUnpackBlock = size_t{16} * 1024;

using Archive = std::unique_ptr<void, decltype(&unzClose)>;

Archive openArchive(const std::string& path) {
    // `unique_ptr` skips its deleter for null, so an archive that did not open needs no special
    // care.
    return Archive(unzOpen64(path.c_str()), unzClose);
}

std::optional<std::string> readCurrentEntry(unzFile archive) {
    if (unzOpenCurrentFile(archive) != UNZ_OK) return std::nullopt;
    std::string bytes;
    char block[kUnpackBlock];
    int count;
    while ((count = unzReadCurrentFile(archive, block, sizeof block)) > 0) bytes.append(block, count);
    // minizip reports a wrong checksum only on closing an entry that was read to its end, so the
    // bytes count as good only after this. The entry is also closed after a failed read.
    const bool checksumMatches = unzCloseCurrentFile(archive) == UNZ_OK;
    if (count < 0 || !checksumMatches) return std::nullopt;
    return bytes;
}

}  // namespace

bool OVFileUtils::createDirectory(const std::string& path, unsigned mode) {
    std::error_code error;
    // `mkdir` also fails when the folder exists, so the second test decides. It also covers
    // another thread creating the folder first.
    return mkdir(path.c_str(), mode) == 0 || fs::is_directory(path, error);
}

bool OVFileUtils::createDirectories(const std::string& path) {
    fs::path folder;
    // "/a/b" is made as "/", "/a" and "/a/b"; levels that exist count as success.
    for (const fs::path& level : fs::path(path)) {
        folder /= level;
        if (!createDirectory(folder)) return false;
    }
    return true;
}

int64_t OVFileUtils::getFileSize(const std::string& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    // Limits the size before the cast, which could otherwise turn a huge value negative.
    return error ? 0 : static_cast<int64_t>(std::min<uintmax_t>(size, INT64_MAX));
}

std::vector<std::string> OVFileUtils::getFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With `error` passed, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename());
    }
    return names;
}

std::string OVFileUtils::readAllText(const std::string& path) {
    return engine::fileUtils().read(path).value_or("");
}

bool OVFileUtils::unzipFileToDir(const std::string& zipPath, const std::string& folder) {
    const bool unpacked = ZipUnpacker(zipPath, folder).unpackAll();
    // The temporary unpacker is destroyed at the end of the line above, so the archive is closed
    // by the time it is deleted.
    std::remove(zipPath.c_str());
    return unpacked;
}

std::optional<std::string> OVFileUtils::readZipEntry(const std::string& zipPath, const std::string& name) {
    constexpr int kCaseSensitive = 1;
    const Archive archive = openArchive(zipPath);
    if (!archive || unzLocateFile(archive.get(), name.c_str(), kCaseSensitive) != UNZ_OK) return std::nullopt;
    return readCurrentEntry(archive.get());
}

int64_t OVFileUtils::getZipUnCompressSize(const std::string& zipPath) {
    const Archive archive = openArchive(zipPath);
    unz_global_info64 global;
    if (!archive || unzGetGlobalInfo64(archive.get(), &global) != UNZ_OK) return 0;
    // An archive may declare sizes whose sum no 64 bits hold; such a sum stands at the largest.
    uint64_t total = 0;
    for (ZPOS64_T index = 0; index < global.number_entry; ++index) {
        unz_file_info64 info;
        // Opening an archive already selects its first entry, so stepping starts at index 1. An
        // entry that cannot be read ends the count, and the sum so far is answered.
        if (index > 0 && unzGoToNextFile(archive.get()) != UNZ_OK) break;
        if (unzGetCurrentFileInfo64(archive.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) break;
        // Comparing with the room that is left avoids an addition that could wrap; `total` never
        // exceeds INT64_MAX, so the subtraction cannot wrap either.
        total = info.uncompressed_size > INT64_MAX - total ? INT64_MAX : total + info.uncompressed_size;
    }
    return static_cast<int64_t>(total);
}

std::string OVFileUtils::pathCombine(const std::string& a, const std::string& b) {
    return a.ends_with('/') ? a + b : a + '/' + b;
}

std::string OVFileUtils::pathCombine(const std::vector<std::string>& parts) {
    if (parts.empty()) return "";
    std::string path = parts.front();
    for (size_t i = 1; i < parts.size(); ++i) path = pathCombine(path, parts[i]);
    return path;
}

std::string OVFileUtils::getFileName(const std::string& path) {
    // "x/y/" is trimmed to "x/y" and gives "y". For a path of slashes alone, npos + 1 is 0 and the
    // result is empty.
    const std::string trimmed = path.substr(0, path.find_last_not_of('/') + 1);
    return trimmed.substr(trimmed.rfind('/') + 1);
}

std::string OVFileUtils::getExtension(const std::string& path) {
    const std::string name = getFileName(path);
    return name.substr(name.rfind('.') + 1);
}

bool OVFileUtils::isContainedPath(const std::string& name) {
    // C file functions stop at a zero byte, so a name with one would be used in a shorter form
    // than the one checked.
    if (name.empty() || name.starts_with('/') || name.find('\0') != std::string::npos) return false;
    const fs::path path(name);
    // Refuses ".." as a whole component, even in "a/../b", which would stay inside; "a..b" passes.
    // A name such as "./" stands for the folder itself and is refused too.
    return path.lexically_normal() != "." && std::find(path.begin(), path.end(), "..") == path.end();
}

bool OVFileUtils::isZipFile(const std::string& path) {
    // Case counts: "a.ZIP" is not taken for an archive.
    return getExtension(path) == "zip";
}

bool OVFileUtils::isImageFile(const std::string& path) {
    const std::string extension = getExtension(path);
    return extension == "png" || extension == "jpg" || extension == "jpeg";
}

bool OVFileUtils::checkZipFile(const std::string& path) {
    return isZipFile(path) && openArchive(path);
}

bool OVFileUtils::checkImageFile(const std::string& path) {
    // Only a whole decode tells that it shows; a picture beyond the limit is refused by its header, before any of it.
    return isImageFile(path) && engine::Image::decode(readAllText(path));
}
