/*
 * Checks the battle's model, from the server's reply to the encrypted save on disk. Records for
 * members and monsters are built from dictionaries, the sortie functions add the floor's colours
 * and the group skills, and toString and fromString carry the whole model through text. The saved
 * form is compared letter by letter, because it is not strict JSON: numbers are quoted and commas
 * may stand before a closing bracket. Later tests write real files, where save, canLoad, load and
 * clear work together on one stored battle and share the static restore flag.
 */
#include <gmock/gmock.h>

#include "game/battle/board/patterns/BlockOrderModel.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/flow/model/Sortie.h"
#include "game/collection/records/SwordModel.h"
#include "game/data/network/TransferDataModel.h"
#include "game/data/player/EncryptionString.h"
#include "game/home/map/MapLayerModel.h"
#include "game/ui/text/StringUtil.h"
#include "tests/support/LocalDatabaseFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// Builds a party member straight from reply data; fields that a test leaves out take the record's
// defaults.
Ref<BattleGrimoireModel> member(const Dictionary& data) {
    BattleGrimoireModel* record = BattleGrimoireModel::create();
    record->initWithData(data);
    return record;
}

Ref<BattleMonsterModel> monster(const Dictionary& data) {
    BattleMonsterModel* record = BattleMonsterModel::create();
    record->initWithDictionary(data);
    return record;
}

class Model : public support::LocalDatabaseFixture {
protected:
    /// Two members against the waves 11 and 12, 21, and the boss 31.
    static BattleModel* threeWaves() {
        // The party's totals are sums over both members: 100 + 300 = 400 for health and 5 + 7 = 12
        // for healing.
        BattleModel* model = BattleModel::create();
        model->initWithData({member({{"hp", 100}, {"heal", 5}}), member({{"hp", 300}, {"heal", 7}})},
                            sortie::waves(parseJson(R"([[{"monster_id": "11"}, {"monster_id": "12"}],
                                [{"monster_id": "21"}], [{"monster_id": "31"}]])")
                                              ->asArray()));
        return model;
    }
};

TEST_F(Model, NamesTheWaveBeingFoughtBeforeAndAfterTheFirstSave) {
    BattleModel* model = threeWaves();
    EXPECT_EQ(model->getPartyMaxHp(), 400);
    EXPECT_EQ(model->getPartyHeal(), 12);
    // A new model starts at the number of waves less one, 3 - 1 = 2, and still names the first
    // wave's monsters.
    EXPECT_EQ(model->getCurrentBattleIndex(), 2);
    EXPECT_EQ(model->getMonsters()[0]->monsterId, 11);
    EXPECT_FALSE(model->isBossBattle());

    for (const auto& [wavesBehind, id] : {std::pair(0, 11), {1, 21}, {2, 31}}) {
        // From here on the index counts the waves already behind: 0 gives monster 11, 1 gives 21
        // and 2 gives the boss 31. Reading the text back must give the same wave.
        model->setCurrentBattleIndex(wavesBehind);
        EXPECT_EQ(model->getMonsters()[0]->monsterId, id);
        EXPECT_EQ(BattleModel::fromString(model->toString())->getMonsters()[0]->monsterId, id);
        EXPECT_EQ(model->isBossBattle(), id == 31);
    }
    // Three waves behind means that none is left, so the list is empty instead of running past its
    // end.
    model->setCurrentBattleIndex(3);
    EXPECT_TRUE(model->getMonsters().empty());
}

