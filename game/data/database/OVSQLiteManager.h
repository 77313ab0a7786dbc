#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

/// The parameters of a statement, or one row of a result. Everything travels as text, and SQLite's column affinity
/// turns it into numbers.
using SqlValues = std::vector<std::string>;

/// What the table builders need of a database connection.
class OVSQLiteManager : public engine::Object {
public:
    /// Opens, or creates, a file of the writable folder.
    virtual bool openDatabase(const std::string& fileName) = 0;
    /// Keys the open file. A wrong pass phrase shows only when the first statement fails.
    virtual bool authDatabase(const std::string& passPhrase) = 0;
    virtual void closeDatabase() = 0;

    /// Runs one statement. A statement that yields a row counts as failed.
    virtual bool createTable(const std::string& sql) = 0;
    /// The same with parameters, for REPLACE, INSERT and UPDATE.
    virtual bool replaceValue(const std::string& sql, const SqlValues& values) = 0;
    /// How a row meets one of the same key: the statement fails, or the new row replaces it.
    enum class OnConflict { Fail, Replace };
    /// Writes one row of `values` into `columns` of `table`, true only when the table holds that row once the statement
    /// is done: a trigger, or a view with a trigger in the table's place, can take the statement and keep nothing, or
    /// delete or change the row afterwards. The row is read back by its rowid, inside any open transaction.
    virtual bool storeRow(OnConflict conflict, const std::string& table, const std::vector<std::string>& columns,
                          const SqlValues& values) = 0;
    /// Runs any number of statements and answers SQLite's result code, 0 for success.
    virtual int exec(const std::string& sql) = 0;

    /// Why the last statement that failed did so. Later successes, such as a rollback, leave it.
    virtual const std::string& getLastErrMsg() const = 0;
};
