#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/data/files/AssetFile.h"

/// One file of a download, with its bytes once they have arrived. A copy can be worked on by another thread.
class DownloadFileModel : public AssetFile {
public:
    explicit DownloadFileModel(AssetFile file) : AssetFile(std::move(file)) {}

    /// The CDN's answers for a file that it does not have. Such a file counts as downloaded.
    static bool isAbsentStatus(long httpStatus) { return httpStatus == 403 || httpStatus == 404; }

    /// Counts one more attempt; false when the file has had all four.
    bool takeRetry();

    void setFileData(std::string bytes) { data_ = std::move(bytes); }
    /// Hands the bytes over, to be stored elsewhere.
    std::string takeFileData() { return std::exchange(data_, {}); }
    const std::string& getData() const { return data_; }
    int64_t getDataSize() const { return static_cast<int64_t>(data_.size()); }

    /// Whether the device has room for the bytes or, once an archive is stored, for unpacking it.
    bool freeSpaceCheck() const;
    /// The room that a file of `dataSize` bytes needs: the bytes less those of the file that it replaces, or, once an
    /// archive is stored, the unpacked sizes that it declares. That takes a while for one of many entries; any thread
    /// may ask.
    static int64_t neededSpace(const std::string& localPath, int64_t dataSize);
    /// Stores the bytes at the local path. On failure `errno` tells why.
    bool writeData() const;
    /// Whether the stored file can be used: it exists, and a picture decodes, an archive opens and a list reads.
    bool fileCheck() const;
    /// Checks the stored file and unpacks it. False, with the file deleted, when it is unusable.
    bool install() const;

private:
    bool afterDownloadProc() const;

    int retries_ = 0;
    std::string data_;
};
