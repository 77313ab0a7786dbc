#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/data/database/OVSQLiteManager.h"

class LocalDBTable;

/// Lists the tables of the local database and shows any one of them a page of rows at a time.
class LocalDBWatchScene : public engine::Layer {
public:
    static constexpr int kPageSize = 50;

    /// Null, after a message box, when the database holds no table.
    static engine::Scene* scene();
    static LocalDBWatchScene* create() { return engine::make<LocalDBWatchScene>(); }
    bool init() override;

    static std::vector<std::string> getTableNames();
    static std::vector<std::string> getColumnName(const std::string& table);
    /// The page that begins at `offset`.
    static std::vector<SqlValues> getTableData(const std::string& table, int offset, int pageSize = kPageSize);
    static int getDataCount(const std::string& table);

    int getOffset() const { return offset_; }

private:
    /// Shows the first page of `tableName_`.
    void onTableTapped();
    void onBackTapped();
    void onBeforeTapped();
    void onPrevTapped();
    void onNextTapped();
    void showPage();
    /// The table names and "back", in one column or, where that is taller than the window, in two.
    void alignTableList();

    engine::Menu* menu_ = nullptr;
    LocalDBTable* table_ = nullptr;
    std::string tableName_;
    int offset_ = 0;
    int rowCount_ = 0;
};
