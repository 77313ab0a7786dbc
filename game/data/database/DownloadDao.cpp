/*
 * Remembers which files a background download has finished, so that a later run can skip them. A
 * file has one row, and storing it again replaces its revision and kind.
 */
#include "game/data/database/DownloadDao.h"

#include "game/data/database/Query.h"

#include <algorithm>

bool DownloadDao::createTable() {
    return createTableIfMissing(
        "(fileName TEXT NOT NULL, lastVersion INTEGER DEFAULT 0, kind INTEGER,  PRIMARY KEY ('fileName'))");
}

bool DownloadDao::replaceData(const DownloadDto& file) {
    return sql::replaceRow(connection(), getTableName(), {"fileName", "lastVersion", "kind"},
                           sql::values(file.fileName, file.lastVersion, file.kind));
}

bool DownloadDao::replaceData(const std::vector<DownloadDto>& files) {
    return transaction(
        [&] { return std::ranges::all_of(files, [&](const DownloadDto& file) { return replaceData(file); }); });
}

// A file recorded for revision 5 is counted when asked for 5, so it is no target; asked for 6 it
// is not counted and must be fetched.
bool DownloadDao::isDownloadTarget(const DownloadDto& file) {
    const std::string count = connection().getValueForKeys(
        "SELECT COUNT(*) FROM " + getTableName() + " WHERE lastVersion >= ? AND fileName = ? AND kind = ?",
        sql::values(file.lastVersion, file.fileName, file.kind));
    return sql::fromText<int>(count) == 0;
}

void DownloadDao::dropTable() {
    connection().exec("DROP TABLE " + getTableName());
    // Dropping a table only frees pages inside the file; VACUUM gives the space back. SQLite
    // refuses it within a transaction.
    connection().exec("VACUUM;");
}
