#include "game/data/database/AbstractDao.h"

#include <sqlite3.h>

#include "game/app/Settings.h"
#include "game/data/database/Query.h"
#include "game/data/player/UserModel.h"

bool AbstractDao::init(const std::string& fileName) {
    if (!openLocalDatabase(fileName)) return false;
    connection_->authDatabase(settings::databasePassPhrase);
    return createTable();
}

bool AbstractDao::transaction(const engine::Callback<bool()>& writes) {
    if (!beginTransaction()) return false;
    if (writes()) return commit();
    rollBack();
    return false;
}

bool AbstractDao::commit() {
    if (connection_->exec("COMMIT;") == SQLITE_OK) return true;
    rollBack();
    return false;
}

void AbstractDao::rollBack() {
    // SQLite ends the transaction itself after some errors, and a ROLLBACK would then replace their message.
    sqlite3* database = connection_->getDatabase();
    if (database && !sqlite3_get_autocommit(database)) connection_->exec("ROLLBACK;");
}

int AbstractDao::getCount() {
    const std::string count = connection_->getValueForKeys("select COUNT(*) from " + getTableName(), {});
    return count.empty() ? -1 : static_cast<int>(engine::parseInteger(count));
}

bool AbstractDao::createTableIfMissing(const std::string& columns) {
    const std::string table = getTableName();
    return connection_->existTable(table) || connection_->createTable("CREATE TABLE " + table + columns);
}

bool AbstractDao::deleteUserRows() {
    return connection_->deleteForKeys("delete from " + getTableName() + " Where user_id = ?",
                                      sql::values(currentUserId()));
}

bool AbstractDao::deleteUserRow(const std::string& column, int value) {
    return connection_->deleteForKeys(
        engine::format("delete from %s Where %s = ? AND user_id = ?", getTableName(), column),
        sql::values(value, currentUserId()));
}

int AbstractDao::currentUserId() {
    return UserModel::getInstance()->getUid();
}
