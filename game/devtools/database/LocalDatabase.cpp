/*
 * Opens, keys, queries and closes the local database anew for every read, so no connection
 * outlives a call. A missing file and a failed opening both answer an empty result.
 */
#include "game/devtools/database/LocalDatabase.h"

#include "game/app/Settings.h"
#include "game/data/database/AbstractDao.h"
#include "game/data/database/ZQSQLiteManager.h"

using namespace engine;

namespace LocalDatabase {

bool exists() {
    return fileUtils().exists(ZQSQLiteManager::getSqliteDirPath() + AbstractDao::kLocalDatabase);
}

std::vector<SqlValues> read(const std::string& sql, const SqlValues& values) {
    if (!exists()) return {};
    Ref<ZQSQLiteManager> database(ZQSQLiteManager::create());
    if (!database->openDatabase(AbstractDao::kLocalDatabase)) return {};
    // The key has to be set before the first statement touches the encrypted file.
    database->authDatabase(settings::databasePassPhrase);
    std::vector<SqlValues> rows = database->getValuesForKey(sql, values);
    database->closeDatabase();
    return rows;
}

std::string quoted(const std::string& name) {
    std::string text = "\"";
    for (const char character : name) {
        // Inside a quoted SQL identifier a double quote is written twice: a"b becomes "a""b".
        if (character == '"') text += '"';
        text += character;
    }
    return text + '"';
}

}  // namespace LocalDatabase
