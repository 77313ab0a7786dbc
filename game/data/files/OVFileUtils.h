#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Small file operations of the downloads, the image store and the error reports. Safe on any thread.
class OVFileUtils {
public:
    /// rwxr--r--, the permissions of every folder that the game makes.
    static constexpr unsigned kFolderMode = 0744;

    /// Creates one folder level. True when the folder is there afterwards.
    static bool createDirectory(const std::string& path, unsigned mode = kFolderMode);
    /// Creates a folder with all its missing parents.
    static bool createDirectories(const std::string& path);

    /// In bytes; 0 for a file that cannot be opened.
    static int64_t getFileSize(const std::string& path);
    /// The names of the regular files directly in the folder.
    static std::vector<std::string> getFiles(const std::string& folder);

    /// The bytes of a file found through the search paths; empty when it is missing.
    static std::string readAllText(const std::string& path);

    /// Unpacks into `folder` (ending in "/") and deletes the archive in every case. False when an entry is damaged,
    /// cannot be written or would land outside the folder. `ZipUnpacker` does the same in slices.
    static bool unzipFileToDir(const std::string& zipPath, const std::string& folder);
    /// The bytes of one entry; nothing when it is missing or damaged.
    static std::optional<std::string> readZipEntry(const std::string& zipPath, const std::string& name);
    /// The unpacked size of all entries, as the archive declares them; 0 for an archive that cannot be opened.
    static int64_t getZipUnCompressSize(const std::string& zipPath);

    static std::string pathCombine(const std::string& a, const std::string& b);
    static std::string pathCombine(const std::vector<std::string>& parts);
    /// The last non-empty component.
    static std::string getFileName(const std::string& path);
    /// What follows the last "." of the file name, or the whole name when it has none.
    static std::string getExtension(const std::string& path);
    /// Whether a name from outside stays inside the folder that it is appended to.
    static bool isContainedPath(const std::string& name);

    static bool isZipFile(const std::string& path);
    static bool isImageFile(const std::string& path);
    /// Whether the file is a zip by name and opens as one.
    static bool checkZipFile(const std::string& path);
    /// Whether the file is an image by name and decodes, which takes as long as decoding it: off the rendering thread.
    static bool checkImageFile(const std::string& path);
};
