/*
 * Drives AccountFile and PackagedMaster against real files in the test's own folder: the SQLite
 * file U001.dat and the master database LocalDB.db. The account tests put rows, views and triggers
 * in place with SQL of their own, so that a call meets a state its own writes would not produce,
 * and then compare what it returns with what the table holds. The installation tests run
 * installIfNeeded over a present, an outdated and a missing database, and once with the disk
 * filling up halfway. Each test builds on the steps before it, so their order matters.
 */
#include <gmock/gmock.h>

#include "game/data/database/DaoMst.h"
#include "game/home/title/AccountFile.h"
#include "game/home/title/PackagedMaster.h"
#include "host/Files.h"
#include "tests/support/Disk.h"
#include "tests/support/GameTest.h"

namespace fs = std::filesystem;
using engine::userDefaults;
using testing::ElementsAre;

namespace {

class AccountFiles : public support::StageTest {
protected:
    static std::vector<SqlValues> run(const std::string& sql) {
        ZQSQLiteManager file;
        file.openDatabase("U001.dat");
        return file.getValuesForKey(sql);
    }
    static std::vector<SqlValues> storedIds() { return run("SELECT user_id FROM system_setting"); }
    std::string bytes() { return host::readFile(files() / "U001.dat"); }

    const Account first{7, "first-secret"}, second{9, "second-secret"};
};

// The read has two kinds of empty answer: nullopt before clear() has made the file usable, and a
// default Account once the table is there without a readable row.
TEST_F(AccountFiles, APasswordInTheClearIsAcceptedAndProtectedAtTheNextWrite) {
    EXPECT_EQ(AccountFile::read(), std::nullopt);
    ASSERT_TRUE(AccountFile::clear());
    EXPECT_EQ(AccountFile::read(), Account());

    run("INSERT INTO system_setting VALUES (7, 'first-secret', 0)");
    EXPECT_EQ(AccountFile::read(), first);
    ASSERT_TRUE(AccountFile::rewrite(first));
    EXPECT_EQ(AccountFile::read(), first);
    // The search covers the whole file, so a plain copy left over in a freed page would fail it
    // just as one in the row would.
    EXPECT_THAT(bytes(), testing::Not(testing::HasSubstr(first.password)));

    // A NULL password does not make the row unreadable: the id 7 survives with an empty password.
    run("UPDATE system_setting SET password = NULL");
    EXPECT_EQ(AccountFile::read(), (Account{7, ""}));
}

TEST_F(AccountFiles, ANewAccountKeepsARowThatCannotBeReadAndIsFoundBehindIt) {
    ASSERT_TRUE(AccountFile::add(first).get());
    // Two more digits spoil the stored password, so row 7 no longer reads, yet it stays in the
    // table and must be counted below.
    run("UPDATE system_setting SET password = password || '00'");
    EXPECT_EQ(AccountFile::read(), Account());

    ASSERT_TRUE(AccountFile::add(second).get());
    EXPECT_EQ(AccountFile::read(), second);
    EXPECT_EQ(storedIds().size(), 2u);
}

TEST_F(AccountFiles, ARewriteLeavesExactlyOneRowOrChangesNothing) {
    ASSERT_TRUE(AccountFile::add(first).get());
    EXPECT_FALSE(AccountFile::rewrite({0, "nobody"}));
    EXPECT_FALSE(AccountFile::add({0, "nobody"}).get());
    // The trigger aborts each insert. Row 7 must still be there afterwards, so a rewrite may not
    // lose the old row when the new one cannot be stored.
    run("CREATE TRIGGER full BEFORE INSERT ON system_setting BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_FALSE(AccountFile::rewrite(second));
    EXPECT_THAT(storedIds(), ElementsAre(SqlValues{"7"}));

    run("DROP TRIGGER full");
    EXPECT_TRUE(AccountFile::rewrite(second));
    EXPECT_THAT(storedIds(), ElementsAre(SqlValues{"9"}));
}

// The inserts succeed as far as SQLite is concerned, so a result taken from the statement's status
// alone would wrongly be true.
TEST_F(AccountFiles, AWriteThatStoresNothingFails) {
    // A view in the table's place, whose trigger takes every row and keeps none.
    run("CREATE TABLE kept (user_id INTEGER PRIMARY KEY, password TEXT, version REAL)");
    run("CREATE VIEW system_setting AS SELECT * FROM kept");
    run("CREATE TRIGGER swallow INSTEAD OF INSERT ON system_setting BEGIN SELECT 1; END");
    EXPECT_FALSE(AccountFile::add(first).get());
    EXPECT_FALSE(AccountFile::rewrite(first));
    EXPECT_EQ(AccountFile::read().value_or(Account()), Account());
}

class MasterInstallation : public support::StageTest {
protected:
    static bool hasMaterials() { return !DaoMst::create()->getMaterialsData().empty(); }

    const fs::path database = files() / "LocalDB.db";
};

TEST_F(MasterInstallation, ReplacesOnlyAMissingOrOlderDatabase) {
    PackagedMaster::installIfNeeded();
    EXPECT_TRUE(hasMaterials());
    EXPECT_TRUE(fs::exists(files() / "LocalDB.zip"));
    game.step();

    // This text is no database, so finding it unchanged shows that a present file of the current
    // version is left alone.
    host::writeFile(database, "patched");
    PackagedMaster::installIfNeeded();
    EXPECT_EQ(host::readFile(database), "patched");

    // A recorded version one below the current one makes the same file count as outdated, and now
    // it is replaced.
    userDefaults().set(DaoMst::kInstalledVersionKey, std::to_string(DaoMst::getMstVersion() - 1));
    PackagedMaster::installIfNeeded();
    EXPECT_TRUE(hasMaterials());
    EXPECT_FALSE(DaoMst::isMustVersionUp());
}

TEST_F(MasterInstallation, AFailureLeavesNothingBehindAndIsTriedAgain) {
    PackagedMaster::installIfNeeded();
    // With the database gone the next call has to install again, while the archive of the first
    // installation stays for comparison.
    fs::remove(database);
    const std::string archive = host::readFile(files() / "LocalDB.zip");
    // Half the archive's size makes the copy stop partway.
    support::disk::fillAfter(files(), std::ssize(archive) / 2);

    game.expectErrorReport("copy fail?");
    PackagedMaster::installIfNeeded();
    support::disk::recover();
    EXPECT_EQ(host::readFile(files() / "LocalDB.zip"), archive) << "a copy takes the old one's place only when whole";
    EXPECT_FALSE(fs::exists(database));
    EXPECT_FALSE(fs::exists(files() / "LocalDB.db.part"));

    // The first query makes an empty file, which must not pass for an installation.
    EXPECT_FALSE(hasMaterials());
    game.settle();
    PackagedMaster::installIfNeeded();
    EXPECT_TRUE(hasMaterials());
}

}  // namespace
