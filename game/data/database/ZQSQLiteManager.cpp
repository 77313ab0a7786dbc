/*
 * Runs SQL on one keyed SQLite connection and hands results back as text. The order is open, then
 * key, then statements, because the key must be set before the first page is read. Reads and most
 * writes share one prepare, bind and step path, while a stored row is also read back through a
 * cached statement. Statements first wait for the queued local writes, and failures leave their
 * code and text in the two error fields.
 */
#include "game/data/database/ZQSQLiteManager.h"

#define SQLITE_HAS_CODEC  // Declares sqlite3_key.
#include <sqlite3.h>

#include "engine/Engine.h"
#include "game/data/database/LocalWrites.h"
#include "game/data/database/RawKey.h"

namespace {

/// How long a statement waits for another connection's commit before it fails as locked; a commit takes one sync, which
/// slow disks make 5 to 500 ms.
constexpr int kBusyMilliseconds = 10'000;

// Cells start as "0" and a NULL leaves them so. The byte count is asked for after the text, so it
// measures that text, and embedded zero bytes survive.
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
    localWrites::awaitQueued();
    const int code = sqlite3_open((getSqliteDirPath() + fileName).c_str(), &database_);
    if (code == SQLITE_OK) {
        // Another thread's transaction on the same file (the title's master rows, a reply's steps written behind) ends
        // with one commit: a statement that meets it waits for that commit rather than failing as locked.
        sqlite3_busy_timeout(database_, kBusyMilliseconds);
        return true;
    }
    // SQLite usually leaves a handle even when opening fails. The reason is read from it first,
    // and only then is it closed.
    noteFailure(code);
    closeDatabase();
    return false;
}

bool ZQSQLiteManager::authDatabase(const std::string& passPhrase) {
    if (!database_ || passPhrase.empty()) return false;
    // When no raw key can be had, the pass phrase itself is passed on and SQLCipher derives the
    // key. Success here does not prove the key right: a wrong one shows at the first read.
    const std::string key = rawKeyFor(database_, passPhrase).value_or(passPhrase);
    return sqlite3_key(database_, key.data(), static_cast<int>(key.size())) == SQLITE_OK;
}

void ZQSQLiteManager::closeDatabase() {
    // The cached statements go first, since `sqlite3_close_v2` keeps a connection alive until its
    // last statement is finalized. Closing twice is harmless, as the handle is null by then.
    for (const auto& [sql, statement] : readBacks_) sqlite3_finalize(statement);
    readBacks_.clear();
    sqlite3_close_v2(std::exchange(database_, nullptr));
}

bool ZQSQLiteManager::replaceValue(const std::string& sql, const SqlValues& values) {
    const auto rows = run(sql, values);
    // A statement that yields rows answers false even though it ran, so this suits writes and not
    // queries.
    return rows && rows->empty();
}

// Values follow the order of the columns, one for each. Names go into the text between backticks
// and so must contain none. For columns id and level the write ends in "(`id`, `level`) VALUES (?,
// ?)" and the read-back in " AND `id` IS ? AND `level` IS ?".
bool ZQSQLiteManager::storeRow(OnConflict conflict, const std::string& table, const std::vector<std::string>& columns,
                               const SqlValues& values) {
    std::string names, placeholders, matches;
    for (const std::string& column : columns) {
        names += (names.empty() ? "`" : ", `") + column + '`';
        placeholders += placeholders.empty() ? "?" : ", ?";
        // IS compares with the column's affinity, as the write stored with it, and matches NULL with NULL.
        matches += " AND `" + column + "` IS ?";
    }
    const std::string verb = conflict == OnConflict::Replace ? "REPLACE" : "INSERT";
    if (!replaceValue(verb + " INTO `" + table + "` (" + names + ") VALUES (" + placeholders + ")", values)) {
        return false;
    }
    // A trigger can make the write succeed without storing anything, which leaves the count at
    // zero, or change the row afterwards, which the read-back finds out.
    if (sqlite3_changes(database_) > 0) {
        // The statement's own row keeps its rowid here once its triggers have run.
        SqlValues key{std::to_string(sqlite3_last_insert_rowid(database_))};
        key.insert(key.end(), values.begin(), values.end());
        const std::optional<bool> found = yieldsRow("SELECT 1 FROM `" + table + "` WHERE rowid = ?" + matches, key);
        // The failed query has already noted its own reason, which the message below would
        // overwrite.
        if (!found) return false;
        if (*found) return true;
    }
    lastErrorMessage_ = "nothing was stored in " + table;
    return false;
}

int ZQSQLiteManager::exec(const std::string& sql) {
    localWrites::awaitQueued();
    const int code = database_ ? sqlite3_exec(database_, sql.c_str(), nullptr, nullptr, nullptr) : SQLITE_CANTOPEN;
    if (code != SQLITE_OK) noteFailure(code);
    return code;
}

std::string ZQSQLiteManager::getValueForKeys(const std::string& sql, const SqlValues& values) {
    const std::vector<SqlValues> rows = getValuesForKey(sql, values);
    // A row has at least one column, so the inner `front` holds. No row gives "", while a NULL
    // gives "0".
    return rows.empty() ? "" : rows.front().front();
}

std::vector<SqlValues> ZQSQLiteManager::getValuesForKey(const std::string& sql, const SqlValues& values) {
    return run(sql, values).value_or(std::vector<SqlValues>());
}

bool ZQSQLiteManager::existTable(const std::string& name) {
    const auto count = getValueForKey("select COUNT(type) from sqlite_master WHERE type='table' AND name = ?;", name);
    return engine::parseInteger(count) > 0;
}

// Only the first statement in the text is compiled; `exec` is the one that takes several. A
// failure halfway drops the rows already read, so callers get all of them or nothing.
std::optional<std::vector<SqlValues>> ZQSQLiteManager::run(const std::string& sql, const SqlValues& values) {
    localWrites::awaitQueued();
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

std::optional<bool> ZQSQLiteManager::yieldsRow(const std::string& sql, const SqlValues& values) {
    if (!database_) return std::nullopt;
    localWrites::awaitQueued();
    // The whole text is the key, so each table and column list gets a statement of its own, kept
    // until the connection closes.
    auto [entry, isNew] = readBacks_.try_emplace(sql, nullptr);
    int code = SQLITE_OK;
    if (isNew) code = sqlite3_prepare_v2(database_, sql.c_str(), -1, &entry->second, nullptr);
    sqlite3_stmt* statement = entry->second;
    // Each use resets it after its step, so a reset here only makes sure.
    if (code == SQLITE_OK) sqlite3_reset(statement);
    for (int i = 0; code == SQLITE_OK && i < std::ssize(values); ++i) {
        const std::string& text = values[i];
        code = sqlite3_bind_text(statement, i + 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    // A statement left on its row would keep a read transaction open and could hold up another
    // connection's commit.
    if (statement) sqlite3_reset(statement);
    if (code == SQLITE_ROW || code == SQLITE_DONE) return code == SQLITE_ROW;
    noteFailure(code);
    // A null entry left behind would be taken for a prepared statement next time.
    if (!statement) readBacks_.erase(entry);
    return std::nullopt;
}

// Call it before anything else touches the connection, whose message the next call may replace.
// Success clears neither field, so they mean something only after a failure.
void ZQSQLiteManager::noteFailure(int code) {
    lastErrorCode_ = code;
    lastErrorMessage_ = database_ ? sqlite3_errmsg(database_) : sqlite3_errstr(code);
}
