#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

/// The key that SQLCipher would derive from the pass phrase for this open file, in its raw notation. Deriving takes
/// longer than a frame and every accessor opens a connection, so each pass phrase and salt is derived once a process,
/// and a file that is still empty takes a salt whose key was derived ahead. Any thread may call it. Nothing when the
/// file cannot be read or the derivation fails.
std::optional<std::string> rawKeyFor(sqlite3* database, const std::string& passPhrase);

/// Derives, on a thread of its own, the keys of the database files that exist at these absolute paths, of the file
/// that `readPackaged` reads there (one that an install will copy into place), and a salt ahead for the next new file,
/// so that opening them later takes no derivation. A key that is asked for while it is being derived is waited for,
/// not derived again.
void prepareRawKeys(const std::vector<std::string>& paths, std::function<std::optional<std::string>()> readPackaged,
                    const std::string& passPhrase);
