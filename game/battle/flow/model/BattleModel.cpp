#include "game/battle/flow/model/BattleModel.h"

using namespace engine;

namespace {

constexpr int kColorSlots = 11;

template <class Element>
bool isIndexOf(int index, const std::vector<Element>& elements) {
    return index >= 0 && index < static_cast<int>(elements.size());
}

template <class Number>
Number valueOfColor(const std::vector<Number>& values, int color) {
    return isIndexOf(color, values) ? values[color] : 0;
}

template <class Number>
void setValueOfColor(std::vector<Number>& values, int color, Number value) {
    if (values.size() < kColorSlots) values.resize(kColorSlots);
    if (isIndexOf(color, values)) values[color] = value;
}

}  // namespace

void BattleModel::initWithData(Party grimoireList, std::vector<Wave> battleList) {
    grimoireList_ = std::move(grimoireList);
    battleList_ = std::move(battleList);
    currentBattleIndex_ = static_cast<int>(battleList_.size()) - 1;
    indexCountsWavesBehind_ = false;
    initValues();

    turnDamageDown_ = allTurnHealPoint_ = reRaiseCount_ = turnShade_ = shadeColumns_ = 0;
    rateDamageDown_ = increaseHeal_ = increaseAttack_ = 0;
    pursuitDamages_.clear();
    mitigationDamage_.clear();
    increaseAttackPoint_.clear();
    bgm_ = BGMType::Normal;
    helperModel_ = {};
    swordModel = {};
    blockOrderModel = {};
}

void BattleModel::initValues() {
    rateAcquisitionMana_ = 1;
    acquisitionExperience_ = acquisitionMana_ = 0;
    acquisitionGrimoire_.clear();
    acquisitionSword_.clear();
    killedMonsters_.clear();
    knockMonsterPrize_.clear();
    clearDungeonPrize_.clear();
    obstructiveAttributes_.clear();

    partySkillPoint_ = partyRecoveryPoint_ = partyMaxHp_ = partyHeal_ = 0;
    for (const BattleGrimoireModel* member : grimoireList_) {
        partyMaxHp_ += member->hp;
        partyHeal_ += member->heal;
    }
    partyCurrentHp_ = partyMaxHp_;
}

void BattleModel::setCurrentBattleIndex(int wavesBehind) {
    currentBattleIndex_ = wavesBehind;
    indexCountsWavesBehind_ = true;
}

int BattleModel::placeOfCurrentWave() const {
    if (!indexCountsWavesBehind_) return currentBattleIndex_;
    return static_cast<int>(battleList_.size()) - 1 - std::max(currentBattleIndex_, 0);
}

const BattleModel::Wave& BattleModel::getMonsters() const {
    static const Wave nobody;
    const int place = placeOfCurrentWave();
    return isIndexOf(place, battleList_) ? battleList_[place] : nobody;
}

int BattleModel::getPursuitDamage(int color) const {
    return valueOfColor(pursuitDamages_, color);
}

void BattleModel::setPursuitDamage(int color, int value) {
    setValueOfColor(pursuitDamages_, color, value);
}

float BattleModel::getMitigationDamage(int color) const {
    return valueOfColor(mitigationDamage_, color);
}

void BattleModel::setMitigationDamage(int color, float value) {
    setValueOfColor(mitigationDamage_, color, value);
}

float BattleModel::getIncreaseAttackPoint(int color) const {
    return valueOfColor(increaseAttackPoint_, color);
}

void BattleModel::setIncreaseAttackPoint(int color, float value) {
    setValueOfColor(increaseAttackPoint_, color, value);
}
