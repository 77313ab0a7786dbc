/*
 * Browses the local database in two states that share one menu. While table_ is null the menu
 * lists the tables; tapping one stores its name, counts its rows and turns the menu into paging
 * buttons below a LocalDBTable. Every page change goes through showPage, which reads the rows at
 * offset_ afresh and replaces the grid. The way back to the list is a new scene, not a rebuilt
 * menu.
 */
#include "game/devtools/database/LocalDBWatchScene.h"

#include "game/app/Notifications.h"
#include "game/devtools/database/LocalDBTable.h"
#include "game/devtools/database/LocalDatabase.h"
#include "game/devtools/hub/TitleScene.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;

namespace {

constexpr char kFont[] = "Thonburi";
constexpr float kTableNameSize = 28;
constexpr float kBackSize = 36;
constexpr float kListPadding = 10;
constexpr float kPagingPadding = 20;
constexpr Size kGridSize{600, 800};
constexpr Point kGridPosition{0, 100};
constexpr Point kPagingMenuPosition{300, 50};

// Collects the value at one zero-based column index from each row. Rows too short to have that
// column are left out, so the result may be shorter than the input.
std::vector<std::string> firstColumns(const std::vector<SqlValues>& rows, std::size_t column) {
    std::vector<std::string> values;
    for (const SqlValues& row : rows) {
        if (row.size() > column) values.push_back(row[column]);
    }
    return values;
}

}  // namespace

Scene* LocalDBWatchScene::scene() {
    LocalDBWatchScene* viewer = create();
    if (!viewer) return nullptr;
    Scene* scene = Scene::create();
    scene->addChild(viewer);
    return scene;
}

std::vector<std::string> LocalDBWatchScene::getTableNames() {
    // sqlite_master also has rows for indexes and triggers, which carry the tbl_name of their
    // table. Without distinct, a table with two indexes would be listed three times.
    return firstColumns(LocalDatabase::read("select distinct tbl_name from sqlite_master"), 0);
}

std::vector<std::string> LocalDBWatchScene::getColumnName(const std::string& table) {
    return firstColumns(LocalDatabase::read("PRAGMA table_info(" + LocalDatabase::quoted(table) + ");"), 1);
}

std::vector<SqlValues> LocalDBWatchScene::getTableData(const std::string& table, int offset, int pageSize) {
    // Only the table name needs quoting, because the two numbers come from integers. With the
    // default page size, offset 100 reads the rows from the 101st to the 150th.
    return LocalDatabase::read("select * from " + LocalDatabase::quoted(table) + " limit " + std::to_string(pageSize) +
                               " offset " + std::to_string(offset));
}

int LocalDBWatchScene::getDataCount(const std::string& table) {
    const std::vector<SqlValues> rows = LocalDatabase::read("SELECT COUNT(*) FROM " + LocalDatabase::quoted(table));
    // A failed read gives no rows and counts as 0, the same as an empty table.
    return rows.empty() || rows.front().empty() ? 0 : StringUtil::toInt(rows.front().front());
}

bool LocalDBWatchScene::init() {
    if (!Layer::init()) return false;
    // The tables are read before any menu is built. When there are none, init fails after the
    // message, and scene() passes this on as null.
    const std::vector<std::string> tables = getTableNames();
    if (tables.empty()) {
        showMessageBox("LocalDB はすでに存在してないっ！から、タイトルに戻るよ", "(´・ω・｀)");
        return false;
    }
    menu_ = Menu::create();
    for (const std::string& table : tables) {
        menu_->addChild(MenuItemLabel::create(table, kFont, kTableNameSize, bind(this, [this, table] {
                                                  // The name is stored first because onTableTapped and
                                                  // showPage take the table from tableName_.
                                                  tableName_ = table;
                                                  onTableTapped();
                                              })));
    }
    menu_->addChild(MenuItemLabel::create("back", kFont, kBackSize, bind(this, &LocalDBWatchScene::onBackTapped)));
    alignTableList();
    addChild(menu_);
    // The list of tables stands anew in the middle of a turned window; a table's grid follows the window itself.
    notifications().addObserver(notice::kOrientationChanged, bind(this, [this] {
                                    // Once a grid is shown, the menu holds the paging buttons at
                                    // their own fixed place, and aligning it as a list would
                                    // scatter them.
                                    if (table_) return;
                                    menu_->setPosition(winCenter());
                                    alignTableList();
                                }));
    return true;
}

void LocalDBWatchScene::alignTableList() {
    float height = 0;
    // Each item counts with one padding, the last included, so the estimate is slightly taller
    // than the column itself.
    for (const Ref<Node>& item : menu_->getChildren()) height += item->getContentSize().height + kListPadding;
    if (height <= winSize().height) return menu_->alignItemsVertically(kListPadding);
    // A list taller than the window, as in landscape, stands in two columns.
    const int items = static_cast<int>(menu_->getChildren().size());
    // One entry per row gives the number of items in it. Five items make {2, 2, 1}: the halves
    // fill whole rows and an odd item gets a row of its own.
    std::vector<int> rows(static_cast<std::size_t>(items / 2), 2);
    if (items % 2 != 0) rows.push_back(1);
    menu_->alignItemsInColumns(rows);
}

void LocalDBWatchScene::onTableTapped() {
    offset_ = 0;
    // The rows are counted once per visit to a table; the paging buttons compare offset_ with this
    // count and do not read it again.
    rowCount_ = getDataCount(tableName_);
    showPage();

    menu_->removeAllChildren();
    menu_->addChild(MenuItemLabel::create("back", kFont, kBackSize, bind(this, &LocalDBWatchScene::onBeforeTapped)));
    menu_->addChild(MenuItemLabel::create("Prev", kFont, kBackSize, bind(this, &LocalDBWatchScene::onPrevTapped)));
    menu_->addChild(MenuItemLabel::create("Next", kFont, kBackSize, bind(this, &LocalDBWatchScene::onNextTapped)));
    menu_->alignItemsHorizontally(kPagingPadding);
    menu_->setAnchorPoint(anchor::BottomLeft);
    menu_->setPosition(kPagingMenuPosition);
}

void LocalDBWatchScene::showPage() {
    // The old grid leaves the scene before table_ points to the new one, so there is one grid at
    // most.
    if (table_) table_->removeFromParent();
    table_ = LocalDBTable::create(getColumnName(tableName_), getTableData(tableName_, offset_));
    table_->setContentSize(kGridSize);
    table_->setAnchorPoint(anchor::BottomLeft);
    table_->setPosition(kGridPosition);
    addChild(table_);
}

void LocalDBWatchScene::onBackTapped() {
    director().replaceScene(TitleScene::scene());
}

void LocalDBWatchScene::onBeforeTapped() {
    // scene() reads the table list again. If the tables have vanished meanwhile, it answers null
    // after its message, and the present page stays on screen.
    if (Scene* viewer = scene()) director().replaceScene(viewer);
}

void LocalDBWatchScene::onPrevTapped() {
    // offset_ moves in steps of kPageSize from 0, so this holds only on the first page and keeps
    // the offset from turning negative.
    if (offset_ < kPageSize) return;
    offset_ -= kPageSize;
    showPage();
}

void LocalDBWatchScene::onNextTapped() {
    // As the list always did, the step past the last row shows one empty page.
    if (rowCount_ < offset_) return;
    offset_ += kPageSize;
    showPage();
}
