#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/FileWriter.h"

/// Unpacks an archive into a folder a slice at a time, so that the rendering thread can spread a large one over frames.
/// Each entry goes to its file in blocks and takes its place whole, once its checksum holds; the unpacked bytes never
/// sit in memory. A name that would leave the folder, a damaged entry or one that cannot be written ends the unpacking
/// as failed. The archive stays where it is.
///
/// An entry is not put on the disk as soon as it is written, which would hold up a slice for long: `unpackAll` syncs
/// them all at the end, and a caller of `unpackSome` does so with `FileWriter::sync(unpackedFiles())`, on any thread,
/// before it counts on them.
class ZipUnpacker {
public:
    /// `folder` ends in "/".
    ZipUnpacker(const std::string& zipPath, std::string folder);
    ~ZipUnpacker();

    /// Goes on for about `work` bytes, an entry counting as `kEntryWork` more than its size. True while entries remain.
    bool unpackSome(int64_t work);
    /// Unpacks all that remains and puts it on the disk. False when the unpacking has failed.
    bool unpackAll();

    bool hasFailed() const { return failed_; }
    /// The files written so far.
    const std::vector<std::string>& unpackedFiles() const { return unpacked_; }
    /// From 0 to 1: the entries done, and the share of the current one by the size that the archive declares.
    double progress() const;

    /// What each entry costs beside its bytes: making, naming and closing a file.
    static constexpr int64_t kEntryWork = 16 * 1024;

private:
    bool beginEntry(int64_t& work);
    bool copySome(int64_t& work);
    bool endEntry();
    bool fail();
    bool isFinished() const { return failed_ || entry_ == entries_; }

    std::unique_ptr<void, int (*)(void*)> archive_;
    std::string folder_;
    uint64_t entries_ = 0;
    /// The entry that the archive stands on.
    uint64_t entry_ = 0;
    /// The file of the entry being copied, its declared size and the bytes copied so far.
    std::optional<engine::FileWriter> file_;
    uint64_t entrySize_ = 0;
    uint64_t copied_ = 0;
    std::vector<std::string> unpacked_;
    bool failed_ = false;
};
