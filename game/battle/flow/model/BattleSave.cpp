// The battle model as text, and the two files of the save.

#include "game/battle/board/BlockLog.h"
#include "game/battle/board/patterns/BlockOrderModel.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/flow/model/SaveText.h"
#include "game/battle/units/statuses/StatusSave.h"
#include "game/collection/records/SwordModel.h"
#include "game/data/player/EncryptionString.h"
#include "game/home/map/MapLayerModel.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;
using saveText::Reader;
using saveText::Writer;

namespace {

// The battle itself is in the first file, and the world map's note of the floor in the second.
// `save`, `load` and `clear` must agree on both names, and a new name would leave stored saves
// unread.
constexpr char kModelFile[] = "BattleModel.data";
constexpr char kMapFile[] = "MapLayerModel.data";

// The four keys of one kind of drop. Passing them in lets `describeDrop` serve grimoires and
// swords, which are the same struct in memory but have different keys in the text.
struct DropKeys {
    const char *id, *color, *level, *rare;
};
constexpr DropKeys kGrimoireKeys{"drop_grimoire_id", "drop_grimoire_color", "drop_grimoire_level",
                                 "drop_grimoire_rare"};
constexpr DropKeys kSwordKeys{"drop_arm_id", "drop_arm_color", "drop_arm_level", "drop_arm_rare"};

// Shared by both directions of the queue, so a key added here is written and read.
constexpr const char* kBlockKeys[] = {"color", "shape", "ability"};

void describeDrop(auto& drop, auto& form, const DropKeys& keys) {
    form.field(keys.id, drop.id);
    form.field(keys.color, drop.color);
    form.field(keys.level, drop.level);
    form.field(keys.rare, drop.rare);
}

void describeMap(auto& battle, auto& form) {
    form.field("battleScenarioId", battle.scenarioId);
    form.field("battleBranchId", battle.branchId);
    form.field("isEventDungeon", battle.isEventDungeon);
}

// Also serves as the item function for the list of waves, where each item is itself a list of
// enemies.
template <class Record>
std::string recordsToString(const RefVector<Record>& records) {
    return saveText::list(records, [](const Record* record) { return record->toString(); });
}

// Splits the list into the texts of its items and lets each record read its own. The order is
// kept, which matters for the party's slots and for the boss's place in the waves.
template <class Record>
RefVector<Record> recordsFromString(const std::string& text) {
    RefVector<Record> records;
    for (const std::string& item : StringUtil::toVector(text)) records.push_back(Record::fromString(item));
    return records;
}

/// Writes the model's fields that are more than plain values.
struct ModelWriter : Writer {
    using Writer::field;

    // A list that does not exist writes no key, while one that exists but is empty is still passed
    // on. The inner call picks the overload for the contained type, so the party and the waves
    // need no handling of their own for the missing case.
    template <class List>
    void field(const char* key, const BattleModel::Maybe<List>& list) {
        if (list) field(key, *list);
    }
    void field(const char* key, BGMType bgm) { field(key, static_cast<int>(bgm)); }
    void field(const char* key, const BattleModel::Party& party) { raw(key, recordsToString(party)); }
    void field(const char* key, const std::vector<BattleModel::Wave>& waves) {
        raw(key, saveText::list(waves, recordsToString<BattleMonsterModel>));
    }
    template <class Record>
    void field(const char* key, const Ref<Record>& record) {
        if (record) raw(key, record->toString());
    }
    // The names come from data and not from the code, so they are escaped before they serve as
    // keys. Values are written as text whatever their type, and so come back as text.
    void field(const char* key, const Dictionary& prizes) {
        if (prizes.empty()) return;
        Writer writer;
        for (const auto& [name, value] : prizes) writer.field(saveText::escaped(name).c_str(), value.asString());
        raw(key, writer.tightObject());
    }
    void drops(const char* key, const BattleModel::Maybe<BattleModel::Drops>& drops, const DropKeys& keys) {
        if (!drops) return;
        raw(key, saveText::list(*drops, [&keys](const BattleDrop& drop) {
                Writer writer;
                describeDrop(drop, writer, keys);
                return writer.tightObject();
            }));
    }
    void queue(const char* key, const Array& blocks) {
        if (!blocks.empty()) raw(key, BattleModel::SelectBlockListToString(blocks));
    }
    // `BlockLogToString` is handed the key and returns it together with the value, hence
    // `fragment`. It takes the key second, whereas `UnitStatusToString` takes it first.
    void log(const char* key, const Array& entries) {
        if (!entries.empty()) fragment(BlockLogToString(entries, key));
    }
    void statuses(const char* key, const Array& statuses) {
        if (!statuses.empty()) fragment(UnitStatusToString(key, statuses));
    }
};

/// Reads them back.
struct ModelReader : Reader {
    using Reader::field;

    // `target` must be the model that is being filled, since the block order is restored against
    // it. The pointer is plain and does not own the model.
    ModelReader(const std::string& text, BattleModel* target) : Reader(text), model(target) {}

