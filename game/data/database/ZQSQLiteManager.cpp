#include "game/data/database/ZQSQLiteManager.h"

#define SQLITE_HAS_CODEC  // Declares sqlite3_key.
#include <sqlite3.h>

#include "engine/Engine.h"
#include "game/data/database/RawKey.h"

namespace {

SqlValues readRow(sqlite3_stmt* statement) {
    SqlValues row(sqlite3_column_count(statement), "0");
    for (int column = 0; std::string & cell : row) {
        if (const unsigned char* text = sqlite3_column_text(statement, column)) {
            cell.assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, column));
        }
        ++column;
    }
    return row;
}

}  // namespace

ZQSQLiteManager::~ZQSQLiteManager() {
    ZQSQLiteManager::closeDatabase();
}

std::string ZQSQLiteManager::getSqliteDirPath() {
    return engine::fileUtils().getWritablePath();
}

bool ZQSQLiteManager::openDatabase(const std::string& fileName) {
    closeDatabase();
    const int code = sqlite3_open((getSqliteDirPath() + fileName).c_str(), &database_);
    if (code == SQLITE_OK) return true;
    noteFailure(code);
    closeDatabase();
    return false;
}

bool ZQSQLiteManager::authDatabase(const std::string& passPhrase) {
    if (!database_ || passPhrase.empty()) return false;
    const std::string key = rawKeyFor(database_, passPhrase).value_or(passPhrase);
    return sqlite3_key(database_, key.data(), static_cast<int>(key.size())) == SQLITE_OK;
}

void ZQSQLiteManager::closeDatabase() {
    sqlite3_close_v2(std::exchange(database_, nullptr));
}

bool ZQSQLiteManager::replaceValue(const std::string& sql, const SqlValues& values) {
    const auto rows = run(sql, values);
    return rows && rows->empty();
}

bool ZQSQLiteManager::storeRows(const std::string& sql, const SqlValues& values) {
    if (!replaceValue(sql, values)) return false;
    if (sqlite3_changes(database_) > 0) return true;
    lastErrorMessage_ = "nothing was stored by " + sql;
    return false;
}

int ZQSQLiteManager::exec(const std::string& sql) {
    const int code = database_ ? sqlite3_exec(database_, sql.c_str(), nullptr, nullptr, nullptr) : SQLITE_CANTOPEN;
    if (code != SQLITE_OK) noteFailure(code);
    return code;
}

std::string ZQSQLiteManager::getValueForKeys(const std::string& sql, const SqlValues& values) {
    const std::vector<SqlValues> rows = getValuesForKey(sql, values);
    return rows.empty() ? "" : rows.front().front();
}

std::vector<SqlValues> ZQSQLiteManager::getValuesForKey(const std::string& sql, const SqlValues& values) {
    return run(sql, values).value_or(std::vector<SqlValues>());
}

bool ZQSQLiteManager::existTable(const std::string& name) {
    const auto count = getValueForKey("select COUNT(type) from sqlite_master WHERE type='table' AND name = ?;", name);
    return engine::parseInteger(count) > 0;
}

std::optional<std::vector<SqlValues>> ZQSQLiteManager::run(const std::string& sql, const SqlValues& values) {
    sqlite3_stmt* statement = nullptr;
    int code = database_ ? sqlite3_prepare_v2(database_, sql.c_str(), -1, &statement, nullptr) : SQLITE_CANTOPEN;
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);

    for (int i = 0; code == SQLITE_OK && i < std::ssize(values); ++i) {
        const std::string& text = values[i];
        code = sqlite3_bind_text(statement, i + 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    std::vector<SqlValues> rows;
    if (code == SQLITE_OK) {
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(readRow(statement));
    }
    if (code == SQLITE_DONE) return rows;
    noteFailure(code);
    return std::nullopt;
}

void ZQSQLiteManager::noteFailure(int code) {
    lastErrorCode_ = code;
    lastErrorMessage_ = database_ ? sqlite3_errmsg(database_) : sqlite3_errstr(code);
}
