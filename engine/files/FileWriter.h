#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Writes a file in pieces, so that it replaces an older one whole or not at all: the pieces go to a temporary file
/// beside it, which takes its place at `commit`. Dropped before that, it leaves the older file as it was. After a
/// failure, `errno` tells why.
class FileWriter {
public:
    /// Makes the folders of the absolute `path` first.
    explicit FileWriter(std::string path);
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    ~FileWriter();

    /// False once a piece could not be written, and for every piece after that.
    bool append(std::string_view bytes);
    /// Puts the file in its place. With `synced`, its bytes are on the disk first, so that a lost power leaves the old
    /// file or the new one; without, the caller syncs it later (`sync`), so that many can be written at once.
    bool commit(bool synced = true);

    /// Puts files that were committed without syncing on the disk. False when one could not be.
    static bool sync(const std::vector<std::string>& paths);

private:
    void abandon();

    std::string path_;
    std::string temporary_;
    int file_ = -1;
};

}  // namespace engine
