#pragma once

#include <optional>
#include <unordered_map>

#include "game/data/database/OVSQLiteManager.h"

struct sqlite3;
struct sqlite3_stmt;

/// One SQLCipher connection. Nothing throws or retries: a failure answers false or empty and leaves its reason in
/// `getLastErrMsg`.
class ZQSQLiteManager : public OVSQLiteManager {
public:
    static ZQSQLiteManager* create() { return engine::make<ZQSQLiteManager>(); }
    ZQSQLiteManager() = default;
    ZQSQLiteManager(const ZQSQLiteManager&) = delete;
    ZQSQLiteManager& operator=(const ZQSQLiteManager&) = delete;
    ~ZQSQLiteManager() override;

    /// Where the database files lie; it ends in "/".
    static std::string getSqliteDirPath();

    bool openDatabase(const std::string& fileName) override;
    bool authDatabase(const std::string& passPhrase) override;
    void closeDatabase() override;

    bool createTable(const std::string& sql) override { return replaceValue(sql, {}); }
    bool replaceValue(const std::string& sql, const SqlValues& values) override;
    bool storeRow(OnConflict conflict, const std::string& table, const std::vector<std::string>& columns,
                  const SqlValues& values) override;
    bool deleteForKeys(const std::string& sql, const SqlValues& values) { return replaceValue(sql, values); }
    int exec(const std::string& sql) override;

    /// The first column of the first row; empty when there is none.
    std::string getValueForKey(const std::string& sql, const std::string& key) { return getValueForKeys(sql, {key}); }
    std::string getValueForKeys(const std::string& sql, const SqlValues& values);
    /// Every row. A NULL column reads as "0".
    std::vector<SqlValues> getValuesForKey(const std::string& sql, const SqlValues& values = {});
    bool existTable(const std::string& name);

    const std::string& getLastErrMsg() const override { return lastErrorMessage_; }
    int getLastErrCode() const { return lastErrorCode_; }
    /// Null while no file is open.
    sqlite3* getDatabase() const { return database_; }

private:
    /// The statement's rows, or nothing when it failed.
    std::optional<std::vector<SqlValues>> run(const std::string& sql, const SqlValues& values);
    /// Whether the query yields a row, through a statement prepared once for the connection; nothing when it fails.
    std::optional<bool> yieldsRow(const std::string& sql, const SqlValues& values);
    void noteFailure(int code);

    sqlite3* database_ = nullptr;
    /// The read-back queries of `storeRow` by their text, so that checking a write costs no parsing after the first.
    std::unordered_map<std::string, sqlite3_stmt*> readBacks_;
    std::string lastErrorMessage_;
    int lastErrorCode_ = 0;
};
