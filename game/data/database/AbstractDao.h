#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "game/data/database/ZQSQLiteManager.h"

/// The base of the table accessors. Each has a connection of its own and makes its table when that is missing; its
/// static `create()` answers null when the database cannot be opened.
///
/// A transaction belongs to the accessor that began it. While it runs, another accessor can read, but neither write nor
/// make its table, so create all of them first:
///
///     auto* swords = DaoHolderArms::create();
///     bool stored = swords && swords->transaction([&] { return swords->deleteHolderArm(seq); });
///
/// What one step writes through several accessors goes into one transaction through `inOneTransaction`.
class AbstractDao : public engine::Object {
public:
    static constexpr char kLocalDatabase[] = "LocalDB.db";

    /// Closes the connection unless another accessor of the same transaction shares it.
    ~AbstractDao() override {
        if (connection_->referenceCount() == 1) closeLocalDatabase();
    }

    bool init() override { return init(kLocalDatabase); }
    /// Opens and keys the file, and makes sure of the table.
    virtual bool init(const std::string& fileName);

    virtual std::string getTableName() const = 0;
    virtual bool createTable() = 0;

    /// Runs `writes` in a transaction. When it or they fail, nothing that they wrote is kept and the answer is false.
    /// A transaction of the same accessor may run inside; only the outermost one commits.
    bool transaction(const engine::Callback<bool()>& writes);
    /// Runs `writes` in one transaction of the local database, which every accessor of that file that is created
    /// meanwhile on this thread joins, so that what they write is committed, and synced, once. False when `writes` or
    /// the commit fails. Accessors made before keep their connections and cannot write meanwhile.
    static bool inOneTransaction(const engine::Callback<bool()>& writes);
    /// Commits what `step` writes in one transaction, as `inOneTransaction` does, but on the thread that writes behind
    /// the rendering thread (game/data/database/LocalWrites.h), after every step queued before; `then` runs later on
    /// the rendering thread, told whether the step answered true and was committed. Inside `inOneTransaction` the step
    /// joins it, and `then` runs, at once. `step` makes its own accessors and must own all that it uses.
    static void writeBehind(std::function<bool()> step, std::function<void(bool stored)> then);
    bool beginTransaction() { return connection_->exec("BEGIN;") == 0; }
    /// Rolls back when it fails.
    bool commit();
    void rollBack();

    /// The rows of the whole table, whichever user they belong to; -1 when they cannot be counted.
    int getCount();
    const std::string& getLastErrMsg() const { return connection_->getLastErrMsg(); }

protected:
    bool openLocalDatabase(const std::string& fileName = kLocalDatabase) { return connection_->openDatabase(fileName); }
    void closeLocalDatabase() { connection_->closeDatabase(); }
    ZQSQLiteManager& connection() const { return *connection_; }

    /// `columns` is the definition in its parentheses.
    bool createTableIfMissing(const std::string& columns);
    /// Deletes the current user's rows: all of them, or the one whose `column` holds `value`.
    bool deleteUserRows();
    bool deleteUserRow(const std::string& column, int value);
    static int currentUserId();

private:
    engine::Ref<ZQSQLiteManager> connection_ = ZQSQLiteManager::create();
};
