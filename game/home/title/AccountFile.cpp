/*
 * Keeps accounts in a small SQLite table. Passwords pass through KeyStore on the way in and out,
 * and add, rewrite and clear all run through `change`, which wraps them in one transaction.
 */
#include "game/home/title/AccountFile.h"

#include "engine/core/BackgroundWork.h"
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

/// An account as its row holds it, the password protected.
struct Row {
    int userId = 0;
    std::string password;
};

/// Nothing when the key store fails.
std::optional<Row> rowOf(const Account& account) {
    std::optional<std::string> password = KeyStore::protect(account.password);
    if (!password) return std::nullopt;
    return Row{account.userId, std::move(*password)};
}

bool writeRow(ZQSQLiteManager& file, const std::optional<Row>& row) {
    // An empty row means the password could not be protected; returning false makes `change` skip
    // the COMMIT.
    return row && row->userId != 0 &&
           sql::replaceRow(file, "system_setting", {"user_id", "password", "version"},
                           sql::values(row->userId, row->password, static_cast<int>(settings::clientVersion)));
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
        // An unreadable row is passed over, not treated as the end: the next readable one is
        // returned.
        if (userId != 0 && password) return Account{userId, *password};
    }
    // The table exists but holds no usable account, which callers can tell from the empty optional
    // above.
    return Account();
}

std::future<bool> add(const Account& account) {
    // rowOf runs in the capture, hence on the calling thread; inside the body it would run in the
    // background.
    return engine::inBackground(
        [row = rowOf(account)] { return change([&](ZQSQLiteManager& file) { return writeRow(file, row); }); });
}

bool rewrite(const Account& account) {
    const std::optional<Row> row = rowOf(account);
    // Deletion and writing share the transaction, so a refused row also brings the old accounts
    // back.
    return change([&](ZQSQLiteManager& file) { return deleteRows(file) && writeRow(file, row); });
}

bool clear() {
    return change(deleteRows);
}

}  // namespace AccountFile