    /// A list that the text leaves out comes back empty.
    template <class List>
    void field(const char* key, BattleModel::Maybe<List>& list) const {
        // After a restore each of these lists exists, so the next save writes them all, even those
        // that the old text left out.
        field(key, list.emplace());
    }
    void field(const char* key, BGMType& bgm) const { bgm = static_cast<BGMType>(StringUtil::toInt(raw(key))); }
    void field(const char* key, BattleModel::Party& party) const {
        party = recordsFromString<BattleGrimoireModel>(raw(key));
    }
    // Two levels of splitting: the loop takes the waves apart, and `recordsFromString` the enemies
    // of each wave. Waves are appended, so the list has to be empty at the start, as it is
    // straight after `emplace`.
    void field(const char* key, std::vector<BattleModel::Wave>& waves) const {
        for (const std::string& wave : StringUtil::toVector(raw(key))) {
            waves.push_back(recordsFromString<BattleMonsterModel>(wave));
        }
    }
    // A record missing from the text leaves the reference as it was, which is null in a fresh
    // model.
    template <class Record>
    void field(const char* key, Ref<Record>& record) const {
        if (!raw(key).empty()) record = Record::fromString(raw(key));
    }
    // Being no template, this overload wins over the one above for a `BlockOrderModel`. It is
    // needed because that record's `fromString` also takes the model.
    void field(const char* key, Ref<BlockOrderModel>& order) const {
        if (!raw(key).empty()) order = BlockOrderModel::fromString(model, raw(key));
    }
    // Undoes the writer's escaping by hand, for names and values alike, because `entries` is read
    // here without going through `field`.
    void field(const char* key, Dictionary& prizes) const {
        const Reader reader(raw(key));
        for (const auto& [name, value] : reader.entries()) {
            prizes.set(saveText::unescaped(name), saveText::unescaped(value));
        }
    }
    // Makes the list before looking at the text, so a save without drops still ends with an empty
    // list. Each drop is added with its defaults and then filled in place.
    void drops(const char* key, BattleModel::Maybe<BattleModel::Drops>& drops, const DropKeys& keys) const {
        drops.emplace();
        for (const std::string& item : StringUtil::toVector(raw(key))) {
            const Reader reader(item);
            describeDrop(drops->emplace_back(), reader, keys);
        }
    }
    void queue(const char* key, Array& blocks) const { blocks = BattleModel::SelectBlockListFromString(raw(key)); }
    void log(const char* key, Array& entries) const {
        if (!raw(key).empty()) entries = StringToBlockLog(raw(key));
    }
    void statuses(const char* key, Array& statuses) const { statuses = UnitStatusFromString(raw(key)); }

    BattleModel* model;
};

// Encrypts the text on its way out, and `readFile` decrypts it, so the two must change together.
void writeFile(const char* name, const std::string& text) {
    StringUtil::writeToFile(name, EncryptionString::encrypt(text));
}

/// Empty unless the file holds a whole object.
std::string readFile(const char* name) {
    const std::string text = EncryptionString::decrypt(StringUtil::readFromFile(name));
    return saveText::isWholeObject(text) ? text : "";
}

// A save counts only if it has at least one party member and one wave. Just these two keys are
// looked at, so the check builds no model and `canLoad` can use it without changing the battle or
// the map.
bool holdsABattle(const std::string& text) {
    const Reader reader(text);
    return !StringUtil::toVector(reader.raw("grimoireList")).empty() &&
           !StringUtil::toVector(reader.raw("battleList")).empty();
}

}  // namespace

