#pragma once

#include "game/data/database/LocalTable.h"
#include "game/data/database/ZQSQLiteManager.h"

namespace DBInitialize {

/// Replaces LocalDB.db by an empty one, which the next version check and the user information fill again.
///
///     InitLocalDB builder;
///     builder.init();
///     builder.execute();
class InitLocalDB : public engine::Object {
public:
    /// Deletes the file and opens a new one. It reports a file that was missing.
    bool init() override;
    /// Makes every table, also after one that fails, and closes the file. True when all were made.
    bool execute();

private:
    engine::Ref<ZQSQLiteManager> connection_ = ZQSQLiteManager::create();
    engine::RefVector<LocalTable> builders_;
};

/// Deletes LocalDB.db, and opens and keys a new one. False when there was none to delete.
bool reopenEmpty(ZQSQLiteManager& connection);
/// The builders of the version table and the twelve master tables.
engine::RefVector<LocalTable> masterTables();

}  // namespace DBInitialize
