#include "game/home/title/PackagedMaster.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/Engine.h"
#include "game/app/ErrorReportWrapper.h"
#include "game/app/Settings.h"
#include "game/app/platform/DeviceInfoUtility.h"
#include "game/data/database/DaoMst.h"
#include "game/data/database/DownloadDao.h"
#include "game/data/database/RawKey.h"
#include "game/data/files/OVFileUtils.h"

using namespace engine;

namespace PackagedMaster {
namespace {

constexpr char kPackagedArchive[] = "stateless/LocalDB/LocalDB.zip";
constexpr char kCopyPlace[] = "TitleScene2::getInitialMasterDB::Android";

/// One of the two files that an installation writes, with its reports.
struct Copy {
    const char* name;
    const char* openFailure;
    const char* writeFailure;

    std::string path() const { return ZQSQLiteManager::getSqliteDirPath() + name; }
};

constexpr Copy kArchive{"LocalDB.zip", "Original LocalDB file %s open fail![%d]. errno[%d]. errMsg[%s]",
                        "Original LocalDB file %s copy fail?[%d]. errno[%d]. errMsg[%s]"};
constexpr Copy kDatabase{AbstractDao::kLocalDatabase, "Tmp LocalDB file %s Open fail?[%d]. errno[%d]. errMsg[%s]",
                         "Tmp LocalDB file %s copy fail?[%d]. errno[%d]. errMsg[%s]"};

/// The format ends with errno and its text.
template <class... Arguments>
void report(const char* place, const char* format, const Arguments&... arguments) {
    const int error = errno;
    ErrorReportWrapper::create()->sendErrorToServer(place, OpenUDIDSupport::OpenUDIDWrapper::getUDID(), format,
                                                    arguments..., error, std::strerror(error));
}

void deleteDatabase() {
    const std::string path = kDatabase.path();
    if (!fileUtils().exists(path)) return;
    if (const int result = std::remove(path.c_str())) {
        report("TitleScene2::getInitialMasterDB",
               "LocalDB failed by remove. ret is [%d]. errno is [%d]. errMsg is [%s]", result);
    }
}

/// Whether what has been written to the file is on the disk.
bool isOnDisk(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool settled = file >= 0 && fsync(file) == 0;
    if (file >= 0) close(file);
    return settled;
}

/// Bytes that could not be read count as a failed copy. The copy is made beside the file and takes its place only
/// when it is whole and on the disk, so that a full disk or a lost power never leaves half a database.
bool write(const Copy& copy, const std::optional<std::string>& bytes) {
    const std::string path = copy.path();
    const std::string partial = path + ".part";
    std::ofstream file(partial, std::ios::binary);
    if (!file) {
        report(kCopyPlace, copy.openFailure, path, static_cast<int>(file.rdstate()));
        return false;
    }
    if (bytes) file << *bytes;
    file.close();
    if (bytes && file && isOnDisk(partial) && std::rename(partial.c_str(), path.c_str()) == 0) return true;
    report(kCopyPlace, copy.writeFailure, path, static_cast<int>(file.rdstate()));
    std::remove(partial.c_str());
    return false;
}

}  // namespace

void installIfNeeded() {
    if (!fileUtils().exists(kDatabase.path()) || DaoMst::isMustVersionUp()) getInitialMasterDB();
}

bool getInitialMasterDB() {
    userDefaults().remove(DaoMst::kInstalledVersionKey);
    deleteDatabase();
    const bool installed = write(kArchive, fileUtils().read(kPackagedArchive)) &&
                           write(kDatabase, OVFileUtils::readZipEntry(kArchive.path(), kDatabase.name));
    if (installed) userDefaults().set(DaoMst::kInstalledVersionKey, std::to_string(DaoMst::getMstVersion()));
    userDefaults().flush();
    return installed;
}

void prepareKeys() {
    const std::string folder = ZQSQLiteManager::getSqliteDirPath();
    const std::string packagedArchive = fileUtils().fullPath(kPackagedArchive);
    prepareRawKeys(
        {kDatabase.path(), folder + DownloadDao::kResumeDatabase},
        [packagedArchive] { return OVFileUtils::readZipEntry(packagedArchive, kDatabase.name); },
        settings::databasePassPhrase);
}

}  // namespace PackagedMaster
