#pragma once

#include <optional>
#include <string>

struct sqlite3;

/// The key that SQLCipher would derive from the pass phrase for this open file, in its raw notation. Deriving takes
/// longer than a frame and every accessor opens a connection, so it is done once per file. Any thread may call it.
/// Nothing when the file cannot be read or the derivation fails.
std::optional<std::string> rawKeyFor(sqlite3* database, const std::string& passPhrase);
