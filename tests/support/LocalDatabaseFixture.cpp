/*
 * Gives each test a fresh temporary folder with the packaged database unpacked in it, and removes
 * the folder afterwards. The SQL helpers open and unlock a connection that lives for one call.
 * Their checks are non-fatal, so a failed step is reported and the helper carries on.
 */
#include "tests/support/LocalDatabaseFixture.h"

#include <filesystem>

#include "engine/Engine.h"
#include "game/app/Settings.h"
#include "game/data/database/AbstractDao.h"
#include "game/data/files/DirectoryPath.h"
#include "game/data/files/OVFileUtils.h"
#include "game/data/network/TransferDataModel.h"
#include "game/data/player/UserModel.h"

using namespace engine;

namespace support {
namespace {

void openLocalDatabase(ZQSQLiteManager& connection) {
    EXPECT_TRUE(connection.openDatabase(AbstractDao::kLocalDatabase));
    EXPECT_TRUE(connection.authDatabase(settings::databasePassPhrase));
}

}  // namespace

void LocalDatabaseFixture::SetUp() {
    // mkdtemp needs the six X at the very end and overwrites them in place, so the slash is added
    // only afterwards.
    folder = testing::TempDir() + "database-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    folder += '/';
    fileUtils().setWritablePath(folder);
    fileUtils().setPackagePath(ZARKENFALL_CONTENT_DIR "/package/");
    setCurrentLanguage(Language::English);
    UserModel::getInstance()->setUid(kUserId);

    std::filesystem::copy_file(fileUtils().fullPath("stateless/LocalDB/LocalDB.zip"), folder + "LocalDB.zip");
    ASSERT_TRUE(OVFileUtils::unzipFileToDir(folder + "LocalDB.zip", folder));
}

void LocalDatabaseFixture::TearDown() {
    AutoreleasePool::drain();
    // Files that the game writes behind it land in the folder until then.
    EXPECT_TRUE(BackgroundWork::waitUntilIdle(30));
    std::filesystem::remove_all(folder);
}

TransferDataModel* LocalDatabaseFixture::reply(const std::string& detailJson, int code) {
    TransferDataModel* model = TransferDataModel::create();
    // The first entry carries the code and the second the parsed payload, each under "value".
    model->setDataArray({Dictionary{{"value", code}}, Dictionary{{"value", parseJson(detailJson).value()}}});
    return model;
}

void LocalDatabaseFixture::execute(const std::string& sql) {
    ZQSQLiteManager connection;
    openLocalDatabase(connection);
    EXPECT_EQ(connection.exec(sql), 0) << connection.getLastErrMsg();
}

std::string LocalDatabaseFixture::query(const std::string& sql) {
    ZQSQLiteManager connection;
    openLocalDatabase(connection);
    std::string text;
    // A bar follows each cell, and a row's last bar becomes a blank: rows (1, 2) and (3, 4) give
    // "1|2 3|4 ", whose last blank is dropped below.
    for (const SqlValues& row : connection.getValuesForKey(sql)) {
        for (const std::string& cell : row) text += cell + '|';
        text.back() = ' ';
    }
    // Without this check a statement that fails could pass for one that finds no rows.
    EXPECT_EQ(connection.getLastErrMsg(), "");
    if (!text.empty()) text.pop_back();
    return text;
}

Value LocalDatabaseFixture::takeErrorReport() {
    const std::string reports = DirectoryPath::getErrorReportPath();
    const std::vector<std::string> names = OVFileUtils::getFiles(reports);
    if (names.empty()) return {};
    const std::string path = OVFileUtils::pathCombine(reports, names.front());
    const Value report = parseJson(OVFileUtils::readAllText(path)).value();
    // Removed so that the next call does not return it again; one call takes just the first name
    // listed.
    std::filesystem::remove(path);
    return report;
}

}  // namespace support
