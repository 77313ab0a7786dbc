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
    /// The same for an INSERT or REPLACE of rows, true only when a row was stored: a trigger, or a view with a
    /// trigger in the table's place, can take the statement and keep nothing.
    virtual bool storeRows(const std::string& sql, const SqlValues& values) = 0;
    /// Runs any number of statements and answers SQLite's result code, 0 for success.
    virtual int exec(const std::string& sql) = 0;

    /// Why the last statement that failed did so. Later successes, such as a rollback, leave it.
    virtual const std::string& getLastErrMsg() const = 0;
};
