/*
 * Checks the queries on the game's master tables and the update that a version check applies to
 * them, using a local database that the base fixture sets up. One known grimoire with its two
 * skills is added to the packaged rows, so that a test can tell which column a value came from.
 * The updates are fed as JSON replies and then judged through plain SQL, the recorded versions and
 * the error report. Triggers and malformed rows provoke failures halfway, which shows how much is
 * undone.
 */
#include <gmock/gmock.h>

#include "game/collection/records/GrimoireModel.h"
#include "game/data/database/DaoMst.h"
#include "game/data/database/LocalDBUtil.h"
#include "game/data/database/VersionCheck.h"
#include "game/social/helpers/HelperLayerModel.h"
#include "tests/support/LocalDatabaseFixture.h"

namespace {

using namespace engine;
using testing::HasSubstr;
using testing::IsEmpty;

class MasterData : public support::LocalDatabaseFixture {
protected:
    /// Grimoire 900, with a different value in every column that the queries read.
    void SetUp() override {
        // The base fixture goes first, because the statements below need its database.
        LocalDatabaseFixture::SetUp();
        // The grimoire points to skill 901 and group skill 902, and both must exist for the joins.
        // Columns left out here keep their defaults, which is how evolution_id comes to be NULL.
        execute(R"(
            INSERT INTO mst_grimoires (grimoire_id, name_en, `name_zh-Hant`, color, rare, cost, init_level, max_level,
                                       type_id, skill_id, group_skill_id)
                VALUES (900, 'Newt', '蠑螈', 2, 3, 4, 5, 6, 1, 901, 902);
            INSERT INTO mst_skills (skill_id, name_en, skill_cost, max_level, effect_id, effect_value, effect_value2)
                VALUES (901, 'Splash', 7, 8, '9400', 1.5, 2.5);
            INSERT INTO mst_group_skills (group_skill_id, effect_id, effect_color, effect_value) VALUES (902, 200, 1, 3.5);
        )");
        master = DaoMst::create();
    }