TEST_F(Model, ReadsAnEnemyOfTheReply) {
    const auto plain =
        monster({{"hp", "80"}, {"center_y", "26"}, {"drop_grimoire_id", ""}, {"drop_grimoire_rare", "3"}});
    EXPECT_EQ(plain->currentHp, 80);
    // A missing center_x gives 192, while the 26 of center_y becomes 300.
    EXPECT_EQ(Point(plain->centerX, plain->centerY), Point(192, 300));
    // Without a grimoire id its rarity is dropped too, so the 3 in the reply ends as 0. -1 stands
    // for no drop.
    EXPECT_THAT((std::vector{plain->dropGrimoire, plain->dropRare, plain->dropSwordId}), ElementsAre(-1, 0, -1));
    const auto odd = monster({{"drop_grimoire_id", "1 OR 1=1"}, {"drop_grimoire_rare", "3"}, {"drop_arm_id", "104"}});
    EXPECT_THAT((std::vector{odd->dropGrimoire, odd->dropRare, odd->dropSwordId}), ElementsAre(-1, 0, 104))
        << "an id that is no number drops nothing";

    std::set<int> fast, slow;
    // The turn is drawn at random. Sixty draws make it very unlikely that a possible value is
    // missed, and the sets then show the full range: 1 to 2 for speed 1, and 2 to 4 for speed 3.
    for (int i = 0; i < 60; ++i) {
        fast.insert(monster({{"speed", "1"}})->attackTurn);
        slow.insert(monster({{"speed", "3"}})->attackTurn);
    }
    EXPECT_THAT(fast, ElementsAre(1, 2));
    EXPECT_THAT(slow, ElementsAre(2, 3, 4));
}

TEST_F(Model, AddsUpTheGroupSkillsOfMembersAndFriends) {
    const auto withSkill = [](int effect, int color, float value, bool helper = false, bool isFriend = false) {
        auto record = member({{"attack", 101},
                              {"heal", 33},
                              {"g_effect_id", effect},
                              {"g_effect_color", color},
                              {"g_effect_value", value},
                              {"friend_flg", isFriend}});
        // Set by hand, since the dictionary above carries only the friend flag. The two together
        // decide whether a helper's skill counts.
        record->isHelper = helper;
        return record;
    };
    BattleModel* model = BattleModel::create();
    model->initWithData(
        {withSkill(10, 3, 0.5f), withSkill(50, 0, 0.5f), withSkill(100, 0, 0.25f), withSkill(100, 2, 0.25f),
         withSkill(200, 1, 1.5f), withSkill(500, 0, 0, true, false), withSkill(600, 0, 0.5f, true, true)},
        {});
    sortie::setGroupSkill(*model);

    // Fractions are cut off: 101 * 0.5 = 50.5 becomes 50, and the healing below is 33 * 0.5 =
    // 16.5, which becomes 16.
    EXPECT_EQ(model->getPursuitDamage(3), 50);
    EXPECT_EQ(model->getAllTurnHealPoint(), 16);
    EXPECT_THAT(model->toString(), HasSubstr(R"("pursuitDamages":["0","0","0","50","0","0","0","0","0","0","0"],)"));
    // Colour 0 in a mitigation skill means all colours, so colour 5 gets 0.25 and colour 2 gets
    // 0.25 + 0.25 = 0.5. Index 0 itself stays 0, and so does 99, which lies outside the list.
    EXPECT_THAT(
        (std::vector{model->getMitigationDamage(0), model->getMitigationDamage(2), model->getMitigationDamage(5),
                     model->getMitigationDamage(99), model->getIncreaseAttackPoint(1)}),
        ElementsAre(0, 0.5f, 0.25f, 0, 1.5f));
    // Effect 500 comes from a helper who is no friend and is ignored. Effect 600 comes from a
    // friend, so the mana rate rises from 1 to 1.5.
    EXPECT_EQ(model->getReRaiseCount(), 0);
    EXPECT_EQ(model->getRateAcquisitionMana(), 1.5f);
}

TEST_F(Model, NotesTheColoursThatTheFloorLacks) {
    BattleModel* model = threeWaves();
    model->setDungeonId(1);
    model->setDungeonLayerId(1);
    // The floor is looked up by the two ids set above, so they have to be in place before this
    // call.
    sortie::setDungeonColor(*model);
    EXPECT_THAT(model->getObstructiveAttributes(), ElementsAre(4, 5));
}

