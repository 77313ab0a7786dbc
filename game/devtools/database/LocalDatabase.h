#pragma once

#include <string>
#include <vector>

#include "game/data/database/OVSQLiteManager.h"

/// One-statement reads of the local database for the developer screens. Each opens the file, keys it, runs the
/// statement and closes it again.
namespace LocalDatabase {

/// Whether LocalDB.db lies in the database folder.
bool exists();
/// The rows of the statement, with `values` bound to its parameters; none when the file is missing or the statement
/// fails.
std::vector<SqlValues> read(const std::string& sql, const SqlValues& values = {});
/// The name as an SQL identifier, so that no table name can change what a statement does.
std::string quoted(const std::string& name);

}  // namespace LocalDatabase
