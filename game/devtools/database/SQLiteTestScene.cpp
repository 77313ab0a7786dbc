/*
 * Puts one button in the middle of the window; each tap runs doSelect, which opens the file,
 * writes a pair, reads it back and closes the file. The button drops the value that doSelect
 * returns, so only a direct caller sees it.
 */
#include "game/devtools/database/SQLiteTestScene.h"

#include "game/data/database/ZQSQLiteManager.h"

using namespace engine;

namespace {

constexpr char kKey[] = "うほっ";
constexpr char kValue[] = "いい男";

}  // namespace

Scene* SQLiteTestScene::scene() {
    return Scene::createWith(create());
}

bool SQLiteTestScene::init() {
    if (!Layer::init()) return false;
    Menu* menu = Menu::create(MenuItemLabel::create("SELECT", "Thonburi", 36, bind(this, [this] { doSelect(); })));
    menu->setPosition(winCenter());
    addChild(menu);
    return true;
}

std::string SQLiteTestScene::doSelect() {
    Ref<ZQSQLiteManager> database(ZQSQLiteManager::create());
    if (!database->openDatabase(kFileName)) return {};
    // The second time the table is there already, and the statement fails harmlessly.
    database->createTable("CREATE TABLE test2(key TEXT, value TEXT)");
    // test2 declares no unique column, so REPLACE works as a plain INSERT, and each run adds
    // another row with the same pair. The query still reads the same value.
    database->replaceValue("REPLACE INTO test2 (key, value) VALUES (?, ?)", {kKey, kValue});
    const std::string value = database->getValueForKey("SELECT value FROM test2 WHERE key = ?", kKey);
    database->closeDatabase();
    return value;
}
