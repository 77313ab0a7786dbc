/*
 * Runs the game's database accessors against real files in a folder of the fixture's. The tests
 * cover four things: how files are keyed and opened, what statements and stored rows report, how
 * transactions nest, join and meet those of other connections or threads, and how the tables are
 * rebuilt and finished downloads remembered. Accessors made separately work on separate
 * connections, so a second one shows what has really been committed. Outside a shared transaction,
 * a row seen by one and not by the other is still uncommitted.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "engine/core/Scheduler.h"
#include "game/app/Settings.h"
#include "game/data/database/DaoHolderMaterials.h"
#include "game/data/database/DaoMst.h"
#include "game/data/database/DownloadDao.h"
#include "game/data/database/InitLocalDB.h"
#include "game/data/database/Query.h"
#include "game/data/legacy/SampleKeyValueStore.h"
#include "tests/support/LocalDatabaseFixture.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Database : public support::LocalDatabaseFixture {
protected:
    bool shellReads(const std::string& file, const std::string& passPhrase) {
        const std::string key = passPhrase.empty() ? "" : "PRAGMA key = '" + passPhrase + "';";
        return std::system(
                   engine::format(
                       "sqlcipher -bail '%s%s' \"%s SELECT * FROM sqlite_master;\" 2>&1 | grep -q 'CREATE TABLE'",
                       folder, file, key)
                       .c_str()) == 0;
    }

    // execute() runs only if init() succeeds.
    static bool rebuild() {
        DBInitialize::InitLocalDB builder;
        return builder.init() && builder.execute();
    }

    static bool store(DaoHolderMaterials* table, int materialId) {
        DtoHolderMaterials row;
        row.material_id = materialId;
        return table->replaceHolderMaterial(&row);
    }
};

TEST_F(Database, TheShellOpensItsFilesWithThePassPhraseAndNotWithout) {
    // Both accessors are created first, because the shell is to read the files as the game leaves
    // them.
    ASSERT_TRUE(DaoHolderMaterials::create());
    ASSERT_TRUE(DownloadDao::create());
    for (const char* file : {"LocalDB.db", "Resume.db"}) {
        EXPECT_TRUE(shellReads(file, settings::databasePassPhrase)) << file;
        EXPECT_FALSE(shellReads(file, "")) << file;
        EXPECT_FALSE(shellReads(file, "wrong")) << file;
    }
}

TEST_F(Database, AFileThatIsReplacedIsKeyedAnew) {
    const std::string path = folder + "LocalDB.db";
    std::filesystem::rename(path, folder + "packaged");
    // The packaged file is out of the way, so this accessor has to manage without it and settles a
    // key for whatever stands at the path.
    ASSERT_TRUE(DaoHolderMaterials::create());

    // The rename puts a different file under the same name. A key remembered for the path alone
    // would no longer fit, and sword 101 could not be read.
    std::filesystem::rename(folder + "packaged", path);
    EXPECT_EQ(DaoMst::create()->getArmsData(101).size(), 1u);
}

TEST_F(Database, ConnectionsToAMissingFileAgreeOnItsKey) {
    std::filesystem::remove(folder + "LocalDB.db");
    DaoMst* early = DaoMst::create();
    // An accessor for a missing file is still created: its lists are empty, and its count is -1,
    // which tells a failure from an empty table's 0.
    EXPECT_THAT(early->getDungeonsData(), IsEmpty());
    EXPECT_EQ(early->getCount(), -1);

    ASSERT_TRUE(DaoHolderMaterials::create());
    // The table is made after the early accessor was opened; that accessor can count its row only
    // if both use the same key.
    execute("CREATE TABLE mst_version (mst_name, version); INSERT INTO mst_version VALUES ('a', 'b')");
    EXPECT_EQ(early->getCount(), 1);
}

TEST_F(Database, AnUnusableFileGivesNoAccessorOrNoRows) {
    // The file exists but is no database. DaoMst still gives an accessor, without rows, while
    // DaoHolderMaterials gives null.
    fileUtils().write(folder + "LocalDB.db", std::string(4096, 'x'));
    EXPECT_THAT(DaoMst::create()->getPatterns(), IsEmpty());
    EXPECT_FALSE(DaoHolderMaterials::create());

    // In a folder that does not exist, DaoMst gives null too.
    fileUtils().setWritablePath(folder + "absent/");
    EXPECT_FALSE(DaoMst::create());
}

TEST_F(Database, StatementsAnswerTextsAndKeepTheirLastFailure) {
    ZQSQLiteManager connection;
    // Without an open database the statement fails and returns false.
    EXPECT_FALSE(connection.createTable("CREATE TABLE t (a, b)"));
    ASSERT_TRUE(connection.openDatabase("plain.db"));
    EXPECT_FALSE(connection.existTable("t"));
    ASSERT_TRUE(connection.createTable("CREATE TABLE t (a, b)"));
    EXPECT_TRUE(connection.existTable("t"));
    // Valid SQL that creates nothing also counts as a failure here.
    EXPECT_FALSE(connection.createTable("SELECT 1"));

    // The values are bound to the question marks, so the apostrophe in "it's" needs no escaping.
    ASSERT_TRUE(connection.replaceValue("INSERT INTO t VALUES (?, NULL), (?, '')", {"it's", "two"}));
    // A NULL is read as "0" while an empty text stays empty, so the two can be told apart.
    EXPECT_THAT(connection.getValuesForKey("SELECT * FROM t"),
                ElementsAre(ElementsAre("it's", "0"), ElementsAre("two", "")));
    EXPECT_THAT(connection.getValuesForKey("SELECT * FROM absent"), IsEmpty());
    EXPECT_EQ(connection.getValueForKey("SELECT a FROM t WHERE a = ?", "three"), "");
    // The query before this one succeeded without finding a row. That does not clear the message,
    // which still belongs to the query on the absent table.
    EXPECT_EQ(connection.getLastErrMsg(), "no such table: absent");
}

TEST_F(Database, ARowThatATriggerSwallowsOrChangesIsNotStored) {
    ZQSQLiteManager connection;
    ASSERT_TRUE(connection.openDatabase("plain.db"));
    // Numbers given as texts are stored as the columns' types make them, and still read back as what was given.
    ASSERT_TRUE(connection.createTable("CREATE TABLE t (a INTEGER PRIMARY KEY, b TEXT, c REAL)"));
    // The text "1" is stored in the REAL column as 1.0 and must still count as the value given.
    // The next call has the same primary key and replaces the row.
    EXPECT_TRUE(sql::replaceRow(connection, "t", {"a", "b", "c"}, {"1", "one", "1"}));
    EXPECT_TRUE(sql::replaceRow(connection, "t", {"a", "b", "c"}, {"1", "one", "1.5"}));

    // SQLite reports no error for any of these: the insert is skipped, the row is deleted at once,
    // or its text or number is altered, such as c from 2 to 3. Only a look at the stored row
    // reveals it.
    const struct {
        const char* trigger;
        const char* row;
    } cases[] = {
        {"BEFORE INSERT ON t BEGIN SELECT RAISE(IGNORE); END", "2"},
        {"AFTER INSERT ON t BEGIN DELETE FROM t WHERE a = new.a; END", "3"},
        {"AFTER INSERT ON t BEGIN UPDATE t SET b = 'other' WHERE a = new.a; END", "4"},
        {"AFTER INSERT ON t BEGIN UPDATE t SET c = c + 1 WHERE a = new.a; END", "5"},
    };
    for (const auto& [trigger, row] : cases) {
        ASSERT_TRUE(connection.createTable(std::string("CREATE TRIGGER hostile ") + trigger));
        EXPECT_FALSE(sql::replaceRow(connection, "t", {"a", "b", "c"}, {row, "given", "2"})) << trigger;
        EXPECT_THAT(connection.getLastErrMsg(), HasSubstr("nothing was stored")) << trigger;
        // Each trigger has to go before the next case, which creates its own under the same name.
        ASSERT_EQ(connection.exec("DROP TRIGGER hostile"), 0);
    }
    // The same kind of row is stored once the triggers are gone, so the refusals above were due to
    // them.
    EXPECT_TRUE(sql::replaceRow(connection, "t", {"a", "b", "c"}, {"6", "given", "2"}));

    ASSERT_TRUE(connection.createTable("CREATE VIEW v AS SELECT a, b, c FROM t"));
    // The insert into the view runs only this trigger, which stores nothing, yet SQLite accepts
    // it.
    ASSERT_TRUE(connection.createTable("CREATE TRIGGER hollow INSTEAD OF INSERT ON v BEGIN SELECT 1; END"));
    EXPECT_FALSE(sql::replaceRow(connection, "v", {"a", "b", "c"}, {"7", "given", "2"}));
}

TEST_F(Database, ATransactionKeepsAllOfItsWritesOrNone) {
    DaoHolderMaterials* table = DaoHolderMaterials::create();
    DaoHolderMaterials* other = DaoHolderMaterials::create();
    // The first write locks the file for the other connection. Its failure makes the whole step
    // false, and so row 1 is rolled back as well.
    EXPECT_FALSE(table->transaction([&] { return store(table, 1) && store(other, 2); }));
    EXPECT_EQ(other->getLastErrMsg(), "database is locked");
    EXPECT_EQ(table->getCount(), 0);

    // A reader in mid-transaction makes the COMMIT fail.
    ASSERT_TRUE(other->beginTransaction());
    // This read is needed for more than its value: a transaction takes its read lock with the
    // first read, not when it begins.
    ASSERT_EQ(other->getCount(), 0);
    EXPECT_FALSE(table->transaction([&] { return store(table, 1); }));
    EXPECT_EQ(table->getLastErrMsg(), "database is locked");
    // Releases the read lock, without which the next commit would fail in the same way.
    other->rollBack();

    EXPECT_TRUE(table->transaction([&] { return store(table, 3) && store(table, 4); }));
    EXPECT_EQ(query("SELECT material_id FROM tblHolderMaterials"), "3 4");
}

TEST_F(Database, ATransactionHoldsOthersOfItsAccessorAndOnlyItCommits) {
    DaoHolderMaterials* table = DaoHolderMaterials::create();
    // Opens a transaction on an accessor that is already inside one, and can fail on purpose after
    // its write.
    const auto inner = [&](int materialId, bool succeeds) {
        return table->transaction([&] { return store(table, materialId) && succeeds; });
    };
    EXPECT_TRUE(table->transaction([&] { return inner(1, true) && store(table, 2); }));
    EXPECT_EQ(query("SELECT material_id FROM tblHolderMaterials"), "1 2");

    // A failed inner one loses only its own writes; a failed outer one loses them all.
    EXPECT_TRUE(table->transaction([&] { return !inner(3, false) && store(table, 4); }));
    // The inner transaction succeeds, but its row 5 is kept only if the outer one commits, and
    // that one fails.
    EXPECT_FALSE(table->transaction([&] { return inner(5, true) && false; }));
    EXPECT_EQ(query("SELECT material_id FROM tblHolderMaterials"), "1 2 4");
}

TEST_F(Database, AccessorsMadeInOneTransactionJoinItAndCommitOnce) {
    // Made outside the shared transaction, this accessor sees only what is committed, so it can
    // tell when the commit happens.
    DaoHolderMaterials* before = DaoHolderMaterials::create();
    EXPECT_TRUE(AbstractDao::inOneTransaction([&] {
        DaoHolderMaterials* first = DaoHolderMaterials::create();
        DaoHolderMaterials* second = DaoHolderMaterials::create();
        const bool stored = store(first, 1) && second->transaction([&] { return store(second, 2); });
        // The second accessor sees the first one's uncommitted row, so both work inside one
        // transaction.
        EXPECT_EQ(second->getCount(), 2);
        EXPECT_EQ(before->getCount(), 0) << "committed before the end";
        return stored;
    }));
    EXPECT_EQ(before->getCount(), 2);

    // The write itself succeeds; the false answer alone rolls it back.
    EXPECT_FALSE(AbstractDao::inOneTransaction([&] { return store(DaoHolderMaterials::create(), 3) && false; }));
    EXPECT_EQ(query("SELECT material_id FROM tblHolderMaterials"), "1 2");
}

TEST_F(Database, StepsWrittenBehindCommitInOrderBeforeAnotherStatementAndTellOfAFailureLater) {
    DaoHolderMaterials* reader = DaoHolderMaterials::create();
    std::promise<void> go;
    // A shared future can be copied, which the step needs because it captures the future by value.
    const std::shared_future<void> released = go.get_future().share();
    std::vector<bool> told;
    AbstractDao::writeBehind(
        [released] {
            // Holds back the first step, and with it the queue, until the releaser lets go.
            released.wait();
            DaoHolderMaterials* table = DaoHolderMaterials::create();
            return table && table->transaction([&] { return store(table, 1); });
        },
        [&](bool stored) { told.push_back(stored); });
    // A step whose second table fails keeps its first, in the same commit, and tells.
    AbstractDao::writeBehind(
        [] {
            DaoHolderMaterials* table = DaoHolderMaterials::create();
            // Row 2 is stored by a transaction that succeeds, row 3 by one that fails. Row 2
            // therefore stays although the step as a whole answers false.
            return table && table->transaction([&] { return store(table, 2); }) &&
                   table->transaction([&] { return store(table, 3) && false; });
        },
        [&](bool stored) { told.push_back(stored); });
    // Another thread has to release the step, because this one is about to block in getCount().
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        go.set_value();
    });
    // Without waiting for the steps this would count nothing, or meet a locked file.
    EXPECT_EQ(reader->getCount(), 2);
    EXPECT_EQ(reader->getLastErrMsg(), "");
    releaser.join();
    EXPECT_EQ(query("SELECT material_id FROM tblHolderMaterials"), "1 2");

    EXPECT_THAT(told, IsEmpty()) << "told on the rendering thread only";
    // The answers are delivered by the scheduler, so they arrive only when frames are ticked, in
    // the order of the steps.
    for (int frame = 0; frame < 3; ++frame) scheduler().tick(0);
    EXPECT_THAT(told, ElementsAre(true, false));

    // Inside a transaction of this thread a step joins it at once.
    EXPECT_TRUE(AbstractDao::inOneTransaction([&] {
        AbstractDao::writeBehind([] { return store(DaoHolderMaterials::create(), 4); },
                                 [&](bool stored) { told.push_back(stored); });
        // The step has already run, but the reader stands outside the transaction and still counts
        // two rows until the commit.
        return reader->getCount() == 2;
    }));
    EXPECT_EQ(query("SELECT material_id FROM tblHolderMaterials"), "1 2 4");
    // No frame was ticked since, so the third answer did not wait for the scheduler.
    EXPECT_THAT(told, ElementsAre(true, false, true));
}

TEST_F(Database, AWriteThatMeetsAnotherThreadsTransactionWaitsForItsCommit) {
    // The title's master rows commit on a thread of their own; a write meanwhile waits instead of failing at once.
    std::promise<void> begun;
    std::thread other([&] {
        // This thread needs a pool of its own for the accessor it creates.
        const AutoreleasePool pool;
        DaoHolderMaterials* table = DaoHolderMaterials::create();
        ASSERT_TRUE(table);
        EXPECT_TRUE(table->transaction([&] {
            const bool stored = store(table, 1);
            // Signalled only after the write, when the lock is held, so the main thread's write is
            // sure to meet it.
            begun.set_value();
            // Keeps the transaction open long enough for the other write to run into it.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return stored;
        }));
    });
    begun.get_future().wait();
    DaoHolderMaterials* table = DaoHolderMaterials::create();
    EXPECT_TRUE(store(table, 2)) << table->getLastErrMsg();
    other.join();
    EXPECT_EQ(query("SELECT material_id FROM tblHolderMaterials ORDER BY material_id"), "1 2");
}

TEST_F(Database, ARebuildGivesThePackagedTablesWithoutTheirRows) {
    const std::vector<std::string> tables = DaoMst::create()->getMasterVersions().keys();
    ASSERT_EQ(tables.size(), 12u);
    std::map<std::string, std::string> packaged;
    // Remembers each table's column definitions before the rebuild, to be compared with those it
    // creates.
    for (const std::string& table : tables) packaged[table] = query("PRAGMA table_info(" + table + ")");

    ASSERT_TRUE(rebuild());
    // An ordinary rebuild must leave no error report behind.
    EXPECT_TRUE(takeErrorReport().isNull());
    const Dictionary versions = DaoMst::create()->getMasterVersions();
    EXPECT_EQ(versions.size(), 12u);
    for (const std::string& table : tables) {
        EXPECT_EQ(versions.getString(table), "1999-07-10");
        EXPECT_EQ(query("PRAGMA table_info(" + table + ")"), packaged[table]);
        EXPECT_EQ(query("SELECT COUNT(*) FROM " + table), "0");
    }
    // Of the tables for the player's own holdings, the rebuild makes these two; the one for
    // materials is not among them.
    EXPECT_EQ(query("SELECT name FROM sqlite_master WHERE name LIKE 'tbl%'"), "tblHolderArms tblHolderArmsSkill");
}

TEST_F(Database, ARebuildReportsAMissingFileAndGoesOn) {
    std::filesystem::remove(folder + "LocalDB.db");
    // The missing file is reported but does not stop the rebuild, which still succeeds and lists
    // all 12 tables.
    EXPECT_TRUE(rebuild());
    EXPECT_EQ(takeErrorReport()["message"].asString(), "-74");
    EXPECT_EQ(DaoMst::create()->getCount(), 12);
}

TEST_F(Database, AFinishedDownloadIsSkippedForItsRevisionAndKind) {
    // Stored through one accessor and read through another, so the entry has to come from the
    // file.
    ASSERT_TRUE(DownloadDao::create()->replaceData({"a.png", 120, 2}));

    DownloadDao* resume = DownloadDao::create();
    // A stored revision of 120 covers itself and older ones such as 99, but not 121. Another kind
    // or another name has no entry, so it is still to be loaded.
    EXPECT_FALSE(resume->isDownloadTarget({"a.png", 120, 2}));
    EXPECT_FALSE(resume->isDownloadTarget({"a.png", 99, 2}));
    EXPECT_TRUE(resume->isDownloadTarget({"a.png", 121, 2}));
    EXPECT_TRUE(resume->isDownloadTarget({"a.png", 120, 3}));
    EXPECT_TRUE(resume->isDownloadTarget({"b.png", 120, 2}));

    // With the table gone, the accessor that dropped it takes the file for a target again, and a
    // new accessor starts with an empty table.
    resume->dropTable();
    EXPECT_TRUE(resume->isDownloadTarget({"a.png", 120, 2}));
    EXPECT_EQ(DownloadDao::create()->getCount(), 0);
}

TEST_F(Database, TheSampleStoreKeepsAValue) {
    using namespace SampleKeyValueStore;
    // The table must exist first; until then a value is refused and false returned.
    EXPECT_FALSE(sqliteSetValueForKey("key", "value"));
    ASSERT_TRUE(sqliteCreateTable());
    EXPECT_TRUE(sqliteSetValueForKey("key", "value"));
    EXPECT_EQ(sqliteGetValueForKey("key"), "value");
}

}  // namespace
