/*
 * Sets up the state at the start of a battle, finds the wave being fought and keeps the bonuses
 * for each colour. `initWithData` stores the party and the waves, then `initValues` empties the
 * spoils and sums up the stored party. The wave index has two meanings, told apart by
 * `indexCountsWavesBehind_`, and `placeOfCurrentWave` turns either one into a place in the list.
 */
#include "game/battle/flow/model/BattleModel.h"
#include "engine/core/Saturating.h"

using namespace engine;

namespace {

// Slots 0 to 10, so that a colour serves directly as an index.
constexpr int kColorSlots = 11;

template <class Element>
bool isIndexOf(int index, const std::vector<Element>& elements) {
    return index >= 0 && index < static_cast<int>(elements.size());
}

template <class Number>
Number valueOfColor(const std::vector<Number>& values, int color) {
    return isIndexOf(color, values) ? values[color] : 0;
}

// A list that is new or came from a save can be shorter than 11, so it first grows, with zeros in
// the new slots. A colour outside the list, such as -1 or 11 in a list of 11, is then ignored.
template <class Number>
void setValueOfColor(std::vector<Number>& values, int color, Number value) {
    if (values.size() < kColorSlots) values.resize(kColorSlots);
    if (isIndexOf(color, values)) values[color] = value;
}

}  // namespace

void BattleModel::initWithData(Party grimoireList, std::vector<Wave> battleList) {
    grimoireList_ = std::move(grimoireList);
    battleList_ = std::move(battleList);
    // The last entry is fought first: three waves give 2, and an empty list gives -1.
    currentBattleIndex_ = static_cast<int>(getBattleList().size()) - 1;
    indexCountsWavesBehind_ = false;
    // Has to follow the move into `grimoireList_`, because the sums are taken over the stored
    // party.
    initValues();

    turnDamageDown_ = allTurnHealPoint_ = reRaiseCount_ = turnShade_ = shadeColumns_ = 0;
    rateDamageDown_ = increaseHeal_ = increaseAttack_ = 0;
    pursuitDamages_.emplace();
    mitigationDamage_.emplace();
    increaseAttackPoint_.emplace();
    bgm_ = BGMType::Normal;
    helperModel_ = {};
    swordModel = {};
    blockOrderModel = {};
}

void BattleModel::initValues() {
    rateAcquisitionMana_ = 1;
    acquisitionExperience_ = acquisitionMana_ = 0;
    acquisitionGrimoire_.emplace();
    acquisitionSword_.emplace();
    killedMonsters_.emplace();
    knockMonsterPrize_.clear();
    clearDungeonPrize_.clear();
    obstructiveAttributes_.emplace();

    partySkillPoint_ = partyRecoveryPoint_ = partyMaxHp_ = partyHeal_ = 0;
    for (const BattleGrimoireModel* member : getGrimoireList()) {
        partyMaxHp_ = saturatingAdd(partyMaxHp_, member->hp);
        partyHeal_ = saturatingAdd(partyHeal_, member->heal);
    }
    partyCurrentHp_ = partyMaxHp_;
}

void BattleModel::setCurrentBattleIndex(int wavesBehind) {
    currentBattleIndex_ = wavesBehind;
    indexCountsWavesBehind_ = true;
}

int BattleModel::placeOfCurrentWave() const {
    if (!indexCountsWavesBehind_) return currentBattleIndex_;
    // With three waves, 0 behind gives place 2 and 2 behind gives place 0, the boss. A negative
    // count is taken as 0. A count of 3 gives -1, for which `getMonsters` returns the empty wave.
    return static_cast<int>(getBattleList().size()) - 1 - std::max(currentBattleIndex_, 0);
}

const BattleModel::Wave& BattleModel::getMonsters() const {
    // Static, so that the reference returned for a place outside the list stays valid after the
    // call.
    static const Wave nobody;
    const int place = placeOfCurrentWave();
    return isIndexOf(place, getBattleList()) ? getBattleList()[place] : nobody;
}

int BattleModel::getPursuitDamage(int color) const {
    return valueOfColor(orEmpty(pursuitDamages_), color);
}

void BattleModel::setPursuitDamage(int color, int value) {
    setValueOfColor(made(pursuitDamages_), color, value);
}

float BattleModel::getMitigationDamage(int color) const {
    return valueOfColor(orEmpty(mitigationDamage_), color);
}

void BattleModel::setMitigationDamage(int color, float value) {
    setValueOfColor(made(mitigationDamage_), color, value);
}

float BattleModel::getIncreaseAttackPoint(int color) const {
    return valueOfColor(orEmpty(increaseAttackPoint_), color);
}

void BattleModel::setIncreaseAttackPoint(int color, float value) {
    setValueOfColor(made(increaseAttackPoint_), color, value);
}