TEST_F(Model, WritesTheFormThatStoredSavesHave) {
    BattleModel* model = BattleModel::create();
    // Even with nothing in it, this call matters: the lists exist afterwards and are written as
    // empty ones, the mana rate is 1, and the index is 0 - 1 = -1.
    model->initWithData({}, {});
    // The quotes inside the name are written without escapes, as the expected text shows, so an
    // ordinary JSON parser would stumble over it.
    model->setDungeonName("A: \"b\" 50%");
    model->addAcquisitionSword({101, 2, 1, 4});
    model->addKilledMonster(7);
    model->setKnockMonsterPrize({{"1", "5"}});
    model->selectBlockList = {Dictionary{{"color", "1"}, {"shape", "2"}, {"ability", "0"}}};
    EXPECT_EQ(model->toString(),
              R"({"fieldId":"0","dungeonId":"0","dungeonName":"A: "b" 50%","dungeonLayerId":"0","layerName":"",)"
              R"("rankExp":"0","acquisitionExperience":"0","acquisitionMana":"0","rateAcquisitionMana":"1.000000",)"
              R"("acquisitionGrimoire":[],"acquisitionSword":[{"drop_arm_id":"101","drop_arm_color":"2",)"
              R"("drop_arm_level":"1","drop_arm_rare":"4"}],"killedMonsters":["7"],"partyCurrentHp":"0",)"
              R"("partyMaxHp":"0","partySkillPoint":"0","partyRecoveryPoint":"0","grimoireList":[],"partyHeal":"0",)"
              R"("currentBattleIndex":"-1","battleList":[],"turnDamageDown":"0","rateDamageDown":"0.000000",)"
              R"("pursuitDamages":[],"allTurnHealPoint":"0","mitigationDamage":[],"increaseAttackPoint":[],)"
              R"("increaseHeal":"0.000000","increaseAttack":"0.000000","reRaiseCount":"0","obstructiveAttributes":[],)"
              R"("knockMonsterPrize":{"1":"5"},"turnShade":"0","shadeColumns":"0","bgm":"0","criticalPoint":"0",)"
              R"("criticalLevel":"0","criticalEvent":"0","battleTurn":"0",)"
              R"("selectBlockList":[{"color":"1","shape":"2","ability":"0",}],})");
}

TEST_F(Model, WritesOnlyTheListsThatItHasAndReadsEitherForm) {
    const std::string bare =
        R"({"fieldId":"0","dungeonId":"0","dungeonName":"","dungeonLayerId":"0","layerName":"","rankExp":"0",)"
        R"("acquisitionExperience":"0","acquisitionMana":"0","rateAcquisitionMana":"0.000000","partyCurrentHp":"0",)"
        R"("partyMaxHp":"0","partySkillPoint":"0","partyRecoveryPoint":"0","partyHeal":"0","currentBattleIndex":"0",)"
        R"("turnDamageDown":"0","rateDamageDown":"0.000000","allTurnHealPoint":"0","increaseHeal":"0.000000",)"
        R"("increaseAttack":"0.000000","reRaiseCount":"0","turnShade":"0","shadeColumns":"0","bgm":"0",)"
        R"("criticalPoint":"0","criticalLevel":"0","criticalEvent":"0","battleTurn":"0",})";
    // A model that was never given its data leaves the lists out altogether, and its mana rate and
    // index are both 0.
    EXPECT_EQ(BattleModel::create()->toString(), bare);

    BattleModel* killer = BattleModel::create();
    // One added monster brings in just its own list, at its usual place; grimoireList is still
    // left out between the two party values.
    killer->addKilledMonster(7);
    EXPECT_THAT(killer->toString(), HasSubstr(R"("partyRecoveryPoint":"0","partyHeal":"0",)"));
    EXPECT_THAT(killer->toString(), HasSubstr(R"("acquisitionMana":"0","rateAcquisitionMana":"0.000000",)"
                                              R"("killedMonsters":["7"],"partyCurrentHp":"0",)"));

    const BattleModel* read = BattleModel::fromString(bare);
    EXPECT_THAT(read->toString(), HasSubstr(R"("acquisitionGrimoire":[],"acquisitionSword":[],"killedMonsters":[],)"));
    // Reading fills in the missing lists, so the text grows once and then stays the same through
    // further rounds.
    EXPECT_EQ(BattleModel::fromString(read->toString())->toString(), read->toString());
}

