#pragma once

#include <string>

class ZQSQLiteManager;

/// A key-value store in the unencrypted file "sample.db". Each call opens and closes the file.
namespace SampleKeyValueStore {

bool sqliteOpen(ZQSQLiteManager& connection);
bool sqliteCreateTable();
/// Empty for an unknown key.
std::string sqliteGetValueForKey(const std::string& key);
/// The table has no primary key, so a second value for a key is added behind the first.
bool sqliteSetValueForKey(const std::string& key, const std::string& value);

}  // namespace SampleKeyValueStore
