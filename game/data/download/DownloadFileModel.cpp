/*
 * Takes one file from received bytes to usable content: a check for room, the write, a check that
 * depends on the file's kind, and the unpacking of archives. The bytes have to be written before
 * `install`, which works on the stored file alone.
 */
#include "game/data/download/DownloadFileModel.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/core/PropertyList.h"
#include "game/app/platform/DeviceInfoUtility.h"
#include "game/data/files/OVFileUtils.h"

namespace {

constexpr int kMaxRetries = 3;

}  // namespace

bool DownloadFileModel::takeRetry() {
    if (retries_ == kMaxRetries) return false;
    ++retries_;
    return true;
}

bool DownloadFileModel::freeSpaceCheck() const {
    return neededSpace(localPath, getDataSize()) < DeviceInfoUtility::getDeviceFreeSpace();
}

// A 10 MB picture that replaces one of 4 MB needs 6 MB. With an archive at the path, its declared
// unpacked size is the answer, whatever `dataSize` says; only when that is not positive does twice
// the difference take its place.
int64_t DownloadFileModel::neededSpace(const std::string& localPath, int64_t dataSize) {
    const int64_t need = dataSize - OVFileUtils::getFileSize(localPath);
    if (!OVFileUtils::isZipFile(localPath) || !engine::fileUtils().exists(localPath)) return need;
    const int64_t unpacked = OVFileUtils::getZipUnCompressSize(localPath);
    return unpacked > 0 ? unpacked : 2 * need;
}

bool DownloadFileModel::writeData() const {
    return makeFolder() && engine::fileUtils().write(localPath, data_);
}

// The check comes first, so that nothing is unpacked from an archive that does not open.
bool DownloadFileModel::install() const {
    if (fileCheck() && afterDownloadProc()) return true;
    std::remove(localPath.c_str());
    return false;
}

bool DownloadFileModel::fileCheck() const {
    if (OVFileUtils::isImageFile(localPath)) return OVFileUtils::checkImageFile(localPath);
    if (OVFileUtils::isZipFile(localPath)) return OVFileUtils::checkZipFile(localPath);
    // A list that does not read, such as an error page in its place, would stand in for the real one.
    if (OVFileUtils::getExtension(localPath) == "plist") {
        return !engine::parsePropertyList(OVFileUtils::readAllText(localPath)).isNull();
    }
    return engine::fileUtils().exists(localPath);
}

bool DownloadFileModel::afterDownloadProc() const {
    const auto folder = unpackFolder();
    return !folder || OVFileUtils::unzipFileToDir(localPath, *folder);
}
