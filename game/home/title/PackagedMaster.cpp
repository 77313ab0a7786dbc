#include "game/home/title/PackagedMaster.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/Engine.h"
#include "game/app/ErrorReportWrapper.h"
#include "game/app/platform/DeviceInfoUtility.h"
#include "game/data/database/DaoMst.h"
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

/// Bytes that could not be read count as a failed copy.
bool write(const Copy& copy, const std::optional<std::string>& bytes) {
    const std::string path = copy.path();
    std::ofstream file(path, std::ios::binary);
    if (!file) {
        report(kCopyPlace, copy.openFailure, path, static_cast<int>(file.rdstate()));
        return false;
    }
    if (bytes) file << *bytes;
    file.close();
    if (bytes && file) return true;
    report(kCopyPlace, copy.writeFailure, path, static_cast<int>(file.rdstate()));
    std::remove(path.c_str());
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

}  // namespace PackagedMaster
