/*
 * Runs the reset of the local master database and compares the tables with those of the packaged
 * archive. The fixture's reset() returns which callback was called, and masterRows() reads the
 * database through a connection of its own. The first test covers a successful refill, the second
 * two ways of failing.
 */
#include "game/data/legacy/ResetLocalDB.h"

#include <gmock/gmock.h>

#include "game/app/Settings.h"
#include "game/data/database/DaoMst.h"
#include "game/data/files/OVFileUtils.h"
#include "tests/support/GameTest.h"

namespace {

using namespace engine;
using server::Fault;

class DatabaseReset : public support::StageTest {
protected:
    /// Runs a reset to its end and answers which of its callbacks were called.
    std::string reset() {
        std::string calls;
        ResetLocalDB::create()->setTarget([&] { calls += "success"; }, [&] { calls += "failure"; });
        // The callbacks write to a local string, so the reset must finish before this method
        // returns. A callback called twice would show up as a doubled word.
        game.settle();
        return calls;
    }

    /// Every row of every master table, in no order.
    static std::map<std::string, std::set<SqlValues>> masterRows() {
        ZQSQLiteManager connection;
        connection.openDatabase(AbstractDao::kLocalDatabase);
        // The database is encrypted; the pass phrase has to be given before the first query.
        connection.authDatabase(settings::databasePassPhrase);
        std::map<std::string, std::set<SqlValues>> tables;
        for (const SqlValues& table :
             connection.getValuesForKey("SELECT name FROM sqlite_master WHERE type = 'table'")) {
            const auto rows = connection.getValuesForKey("SELECT * FROM " + table[0]);
            // Sets ignore row order, but equal rows collapse into one. An empty table still gets
            // its entry.
            tables[table[0]].insert(rows.begin(), rows.end());
        }
        return tables;
    }
};

TEST_F(DatabaseReset, TheServerRefillsItWithExactlyThePackagedRows) {
    const std::string folder = ZQSQLiteManager::getSqliteDirPath();
    std::filesystem::copy_file(fileUtils().fullPath("stateless/LocalDB/LocalDB.zip"), folder + "LocalDB.zip");
    ASSERT_TRUE(OVFileUtils::unzipFileToDir(folder + "LocalDB.zip", folder));
    // Has to be read before the reset, which works on the same database.
    const auto packaged = masterRows();
    ASSERT_EQ(packaged.size(), 13u);

    EXPECT_EQ(reset(), "success");
    EXPECT_EQ(masterRows(), packaged);
}

TEST_F(DatabaseReset, ItsTargetHearsOfEveryKindOfFailure) {
    // One fault gives no answer at all, the other a proper reply with an error code; both must
    // reach the failure callback.
    for (const Fault& fault : {Fault::drop(), Fault::reply(-9999)}) {
        server().inject("user/ver/", fault);
        EXPECT_EQ(reset(), "failure");
        EXPECT_EQ(DaoMst::create()->getMasterVersions()["mst_arms"], "1999-07-10");
    }
}

}  // namespace
