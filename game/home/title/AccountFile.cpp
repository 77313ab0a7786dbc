#include "game/home/title/AccountFile.h"

#include "game/app/Settings.h"
#include "game/app/platform/KeyStore.h"
#include "game/data/database/Query.h"

namespace AccountFile {
namespace {

constexpr char kFileName[] = "U001.dat";

bool createSystemTable(ZQSQLiteManager& file) {
    return file.createTable(
        "CREATE TABLE IF NOT EXISTS system_setting (user_id INTEGER PRIMARY KEY, password TEXT, version REAL)");
}

bool deleteRows(ZQSQLiteManager& file) {
    return file.exec("DELETE FROM system_setting") == 0;
}

bool writeRow(ZQSQLiteManager& file, const Account& account) {
    const std::optional<std::string> password = KeyStore::protect(account.password);
    return account.userId != 0 && password &&
           sql::replaceRow(file, "system_setting", {"user_id", "password", "version"},
                           sql::values(account.userId, *password, static_cast<int>(settings::clientVersion)));
}

/// One transaction. Closing the file rolls back whatever has not been committed.
template <class Writes>
bool change(Writes writes) {
    ZQSQLiteManager file;
    return file.openDatabase(kFileName) && file.exec("BEGIN") == 0 && createSystemTable(file) && writes(file) &&
           file.exec("COMMIT") == 0;
}

}  // namespace

std::optional<Account> read() {
    ZQSQLiteManager file;
    if (!file.openDatabase(kFileName) || !file.existTable("system_setting")) return std::nullopt;
    for (const SqlValues& row : file.getValuesForKey("SELECT user_id, IFNULL(password, '') FROM system_setting")) {
        const int userId = sql::fromText<int>(row[0]);
        const std::optional<std::string> password = KeyStore::reveal(row[1]);
        if (userId != 0 && password) return Account{userId, *password};
    }
    return Account();
}

bool add(const Account& account) {
    return change([&](ZQSQLiteManager& file) { return writeRow(file, account); });
}

bool rewrite(const Account& account) {
    return change([&](ZQSQLiteManager& file) { return deleteRows(file) && writeRow(file, account); });
}

bool clear() {
    return change(deleteRows);
}

}  // namespace AccountFile