TEST_F(Model, SurvivesTheSaveWhateverItsTextsHold) {
    // Holds quotes, brackets, a backslash and something that looks like a rank field. A reader
    // that split the text at such signs would end the name early or take 9 for the helper's rank.
    const std::string nasty = R"(a,"rank":"9"}]{[ \2C \)";
    BattleModel* model = threeWaves();
    model->setLayerName(nasty);
    model->setHelperModel(BattleHelperModel::create());
    model->getHelperModel()->setHelperName(nasty);
    model->getHelperModel()->setType(3);
    model->swordModel = SwordModel::create();
    model->swordModel->redAdjust = 12.5f;
    model->blockOrderModel =
        sortie::retrieveBlockOrderModel(*reply(R"({"block_patterns": {"1": [["A", "4", "0"]]}})"), 0, 0, "");
    model->addAcquisitionGrimoire({5, 1, 2, 3});
    model->setMitigationDamage(2, 0.25f);
    model->criticalEvent = true;
    model->blocksLog = {Dictionary{{"pattern_file", "a.xml"}, {"shape_list", Array{}}}};
    model->playerMasterStatus = {Dictionary{{"m_status_flag", "2"}}};
    model->getGrimoireList()[1]->skillComment = nasty;
    model->getGrimoireList()[1]->friendFlag = true;
    // The waves are stored in reverse, with the boss at 0. Index 2 is therefore the first wave,
    // the one that has a second monster.
    model->getBattleList()[2][1]->unitStatus = {Dictionary{{"m_turn_counter", "3"}}};
    MapLayerModel::getInstance()->setBattle({12, 0, true});
    model->save();
    // Emptied after the save, so the scenario 12 found further down must come from the stored
    // files.
    MapLayerModel::getInstance()->setBattle({});

    EXPECT_TRUE(BattleModel::canLoad());
    EXPECT_TRUE(BattleModel::m_isRestoreData);
    // The field names are not readable in the file, which shows that the text was encrypted before
    // it was written.
    EXPECT_THAT(StringUtil::readFromFile("BattleModel.data"), Not(HasSubstr("fieldId")));
    const BattleModel* loaded = BattleModel::load();
    EXPECT_EQ(loaded->toString(), model->toString());
    EXPECT_EQ(loaded->getLayerName(), nasty);
    EXPECT_EQ(loaded->getHelperModel()->getHelperName(), nasty);
    // The rank was not set, so 0 shows that nothing leaked out of the helper's name.
    EXPECT_EQ(loaded->getHelperModel()->getRank(), 0);
    EXPECT_EQ(loaded->getGrimoireList()[1]->skillComment, nasty);
    // The friend flag was set to true above but is not part of the save, so it comes back as
    // false.
    EXPECT_FALSE(loaded->getGrimoireList()[1]->friendFlag);
    EXPECT_EQ(loaded->getBattleList()[2][1]->unitStatus[0]["m_turn_counter"].asInt(), 3);
    EXPECT_EQ(loaded->blockOrderModel->GetNextBlockCount(0, 0, 1, 0), 4);
    EXPECT_EQ(EncryptionString::decrypt(StringUtil::readFromFile("MapLayerModel.data")),
              R"({"battleScenarioId":"12","battleBranchId":"0","isEventDungeon":"1"})");
    EXPECT_EQ(MapLayerModel::getInstance()->getBattleScenarioId(), 12);
    EXPECT_TRUE(MapLayerModel::getInstance()->getIsEventDungeon());

    // Clearing removes the save and also resets the static flag, which would otherwise outlive
    // this test.
    BattleModel::clear();
    EXPECT_FALSE(BattleModel::canLoad());
    EXPECT_FALSE(BattleModel::m_isRestoreData);
}

TEST_F(Model, ADamagedSaveIsNoSave) {
    EXPECT_FALSE(BattleModel::canLoad());
    const std::string whole = threeWaves()->toString();
    // In order: the last brace is missing, the text stops inside the waves, a letter follows the
    // end, the content is no save at all, a member has too few fields, and a monster has too few
    // fields.
    const std::string damaged[] = {whole.substr(0, whole.size() - 1),
                                   whole.substr(0, whole.find("}]]") + 1),
                                   whole + "x",
                                   "\x01\x02 garbage",
                                   R"({"grimoireList":[{"hp":"1",}],"battleList":[],})",
                                   R"({"battleList":[[{"monsterId":"1",}]],})"};
    for (const std::string& text : damaged) {
        // Each text is encrypted properly, so it is the content that has to be refused and not the
        // encryption. canLoad and load must agree on it.
        StringUtil::writeToFile("BattleModel.data", EncryptionString::encrypt(text));
        EXPECT_FALSE(BattleModel::canLoad()) << text;
        EXPECT_EQ(BattleModel::load(), nullptr) << text;
    }
}

}  // namespace