    DaoMst* master = nullptr;
};

TEST_F(MasterData, AGrimoireIsJoinedWithItsSkills) {
    const GrimoireModel* model = master->getGrimoireModel(900);
    EXPECT_EQ(model->getSkillName(), "Splash");
    EXPECT_EQ(model->getRare(), 3);
    EXPECT_EQ(model->getMaxLevel(), 8) << "the skill's, not the grimoire's";

    const Dictionary data = master->getGrimoireData("900");
    EXPECT_EQ(data.size(), 26u);
    EXPECT_EQ(data["max_level"], "6");
    EXPECT_EQ(data["tribe_name"], "Attack");
    EXPECT_EQ(data["s_effect_value2"], "2.5");
    EXPECT_EQ(data["evolution_id"], "0") << "a NULL column";

    // The same id as text and as number yields one row, and the unknown 999 yields none.
    const auto helpers = master->getHelperLayerModelModelList({"900", 900, 999});
    ASSERT_EQ(helpers.size(), 1u);
    EXPECT_EQ(helpers[0]->color, kColorBlue);
    EXPECT_EQ(helpers[0]->level, 5);
    EXPECT_EQ(helpers[0]->skillEffectId, 9400);
    // 3.5 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(helpers[0]->groupSkillEffectValue, 3.5f);
}

TEST_F(MasterData, NamesComeInThePlayersLanguage) {
    setCurrentLanguage(Language::TraditionalChinese);
    EXPECT_EQ(LocalDBUtil::getGrimoireName(900), "蠑螈");
}

TEST_F(MasterData, UnknownIdsAnswerNothing) {
    EXPECT_FALSE(master->getGrimoireModel(999));
    EXPECT_EQ(LocalDBUtil::getGrimoireName(999), "");
    EXPECT_TRUE(master->getGrimoireData("999").empty());
    EXPECT_THAT(master->getHelperLayerModelModelList({}), IsEmpty());
    EXPECT_THAT(master->getArmsData(999), IsEmpty());
    EXPECT_FALSE(master->getDungeonLayerData(1, 999));
    EXPECT_EQ(master->getScenarioId(1, 999), 0);
}

TEST_F(MasterData, AnIdThatIsNoNumberFindsNothing) {
    // Grimoire 1 exists. Had the texts below been pasted into the SQL or read up to their first
    // odd character, they would find it, or grimoire 900, instead of nothing.
    ASSERT_FALSE(master->getGrimoireData("1").empty());
    for (const char* id : {"1 OR 1=1", "1abc", "900 ", "", "x"}) {
        EXPECT_TRUE(master->getGrimoireData(id).empty()) << id;
        EXPECT_THAT(master->getHelperLayerModelModelList({id}), IsEmpty()) << id;
    }
    // Text that is no number is merely left out of the list, but a value of another kind empties
    // the result, even though 900 stands beside it. The last check has only the bad text and still
    // finds 900.
    const auto helpers = master->getHelperLayerModelModelList({"1 OR 1=1", "900", Dictionary{}});
    EXPECT_THAT(helpers, IsEmpty()) << "an id that is no text nor number spoils the list";
    EXPECT_EQ(master->getHelperLayerModelModelList({Value("1 OR 1=1"), Value("900")}).size(), 1u);
}

TEST_F(MasterData, ThePackagedTablesAnswerEveryQuery) {
    EXPECT_EQ(master->getDungeonsData().at(1)->name, "Whisperleaf Forest");
    EXPECT_EQ(master->getDungeonLayerData().at(0)->battles, 4) << "the tutorial floor";
    EXPECT_EQ(master->getDungeonLayerData(2, 6)->branch, 2);
    EXPECT_EQ(master->getScenarioId(2, 1), 5);
    EXPECT_EQ(master->getArmsData(101).at(0)->max_level_over, 7);
    EXPECT_EQ(master->getArmsEvolutionData(101, 3).size(), 2u);
    EXPECT_EQ(master->getArmsEvolutionJoinMaterialData(101, 2).at(0)->material_name, "Iron Sand");
    EXPECT_EQ(master->getMaterialsData().at(1)->price, 20);
    EXPECT_EQ(master->getMaterialsSpot().at(3)->charge_limit, 3);
    // The f matters: the double nearest to 0.43 differs from the float and would not compare
    // equal.
    EXPECT_EQ(master->getPatterns().at(0)->occur_rate, 0.43f);
    EXPECT_EQ(master->getEvolutionInfo(107), (Dictionary{{"404", "1"}}));
}

TEST_F(MasterData, EvolutionRowsAreGroupedWhereverTheyStand) {
    // The rows of 900 stand on either side of one for 901. Grouping that looked only at
    // neighbouring rows would lose or split one of them.
    execute("INSERT INTO mst_evolutions VALUES (900, 1, 2, ''), (901, 5, 1, ''), (900, 9, 3, '')");
    EXPECT_EQ(master->getEvolutionInfo().at(900), (Dictionary{{"1", "2"}, {"9", "3"}}));
}

TEST_F(MasterData, ThePackageIsInstalledOnlyWhenItIsNewer) {
    // No installed version is recorded yet, which counts as older than the package. Resetting the
    // record below brings this state back.
    EXPECT_TRUE(DaoMst::isMustVersionUp());
    userDefaults().set(DaoMst::kInstalledVersionKey, std::to_string(DaoMst::getMstVersion()));
    EXPECT_FALSE(DaoMst::isMustVersionUp());
    DaoMst::resetDBFileVersion();
    EXPECT_TRUE(DaoMst::isMustVersionUp());
}

TEST_F(MasterData, TheVersionCheckReplacesWholeRowsAndRecordsTheVersions) {
    // The row for 900 carries only a name, so its rare value falls from 3 to 0 instead of being
    // kept. The quotes belong to the name and must reach the table unchanged.
    EXPECT_TRUE(VersionCheck::apply(reply(R"({
        "diffs": {"mst_skills": [], "mst_grimoires": [{"grimoire_id": "900", "name_zh-Hant": "'新'"}],
                  "mst_patterns": [{"pattern_id": "Z", "block_id": "U", "one-way": "1", "all": "6"}]},
        "versions": {"mst_patterns": "2030-01-01"}})")));

    EXPECT_EQ(query("SELECT `name_zh-Hant`, rare FROM mst_grimoires WHERE grimoire_id = 900"), "'新'|0");
    EXPECT_EQ(master->getPatterns().back()->one_way, 1);
    const Dictionary next = VersionCheck::parameters();
    EXPECT_EQ(next["versions"].size(), 12u);
    EXPECT_EQ(next["versions"]["mst_patterns"], "2030-01-01");
    // Both revisions are sent as -1 while none has been stored.
    EXPECT_EQ(next.getDictionary("revisions"), (Dictionary{{"foreground", "-1"}, {"background", "-1"}}));
}

TEST_F(MasterData, ABadRowUndoesItsTableAndStopsTheCheck) {
    const Dictionary versions = master->getMasterVersions();
    // In turn: a name that SQLite accepts for a table without its being a declared column, a
    // column name that carries SQL, text for a numeric id, a row without columns, and a value that
    // is no row at all.
    for (const char* badRow :
         {R"({"rowid": "5"})", R"({"skill_id`) SELECT 1 --": "5"})", R"({"skill_id": "x"})", "{}", "3"}) {
        SCOPED_TRACE(badRow);
        EXPECT_FALSE(VersionCheck::apply(reply(engine::format(R"({
            "diffs": {"mst_types": [{"type_id": "50"}], "mst_skills": [{"skill_id": "950"}, %s],
                      "mst_grimoires": [{"grimoire_id": "950"}]},
            "versions": {"mst_grimoires": "2030-01-01"}})",
                                                              badRow))));

        // Grimoire 950 is kept although it stands last in the reply, skill 950 is undone although
        // its own row was good, and the types are not reached although they stand first. Tables
        // are therefore not handled in the order of the JSON text, and each is undone on its own.
        EXPECT_EQ(query("SELECT MAX(grimoire_id), MAX(s.skill_id) FROM mst_grimoires, mst_skills s"), "950|901");
        EXPECT_EQ(query("SELECT COUNT(*) FROM mst_types WHERE type_id = 50"), "0");
        // The versions stay as they were, even for the grimoires, whose row did go in.
        EXPECT_EQ(master->getMasterVersions(), versions);
        EXPECT_THAT(takeErrorReport()["json"].asString(), HasSubstr("テーブル名[mst_skills]"));
    }
}

TEST_F(MasterData, TheVersionsAreWrittenOnlyWithDiffsAndOnlyTogether) {
    const Dictionary versions = master->getMasterVersions();
    // Versions without diffs count as success but are not stored, while diffs without versions are
    // a failure. The comparison at the end covers both.
    EXPECT_TRUE(VersionCheck::apply(reply(R"({"versions": {"mst_arms": "2030-01-01"}})")));
    EXPECT_FALSE(VersionCheck::apply(reply(R"({"diffs": {}})")));

    // The trigger lets mst_arms through and refuses mst_types. FAIL does not take back what was
    // written before it, so the old version of mst_arms returns only if both writes share a
    // transaction that is rolled back.
    execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON mst_version WHEN NEW.version = 'bad' BEGIN SELECT RAISE(FAIL, 'no'); "
        "END");
    EXPECT_FALSE(
        VersionCheck::apply(reply(R"({"diffs": {}, "versions": {"mst_arms": "2030-01-01", "mst_types": "bad"}})")));
    EXPECT_EQ(master->getMasterVersions(), versions);
}

}  // namespace