// The one list of what the save holds, run with a `ModelWriter` over a const model or a
// `ModelReader` over a mutable one. The overloads of the form decide how each type is stored. Keys
// are the contract with stored saves: a renamed key no longer finds its old value.
template <class Self, class Form>
void BattleModel::describe(Self& model, Form& form) {
    form.field("fieldId", model.fieldId_);
    form.field("dungeonId", model.dungeonId_);
    form.field("dungeonName", model.dungeonName_);
    form.field("dungeonLayerId", model.dungeonLayerId_);
    form.field("layerName", model.layerName_);
    form.field("rankExp", model.rankExp_);
    form.field("acquisitionExperience", model.acquisitionExperience_);
    form.field("acquisitionMana", model.acquisitionMana_);
    form.field("rateAcquisitionMana", model.rateAcquisitionMana_);
    // Drops have a method of their own because the form also needs to know which set of keys to
    // use.
    form.drops("acquisitionGrimoire", model.acquisitionGrimoire_, kGrimoireKeys);
    form.drops("acquisitionSword", model.acquisitionSword_, kSwordKeys);
    form.field("killedMonsters", model.killedMonsters_);
    form.field("partyCurrentHp", model.partyCurrentHp_);
    form.field("partyMaxHp", model.partyMaxHp_);
    form.field("partySkillPoint", model.partySkillPoint_);
    form.field("partyRecoveryPoint", model.partyRecoveryPoint_);
    form.field("grimoireList", model.grimoireList_);
    form.field("partyHeal", model.partyHeal_);
    form.field("currentBattleIndex", model.currentBattleIndex_);
    form.field("battleList", model.battleList_);
    form.field("turnDamageDown", model.turnDamageDown_);
    form.field("rateDamageDown", model.rateDamageDown_);
    form.field("pursuitDamages", model.pursuitDamages_);
    form.field("allTurnHealPoint", model.allTurnHealPoint_);
    form.field("mitigationDamage", model.mitigationDamage_);
    form.field("increaseAttackPoint", model.increaseAttackPoint_);
    form.field("increaseHeal", model.increaseHeal_);
    form.field("increaseAttack", model.increaseAttack_);
    form.field("reRaiseCount", model.reRaiseCount_);
    form.field("helperModel", model.helperModel_);
    form.field("swordModel", model.swordModel);
    // When reading, this hands over a model that is only filled down to here. The party, the waves
    // and the sword are already in place, but `obstructiveAttributes`, `selectBlockList` and the
    // other fields below still have their defaults. Moving lines across this one changes what
    // `BlockOrderModel::fromString` can see.
    form.field("blockOrderModel", model.blockOrderModel);
    form.field("obstructiveAttributes", model.obstructiveAttributes_);
    form.field("knockMonsterPrize", model.knockMonsterPrize_);
    form.field("clearDungeonPrize", model.clearDungeonPrize_);
    form.field("turnShade", model.turnShade_);
    form.field("shadeColumns", model.shadeColumns_);
    form.field("bgm", model.bgm_);
    form.field("criticalPoint", model.criticalPoint);
    form.field("criticalLevel", model.criticalLevel);
    form.field("criticalEvent", model.criticalEvent);
    form.field("battleTurn", model.battleTurn);
    // The queue, the log and the statuses are all an `Array`, so overloads of `field` could not
    // tell them apart. Three named methods choose the format instead.
    form.queue("selectBlockList", model.selectBlockList);
    form.log("blocksLog", model.blocksLog);
    form.statuses("playerMasterStatus", model.playerMasterStatus);
}

std::string BattleModel::toString() const {
    ModelWriter writer;
    describe(*this, writer);
    return writer.object();
}

BattleModel* BattleModel::fromString(const std::string& text) {
    BattleModel* model = create();
    const ModelReader reader(text, model);
    describe(*model, reader);
    // The text does not say which meaning its index has, so it is read as the number of waves
    // behind. `setCurrentBattleIndex` must therefore have run before the model is written: with
    // three waves, an index of 2 comes back as two waves behind, which is the boss.
    model->indexCountsWavesBehind_ = true;
    return model;
}

// Each value is written as a number, whereas `SelectBlockListFromString` puts the raw text back
// into the dictionary. Code that uses the queue after a restore gets texts.
std::string BattleModel::SelectBlockListToString(const Array& list) {
    return saveText::list(list, [](const Value& block) {
        Writer writer;
        for (const char* key : kBlockKeys) writer.field(key, block[key].asInt());
        return writer.object();
    });
}

Array BattleModel::SelectBlockListFromString(const std::string& text) {
    Array list;
    for (const std::string& item : StringUtil::toVector(text)) {
        const Reader reader(item);
        Dictionary block;
        for (const char* key : kBlockKeys) block.set(key, reader.raw(key));
        list.push_back(std::move(block));
    }
    return list;
}

void BattleModel::save() const {
    // The model's file decides whether there is a save, so it is written last.
    const MapLayerModel::Battle battle = MapLayerModel::getInstance()->getBattle();
    Writer map;
    describeMap(battle, map);
    writeFile(kMapFile, map.tightObject());
    writeFile(kModelFile, toString());
}

// The text is checked before anything is changed, so a failed load leaves the world map's note as
// it was.
BattleModel* BattleModel::load() {
    const std::string text = readFile(kModelFile);
    if (!holdsABattle(text)) return nullptr;

    MapLayerModel::Battle battle;
    // A map file that is missing or damaged does not stop the load. `battle` then keeps its
    // defaults, and these are still handed to the map, replacing the note it had.
    if (const Reader map(readFile(kMapFile)); !map.entries().empty()) describeMap(battle, map);
    MapLayerModel::getInstance()->setBattle(battle);
    return fromString(text);
}

bool BattleModel::canLoad() {
    // The single `=` is an assignment: the result is stored in the flag and returned. Each call
    // reads the file again and overwrites the flag, so a call in the middle of a battle can change
    // it.
    return m_isRestoreData = holdsABattle(readFile(kModelFile));
}

// Both files are overwritten with nothing and not deleted, without passing through `writeFile`.
// The model's file goes first, the reverse of `save`, because it alone decides whether there is a
// battle to resume.
void BattleModel::clear() {
    StringUtil::writeToFile(kModelFile, "");
    StringUtil::writeToFile(kMapFile, "");
}
