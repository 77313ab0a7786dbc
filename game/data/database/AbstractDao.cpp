#include "game/data/database/AbstractDao.h"

#include <sqlite3.h>

#include "game/app/Settings.h"
#include "game/data/database/LocalWrites.h"
#include "game/data/database/Query.h"
#include "game/data/player/UserModel.h"

namespace {

/// The connection of the `inOneTransaction` that runs on this thread.
thread_local ZQSQLiteManager* joined = nullptr;

bool inTransaction(const ZQSQLiteManager& connection) {
    sqlite3* database = connection.getDatabase();
    return database && !sqlite3_get_autocommit(database);
}

/// Undoes a transaction that failed, unless SQLite has ended it itself: an inner one back to its savepoint, the
/// outermost one whole, since its RELEASE may have failed and left it open.
void undo(ZQSQLiteManager& connection, const char* savepoint, bool outermost) {
    if (!inTransaction(connection)) return;
    if (outermost) {
        connection.exec("ROLLBACK;");
        return;
    }
    connection.exec(engine::format("ROLLBACK TO %s;", savepoint));
    connection.exec(engine::format("RELEASE %s;", savepoint));
}

}  // namespace

bool AbstractDao::init(const std::string& fileName) {
    if (joined && fileName == kLocalDatabase) {
        connection_ = joined;
        return createTable();
    }
    if (!openLocalDatabase(fileName)) return false;
    connection_->authDatabase(settings::databasePassPhrase);
    return createTable();
}

bool AbstractDao::transaction(const engine::Callback<bool()>& writes) {
    // A savepoint, so that a transaction can hold others of the same accessor: only the outermost commits, and what
    // one step writes is synced once.
    const bool outermost = !inTransaction(*connection_);
    if (connection_->exec("SAVEPOINT step;") != SQLITE_OK) return false;
    if (writes() && connection_->exec("RELEASE step;") == SQLITE_OK) return true;
    undo(*connection_, "step", outermost);
    return false;
}

bool AbstractDao::inOneTransaction(const engine::Callback<bool()>& writes) {
    if (joined) return writes();
    const engine::Ref<ZQSQLiteManager> connection = ZQSQLiteManager::create();
    // Without the file each accessor fails, and reports, as it would alone.
    if (!connection->openDatabase(kLocalDatabase)) return writes();
    connection->authDatabase(settings::databasePassPhrase);
    if (connection->exec("SAVEPOINT joined;") != SQLITE_OK) return writes();

    joined = connection.get();
    const bool written = writes();
    joined = nullptr;
    if (written && connection->exec("RELEASE joined;") == SQLITE_OK) return true;
    undo(*connection, "joined", true);
    return false;
}

void AbstractDao::writeBehind(std::function<bool()> step, std::function<void(bool stored)> then) {
    auto committed = [step = std::move(step)] {
        bool written = false;
        // Each accessor's own transaction keeps or undoes its table; the step as a whole is committed once.
        const bool kept = inOneTransaction([&] {
            written = step();
            return true;
        });
        return kept && written;
    };
    if (!joined) return localWrites::queue(std::move(committed), std::move(then));
    const bool stored = committed();
    if (then) then(stored);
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
