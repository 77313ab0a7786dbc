/*
 * Stores and looks up pairs in the table test1 over a fresh connection for each call, so that
 * calls share nothing but the file. `sqliteCreateTable` has to come before the first read or
 * write.
 */
#include "game/data/legacy/SampleKeyValueStore.h"

#include "game/data/database/ZQSQLiteManager.h"

namespace SampleKeyValueStore {

bool sqliteOpen(ZQSQLiteManager& connection) {
    return connection.openDatabase("sample.db");
}

bool sqliteCreateTable() {
    ZQSQLiteManager connection;
    // Without IF NOT EXISTS, SQLite refuses the statement once the table is there.
    return sqliteOpen(connection) && connection.createTable("CREATE TABLE test1(key TEXT, value TEXT)");
}

std::string sqliteGetValueForKey(const std::string& key) {
    ZQSQLiteManager connection;
    return sqliteOpen(connection) ? connection.getValueForKey("SELECT value FROM test1 WHERE key = ?", key) : "";
}

bool sqliteSetValueForKey(const std::string& key, const std::string& value) {
    ZQSQLiteManager connection;
    return sqliteOpen(connection) &&
           connection.replaceValue("REPLACE INTO test1 (key, value) VALUES (?, ?)", {key, value});
}

}  // namespace SampleKeyValueStore
