/*
 * Files JSON documents in one SQLite table, keyed by kind and number. Statements go through one
 * runner that throws when preparing or stepping fails; only the rollback bypasses it. Callers put
 * `begin` before their reads and writes, and end with `commit` or `rollBack`.
 */
#include "server/core/Store.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace server {

Store::Store(const std::string& path) {
    try {
        if (sqlite3_open(path.c_str(), &database_) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(database_));
        constexpr int busyMilliseconds = 5000;
        // Another connection's lock is waited for this long before a statement fails as busy.
        sqlite3_busy_timeout(database_, busyMilliseconds);
        run("PRAGMA journal_mode = WAL");
        run("PRAGMA synchronous = NORMAL");
        run("CREATE TABLE IF NOT EXISTS documents (kind TEXT, id INTEGER, body TEXT, PRIMARY KEY (kind, id))");
    } catch (const std::runtime_error& error) {
        // The destructor does not run for a constructor that throws, and SQLite usually gives a
        // handle even when opening fails, so it is closed here.
        sqlite3_close(database_);
        throw std::runtime_error("cannot open " + path + ": " + error.what());
    }
}

Store::~Store() {
    sqlite3_close(database_);
}

void Store::begin() {
    // Takes the write lock at once, so no other writer can come between this transaction's reads
    // and its writes.
    run("BEGIN IMMEDIATE");
}

void Store::commit() {
    run("COMMIT");
}

void Store::rollBack() noexcept {
    // Not through `run`, which may throw: this is called from a destructor. The result is ignored.
    sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
}

Json Store::read(const std::string& kind, int id) {
    // The id is bound as text; the INTEGER column makes SQLite compare and store it as a number.
    const auto bodies = run("SELECT body FROM documents WHERE kind = ? AND id = ?", {kind, std::to_string(id)});
    if (bodies.empty()) return {};
    auto document = Json::parse(bodies.front());
    // Answering null would make a damaged document look like an absent one, which a caller might
    // then overwrite.
    if (!document) throw std::runtime_error("the stored " + kind + " " + std::to_string(id) + " is damaged");
    return std::move(*document);
}

void Store::write(const std::string& kind, int id, const Json& document) {
    if (document.isNull()) {
        run("DELETE FROM documents WHERE kind = ? AND id = ?", {kind, std::to_string(id)});
    } else {
        run("REPLACE INTO documents VALUES (?, ?, ?)", {kind, std::to_string(id), document.print()});
    }
}

std::vector<int> Store::ids(const std::string& kind) {
    std::vector<int> ids;
    for (const auto& id : run("SELECT id FROM documents WHERE kind = ? ORDER BY id", {kind})) {
        ids.push_back(std::stoi(id));
    }
    return ids;
}

std::vector<std::string> Store::run(const char* sql, const std::vector<std::string>& arguments) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database_, sql, -1, &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(database_));
    }
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);

    int position = 0;
    // Positions count from 1. The null destructor tells SQLite not to copy the texts, so
    // `arguments` must live until the last step.
    for (const auto& argument : arguments) sqlite3_bind_text(statement, ++position, argument.c_str(), -1, nullptr);

    std::vector<std::string> column;
    int status;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        column.emplace_back(text ? text : "");
    }
    if (status != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(database_));
    return column;
}

}  // namespace server
