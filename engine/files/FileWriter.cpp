/*
 * Writes to a temporary file and renames it over the target at commit. file_ holds the state: a
 * descriptor while writing is possible, and -1 after a failure or a commit, which makes later
 * appends and commits return false and leaves the destructor nothing to do.
 */
#include "engine/files/FileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace engine {

FileWriter::FileWriter(std::string path) : path_(std::move(path)), temporary_(path_ + ".XXXXXX") {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    // mkstemp replaces the X's in temporary_ with the name it chose, which commit and abandon need
    // later.
    file_ = mkstemp(temporary_.data());
}

FileWriter::~FileWriter() {
    abandon();
}

bool FileWriter::append(std::string_view bytes) {
    while (file_ >= 0 && !bytes.empty()) {
        const ssize_t written = ::write(file_, bytes.data(), bytes.size());
        if (written <= 0) {
            abandon();
            return false;
        }
        bytes.remove_prefix(written);
    }
    return file_ >= 0;
}

bool FileWriter::commit(bool synced) {
    if (file_ < 0) return false;
    const bool complete = !synced || fsync(file_) == 0;
    const bool closed = close(std::exchange(file_, -1)) == 0;
    if (complete && closed && std::rename(temporary_.c_str(), path_.c_str()) == 0) return true;
    // unlink may overwrite errno, which has to keep the cause of the failure for the caller.
    const int error = errno;
    unlink(temporary_.c_str());
    errno = error;
    return false;
}

bool FileWriter::sync(const std::vector<std::string>& paths) {
    bool synced = true;
    for (const std::string& path : paths) {
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        // synced stands last, so one failure does not keep the later files from being synced.
        synced = file >= 0 && fsync(file) == 0 && synced;
        if (file >= 0) close(file);
    }
    return synced;
}

void FileWriter::abandon() {
    if (file_ < 0) return;
    const int error = errno;
    close(std::exchange(file_, -1));
    unlink(temporary_.c_str());
    errno = error;
}

}  // namespace engine
