/*
 * Unpacks an archive entry by entry within a work budget, so that a caller can spread the job over
 * many calls. Each step either begins the current entry or copies more of it, and `file_` tells
 * which, being set only while an entry's output is open. A failed step marks the whole job as
 * failed and drops the open output, but files committed before it stay.
 */
#include "game/data/files/ZipUnpacker.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <limits>

#include "game/data/files/OVFileUtils.h"

namespace {

constexpr size_t kMaxEntryName = 512;
constexpr unsigned kBlock = 64 * 1024;

}  // namespace

ZipUnpacker::ZipUnpacker(const std::string& zipPath, std::string folder)
    : archive_(nullptr, unzClose), folder_(std::move(folder)) {
    // Creates one level only, so the parent of `folder` must already exist.
    if (!OVFileUtils::createDirectory(folder_)) {
        fail();
        return;
    }
    archive_.reset(unzOpen64(zipPath.c_str()));
    unz_global_info64 global;
    if (!archive_ || unzGetGlobalInfo64(archive_.get(), &global) != UNZ_OK) {
        fail();
        return;
    }
    entries_ = global.number_entry;
}

ZipUnpacker::~ZipUnpacker() = default;

bool ZipUnpacker::unpackSome(int64_t work) {
    while (!isFinished() && work > 0) {
        // The steps lower `work` and may overdraw it: with 1 left, a block of up to 64 KB is still
        // copied whole, so even a tiny budget makes progress.
        if (!(file_ ? copySome(work) : beginEntry(work))) fail();
    }
    // Closes the archive as soon as the job is done, not only when this object goes.
    if (isFinished()) archive_.reset();
    return !isFinished();
}

bool ZipUnpacker::unpackAll() {
    while (unpackSome(std::numeric_limits<int64_t>::max())) {
    }
    return !failed_ && engine::FileWriter::sync(unpacked_);
}

double ZipUnpacker::progress() const {
    if (isFinished()) return 1;
    // An empty entry would divide by zero, and an entry may hold more than it declares, hence the
    // cap. Half of the second of four entries gives (1 + 0.5) / 4 = 0.375.
    const double share = entrySize_ ? std::min(1.0, static_cast<double>(copied_) / static_cast<double>(entrySize_)) : 0;
    return (static_cast<double>(entry_) + share) / static_cast<double>(entries_);
}

bool ZipUnpacker::beginEntry(int64_t& work) {
    work -= kEntryWork;
    char name[kMaxEntryName];
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(archive_.get(), &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename > sizeof name) {
        return false;
    }
    // A name of exactly 512 bytes fills the buffer without a closing zero, so the length is
    // passed. This also keeps zero bytes inside the name visible to the next check.
    const std::string entry(name, info.size_filename);
    if (!OVFileUtils::isContainedPath(entry)) return false;
    // Makes one level, so an archive must list "a/" before "a/b/".
    if (entry.ends_with('/')) return OVFileUtils::createDirectory(folder_ + entry) && endEntry();
    if (unzOpenCurrentFile(archive_.get()) != UNZ_OK) return false;
    unpacked_.push_back(folder_ + entry);
    file_.emplace(unpacked_.back());
    entrySize_ = info.uncompressed_size;
    copied_ = 0;
    return true;
}

bool ZipUnpacker::copySome(int64_t& work) {
    char block[kBlock];
    while (work > 0) {
        const int count = unzReadCurrentFile(archive_.get(), block, kBlock);
        if (count < 0) return false;
        if (count == 0) {
            // The checksum is known only at the end; a damaged entry never takes its file's place.
            const bool intact = unzCloseCurrentFile(archive_.get()) == UNZ_OK;
            const bool stored = intact && file_->commit(false);
            file_.reset();
            return stored && endEntry();
        }
        if (!file_->append({block, static_cast<size_t>(count)})) return false;
        copied_ += static_cast<uint64_t>(count);
        work -= count;
    }
    return true;
}

bool ZipUnpacker::endEntry() {
    entrySize_ = 0;
    copied_ = 0;
    // After the last entry there is no next one to go to, and asking for it would count as a
    // failure, so the counter is compared first.
    return ++entry_ == entries_ || unzGoToNextFile(archive_.get()) == UNZ_OK;
}

bool ZipUnpacker::fail() {
    failed_ = true;
    file_.reset();
    return false;
}
