/*
 * Checks how a player's own grimoires, swords, materials, spots and parties get from server
 * replies into the local tables and back out as records and models. The fixture sends three sample
 * replies through the update functions, so reading tests start from rows stored the regular way.
 * Reads join the rows with the master data, which hides ids unknown there, while raw SQL still
 * sees them. Parties also set flags on the grimoire and sword rows, and these must stay in step.
 * Failing statements are provoked by triggers, after which the old rows must still be there.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "game/collection/records/MaterialModel.h"
#include "game/collection/records/PartyModel.h"
#include "game/data/database/DaoHolderMaterials.h"
#include "game/data/database/DaoMaterialsAppearance.h"
#include "game/data/database/DaoMaterialsSpots.h"
#include "game/data/database/DaoParties.h"
#include "game/data/database/LocalDBUtil.h"
#include "game/data/player/UserModel.h"
#include "game/home/village/MaterialsAppearanceModel.h"
#include "game/home/village/MaterialsSpotsModel.h"
#include "tests/support/LocalDatabaseFixture.h"

namespace {

using namespace engine;
using namespace LocalDBUtil;
using testing::ElementsAre;
using testing::IsEmpty;

// The rows are stored under the current user, not under the user_id given here, and a favourite
// mark of 2 is stored as 1. Entries 2 and 4 are copies of the same grimoire 101 at different
// levels.
constexpr char kGrimoires[] = R"([
    {"SEQ": "1", "user_id": "99", "grimoire_id": "1", "level": "3", "experience": "4", "hp": "50", "attack": "60",
     "heal": "70", "need_exp": "80", "coefficient": "0.25", "skill_level": "2", "gain_experience": "90",
     "is_favorite": "2"},
    {"SEQ": "2", "grimoire_id": "101", "level": "9"},
    {"SEQ": "3", "grimoire_id": "401", "level": "1"},
    {"SEQ": "4", "grimoire_id": "101", "level": "3"}])";

// Several entries are odd on purpose. Sword 13, material 999 and spot 9 do not show up when read
// through the master data, sword 11 has one adjust instead of six, and the first party has empty
// places and a member 77 that nobody owns.
constexpr char kUserInfo[] = R"({
    "my_arms": [{"SEQ": "12", "arm_id": "102", "level": "2", "limit_level": "5", "is_favorite": "1",
                 "adjusts": ["1.5", "2", "3", "4", "5", "6"]},
                {"SEQ": "11", "arm_id": "101", "adjusts": ["7"]},
                {"SEQ": "13", "arm_id": "999"}],
    "my_materials": {"3": "30", "1": "10", "999": "1"},
    "my_materials_spots": {"1": "100", "2": "-1", "9": "0"},
    "opend_spot": {"2": "0"},
    "parties": [{"SEQ": 1, "party1": 4, "party2": "0", "party3": 77, "party5": "2", "equip": 12},
                {"SEQ": "2", "party1": "2", "equip": "0"}]})";

constexpr char kLogin[] = R"([{"materials_spots_appearance": {"2": {"5": "100"}, "1": {"2": "62.5", "1": "37.5"}}}])";

// A fingerprint of all six tables, compared before and after an update that should change nothing.
// Each part gives two numeric columns, because UNION ALL needs the same number of columns
// throughout.
constexpr char kAllOwnedRows[] = R"(
    SELECT SEQ, is_partymember FROM tblHolderGrimoires UNION ALL SELECT SEQ, is_equip FROM tblHolderArms
    UNION ALL SELECT material_id, count FROM tblHolderMaterials UNION ALL SELECT seq, party1 FROM tblParties
    UNION ALL SELECT material_spot_id, elapsed_time FROM tblMaterialsSpots
    UNION ALL SELECT material_id, occur_rate FROM tblMaterialsAppearance)";

class OwnedData : public support::LocalDatabaseFixture {
protected:
    void SetUp() override {
        LocalDatabaseFixture::SetUp();
        // The grimoires come before the user information, whose parties mark their members on rows
        // that have to exist by then.
        ASSERT_TRUE(updateLocalGears(reply(kGrimoires)));
        ASSERT_TRUE(updateUserInfo(reply(kUserInfo)));
        ASSERT_TRUE(updateMaterialsAppearance(reply(kLogin)));
        grimoires = DaoHolderGrimoires::create();
    }

    // Keeps the order of the records, so one comparison checks both the selection and the sorting.
    template <class Record>
    static std::vector<int> seqs(const RefVector<Record>& records) {
        std::vector<int> result;
        for (const Record* record : records) result.push_back(record->SEQ);
        return result;
    }

    DaoHolderGrimoires* grimoires = nullptr;
};

TEST_F(OwnedData, AGrimoireComesBackWithItsMasterDataAndSurvivesItsModel) {
    const std::string stored = "1|7|1|3|4|2|0|50|60|70|80|0.25|90|1";
    EXPECT_EQ(query("SELECT * FROM tblHolderGrimoires WHERE SEQ = 1"), stored);

    // An empty first argument sets no condition on the grimoire id, so only the SEQ of 1 selects.
    const GrimoireModel* model = grimoires->getHolderGrimoires({}, 1).at(0)->convGrimoireModel();
    EXPECT_EQ(model->getName(), "Cindrel");
    EXPECT_EQ(model->getColorAttr(), kColorRed);
    EXPECT_EQ(model->getAttack(), 60);
    EXPECT_EQ(model->getMaxLevel(), 15);
    EXPECT_EQ(model->getSkillMaxLevel(), 3);
    EXPECT_EQ(model->getEffectId(), 10);
    EXPECT_EQ(model->getGroupSkillEffectValue(), 1.5f);

    DtoHolderGrimoires* record = DtoHolderGrimoires::create();
    // Set by hand, while the other values return by way of the model. The comparison of the whole
    // row at the end shows that none is lost on the way.
    record->coefficient = 0.25f;
    record->convDto(model);
    ASSERT_TRUE(grimoires->deleteHolderGrimoire(1) && grimoires->insertNewHolderGrimoire(record));
    EXPECT_EQ(query("SELECT * FROM tblHolderGrimoires WHERE SEQ = 1"), stored);
}

TEST_F(OwnedData, GrimoiresAreFilteredAndSorted) {
    using enum HGRIMOIRES_SORT_TARGET;
    EXPECT_THAT(seqs(grimoires->getHolderGrimoires()), ElementsAre(2, 4, 1, 3));
    // The levels of 1 to 4 are 3, 9, 1 and 3. Ascending, 3 comes first and 2 last; 4 and 1 tie and
    // are settled by the descending SEQ. The value cast from 24 does not disturb this.
    EXPECT_THAT(seqs(grimoires->getHolderGrimoires({LevelAsc, HGRIMOIRES_SORT_TARGET(24), SeqDesc})),
                ElementsAre(3, 4, 1, 2));
    EXPECT_THAT(seqs(grimoires->getHolderGrimoires(101)), ElementsAre(2, 4));
    // Both conditions have to hold, and SEQ 1 is a copy of grimoire 1, not of 101.
    EXPECT_THAT(seqs(grimoires->getHolderGrimoires(101, 1)), IsEmpty());
    // SEQ 2 drops out through the second list and SEQ 3, a grimoire 401, through the first.
    EXPECT_THAT(seqs(grimoires->getHolderGrimoiresWithList({1, 101}, {1, 3, 4}, {SeqAsc})), ElementsAre(1, 4));
    // An empty list means no condition, not that nothing matches.
    EXPECT_EQ(grimoires->getHolderGrimoiresWithList({}, {}).size(), 4u);
    EXPECT_EQ(grimoires->getCountOfEachGrimoires(), (std::map<int, int>{{1, 1}, {101, 2}, {401, 1}}));

    std::vector<int> many(2000);
    // The list runs from 4 to 2003 and only 4 is owned. Such a long list must still give a working
    // query.
    std::iota(many.begin(), many.end(), 4);
    EXPECT_THAT(seqs(grimoires->getHolderGrimoiresWithList({}, many)), ElementsAre(4));

    // The parties from the set-up have marked members already, so the flags are cleared before a
    // single one is set.
    ASSERT_TRUE(grimoires->resetPartyFlag() && grimoires->setPartyFlag(3, 1));
    EXPECT_THAT(seqs(grimoires->getPartyGrimoires()), ElementsAre(3));
}

TEST_F(OwnedData, AGrimoireIsListedOnlyWhileItAndBothItsSkillsAreValid) {
    // Grimoire 101 takes both of its copies, 2 and 4, out of the list. Skill 1 then takes out SEQ
    // 1, and without group skill 0 the last one goes too, so even that row must be present for the
    // join.
    execute("UPDATE mst_grimoires SET valid_flg = 0 WHERE grimoire_id = 101");
    EXPECT_THAT(seqs(grimoires->getHolderGrimoires()), ElementsAre(1, 3));
    execute("UPDATE mst_skills SET valid_flg = 0 WHERE skill_id = 1");
    EXPECT_THAT(seqs(grimoires->getHolderGrimoires()), ElementsAre(3));
    execute("DELETE FROM mst_group_skills WHERE group_skill_id = 0");
    EXPECT_THAT(grimoires->getHolderGrimoires(), IsEmpty());
}

TEST_F(OwnedData, AnotherUserNeitherSeesNorDeletesTheRows) {
    UserModel::getInstance()->setUid(kUserId + 1);
    EXPECT_THAT(DaoHolderArms::create()->getHolderArms(), IsEmpty());
    EXPECT_THAT(DaoHolderMaterials::create()->getHolderMaterials(), IsEmpty());
    EXPECT_THAT(DaoMaterialsSpots::create()->getMaterialsSpots(), IsEmpty());

    // This SEQ is in use by the first user as well, and both rows have to exist side by side.
    ASSERT_TRUE(updateLocalGears(reply(R"([{"SEQ": "1", "grimoire_id": "5"}])")));
    // Grimoire 2 belongs to the other user: the call succeeds but removes nothing. getCount counts
    // the rows of both users, four and one.
    ASSERT_TRUE(grimoires->deleteHolderGrimoire(2));
    EXPECT_THAT(seqs(grimoires->getHolderGrimoires()), ElementsAre(1));
    EXPECT_EQ(grimoires->getCount(), 5);
}

TEST_F(OwnedData, SwordsKeepTheirAdjustsAndKnowWhetherTheyAreEquipped) {
    DaoHolderArms* swords = DaoHolderArms::create();
    EXPECT_THAT(seqs(swords->getHolderArms()), ElementsAre(11, 12));
    // Sword 11 has no value for this adjust and counts as 0, so it comes after 12.
    EXPECT_THAT(seqs(swords->getHolderArmsWithList({101, 102}, {}, {HARMS_SORT_TARGET::HpAdjustDesc})),
                ElementsAre(12, 11));
    EXPECT_EQ(query("SELECT red_adjust, blue_adjust, hp_adjust, is_equip FROM tblHolderArms WHERE SEQ = 11"),
              "7.0|0.0|0.0|0");

    const SwordModel* sword = swords->getHolderArms(102).at(0)->convSwordModel();
    EXPECT_EQ(sword->name, "Kindling");
    DtoHolderArms* record = DtoHolderArms::create();
    record->convDto(sword);
    // The row is deleted first, so everything compared below must have travelled through the
    // model.
    ASSERT_TRUE(swords->deleteHolderArm(12) && swords->replaceHolderArm(record));
    EXPECT_EQ(query("SELECT * FROM tblHolderArms WHERE SEQ = 12"), "12|7|102|2|5|1|1.5|2.0|3.0|4.0|5.0|6.0|0|0|1");
}

TEST_F(OwnedData, TheVillageReadsMaterialsSpotsAndRates) {
    const auto materials = DaoHolderMaterials::create()->getHolderMaterials();
    ASSERT_EQ(materials.size(), 2u);
    const MaterialModel* shard = materials[1]->convMaterialModel();
    // The reply gives materials by id without a SEQ, and the model shows -1 in its place.
    EXPECT_EQ(std::tuple(shard->seq, shard->name, shard->count), std::tuple(-1, "Flame Shard", 30));
    EXPECT_EQ(DaoHolderMaterials::create()->getHolderMaterialsInMaterialId({2, 3}).size(), 1u);

    const auto spots = DaoMaterialsSpots::create()->getMaterialsSpots();
    ASSERT_EQ(spots.size(), 2u);
    EXPECT_EQ(spots[0]->convMaterialsSpotsModel()->elapsedTime, 100);
    EXPECT_EQ(spots[0]->convMaterialsSpotsModel()->chargeTime, 180);
    // The reply gives spot 2 twice, as -1 among the spots and as 0 among those opened, and the
    // latter is what counts.
    EXPECT_EQ(spots[1]->elapsed_time, 0) << "it has just opened";

    // The set-up has stored these rates already. Storing them again must replace the rows, so
    // there are still three and not six.
    ASSERT_TRUE(updateMaterialsAppearance(reply(kLogin)));
    const auto rates = DaoMaterialsAppearance::create()->getMaterialsAppearance();
    ASSERT_EQ(rates.size(), 3u);
    EXPECT_EQ(rates[0]->convMaterialsAppearanceModel()->occurRate, 62.5f);
    EXPECT_EQ(rates[2]->material_spot_id, 2);
}

TEST_F(OwnedData, PartiesCloseUpAndKeepTheFlagsInStep) {
    DaoParties* table = DaoParties::create();
    const auto parties = table->getPartyModels();
    ASSERT_EQ(parties.size(), 2u);
    // The places hold 4, 0, 77, nothing and 2. Empty places and the unowned 77 are skipped, which
    // leaves 4 and 2 in that order.
    ASSERT_EQ(parties[0]->getGrimoires().size(), 2u);
    EXPECT_EQ(parties[0]->getGrimoires()[0]->getSeqNo(), 4);
    EXPECT_EQ(parties[0]->getGrimoires()[1]->getSeqNo(), 2);
    EXPECT_EQ(parties[0]->getArms()->seq, 12);
    // An equip of 0 stands for no sword and gives null.
    EXPECT_FALSE(parties[1]->getArms());
    EXPECT_FALSE(table->getParty(3));

    DtoParties* first = table->getParty(1);
    first->party1 = 1;
    first->party5 = 0;
    first->equip = 11;
    ASSERT_TRUE(table->replaceParties(first));
    // Grimoire 2 has left the first party but keeps its flag, because the second party still holds
    // it. Grimoire 4 is in no party any more and loses its flag.
    EXPECT_EQ(query("SELECT SEQ FROM tblHolderGrimoires WHERE is_partymember = 1"), "1 2");
    EXPECT_EQ(query("SELECT SEQ FROM tblHolderArms WHERE is_equip = 1"), "11");

    ASSERT_TRUE(table->deleteParties());
    EXPECT_THAT(table->getPartyModels(), IsEmpty());
    // Reading no parties at all is reported as an error, besides giving an empty list.
    EXPECT_EQ(takeErrorReport()["json"], "Party Count is Zero!");
}

TEST_F(OwnedData, PartiesCanArriveBeforeAnyGrimoireOrSword) {
    // The tables are gone altogether, not just empty, and storing the parties must succeed even
    // so.
    execute("DROP TABLE tblHolderGrimoires; DROP TABLE tblHolderArms");
    EXPECT_TRUE(updatePartyInfo(reply(kUserInfo)));
}

TEST_F(OwnedData, AnEmptyOrMalformedPartLeavesTheOldRows) {
    const std::string before = query(kAllOwnedRows);
    // Replies without the expected parts, with empty lists and with values of the wrong kind are
    // all accepted without touching a row. Only the lack of parties is reported, anew in each
    // round.
    for (const char* detail : {"[]", "{}", R"({"my_arms": [], "parties": []})",
                               R"({"my_arms": {"a": "1"}, "my_materials": ["1"], "my_materials_spots": "1"})"}) {
        SCOPED_TRACE(detail);
        EXPECT_TRUE(updateLocalGears(reply(detail)));
        EXPECT_TRUE(updateMaterialsAppearance(reply(detail)));
        EXPECT_TRUE(updateUserInfo(reply(detail)));
        EXPECT_EQ(query(kAllOwnedRows), before);
        EXPECT_EQ(takeErrorReport()["json"], "party info nothing.");
    }
}

TEST_F(OwnedData, MaterialsThatAreAllUsedUpLeaveTheTable) {
    // An empty object of materials is a real answer and clears the table, unlike a part that is
    // absent or of the wrong kind.
    ASSERT_TRUE(updateUserInfo(reply(R"({"my_materials": {}, "parties": [{"SEQ": "1", "party1": "4"}]})")));
    EXPECT_EQ(query("SELECT count(*) FROM tblHolderMaterials"), "0");
    EXPECT_EQ(query("SELECT count(*) FROM tblHolderArms"), "3") << "a sword list that is not there changes nothing";
}

TEST_F(OwnedData, AFailedStatementKeepsTheOldRowsAndIsReported) {
    // Each case names the statement to refuse, the update to run, its reply and the expected
    // report. The insert refused at SEQ 3 fails after the old rows were deleted and two new ones
    // written, and the refused update of the swords fails after the parties were written, so both
    // need a rollback across several statements.
    const struct {
        const char* refused;
        bool (*update)(const TransferDataModel*);
        const char* detail;
        const char* report;
    } cases[] = {
        {"DELETE ON tblHolderGrimoires", updateLocalGears, kGrimoires,
         "ローカルDBの所持魔導書削除に失敗しました[full]"},
        {"INSERT ON tblHolderGrimoires WHEN NEW.SEQ = 3", updateLocalGears, kGrimoires,
         "ローカルDBの所持魔導書更新に失敗しました[full]"},
        {"INSERT ON tblHolderArms", updateLocalArms, kUserInfo, "ローカルDBの所持剣情報更新に失敗しました[full]"},
        {"INSERT ON tblMaterialsAppearance", updateMaterialsAppearance, kLogin,
         "ローカルDBの素材出現率情報更新に失敗しました[full]"},
        {"INSERT ON tblMaterialsSpots", updateOpendMaterialsSpots, kUserInfo,
         "ローカルDBの錬金釜解放情報更新に失敗しました[full]"},
        {"DELETE ON tblParties", updatePartyInfo, kUserInfo, "party info update failed! [full]"},
        {"UPDATE ON tblHolderArms", updatePartyInfo, kUserInfo, "party info update failed! [full]"},
    };
    const std::string before = query(kAllOwnedRows);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.refused);
        // The text full appears in brackets in the report, which shows that the database's own
        // message is passed on.
        execute(engine::format("CREATE TRIGGER refuse BEFORE %s BEGIN SELECT RAISE(FAIL, 'full'); END", each.refused));
        EXPECT_FALSE(each.update(reply(each.detail)));
        EXPECT_EQ(query(kAllOwnedRows), before);
        EXPECT_EQ(takeErrorReport()["json"].asString(), each.report);
        // The next round creates a trigger of the same name, which would fail while this one
        // exists.
        execute("DROP TRIGGER refuse");
    }
}

}  // namespace
