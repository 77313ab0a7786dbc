// The party's life, turn, members, gauge and save. Its HP and statuses are in PlayerManagerHealth.cpp.
#include "game/battle/units/party/PlayerManager.h"

#include "engine/core/Saturating.h"
#include "game/battle/board/BlockManager.h"
#include "game/battle/board/shooter/BlocksShooter.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/flow/scene/SingletonCCBITransition.h"
#include "game/battle/units/core/Arithmetic.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/party/PlayerHpBar.h"
#include "game/battle/units/party/PlayerObject.h"
#include "game/battle/units/party/TestComboLayer.h"
#include "game/battle/units/statuses/StatusSave.h"
#include "game/battle/units/statuses/TurnTotals.h"
#include "game/battle/units/sword/TestSwordBase.h"
#include "game/ui/audio/AudioManager.h"

using namespace engine;

namespace {

// Drives the party through a battle, one sub-step at a time. Update lets the current state act
// first, then refreshes the statuses, feeds waiting heals into the HP, redraws the bar and updates
// the members. The states hold no script of their own: they move on when the battle's state, the
// enemies' phase or the members' unit states reach what they wait for. The HP, the status list and
// the state itself are shared with PlayerManagerHealth.cpp, whose damage code switches the state
// to Dama from outside. Initialize has to run before anything that touches the bar, the layers or
// the gauge.
constexpr int kGaugeZ = 10, kHpBarZ = 20, kMembersZ = 30;
constexpr float kHpBarBottom = 105;
/// In portrait the gauge sinks into the place of the queue while that is away.
constexpr Point kLoweredGauge{0, -90};
constexpr float kGaugeSlideTime = 0.3f;

/// Sub-steps from the strike to its end, at the least.
constexpr int kStrikeSteps = 30;
constexpr float kGlowPeriod = 1;

// Owned here: GetInstance makes it and Destroy deletes it.
PlayerManager* instance = nullptr;

}  // namespace

// Life

PlayerManager::PlayerManager() = default;
// Defined here and not in the header, because the unique_ptr members need the full types of
// PlayerHpBar and PlayerObject to delete them, and the header only declares those.
PlayerManager::~PlayerManager() = default;

// A call after Destroy makes a new manager, which has no bar or layers until Initialize is called
// on it.
PlayerManager* PlayerManager::GetInstance() {
    if (!instance) instance = new PlayerManager;
    return instance;
}

// The pointer is cleared before the delete runs, so a second call deletes null, which does
// nothing.
void PlayerManager::Destroy() {
    delete std::exchange(instance, nullptr);
}

// The last two calls use the bar, the member layer and the gauge, so they must follow the creation
// of all three. By z order the gauge lies under the HP bar, and the bar under the members.
void PlayerManager::Initialize(Layer* layer) {
    memberLayer = layer->add(Layer::create(), {}, kMembersZ);
    hpLayer = layer->add(Layer::create(), {}, kHpBarZ);
    hpBar = std::make_unique<PlayerHpBar>(hpLayer);
    comboLayer = layer->add(TestComboLayer::create(), kLoweredGauge, kGaugeZ);
    SetCriticalLevelEffect();
    SetPosOfUI();
}

// The statuses go first, because AddStatus hands them the bar's layer, and the bar is deleted
// last.
void PlayerManager::Finalize() {
    AllDestroyStatusArray(statuses);
    AllDestroyUnit();
    hpBar.reset();
}

void PlayerManager::Update() {
    StateUpdate();
    const bool curtainUp = SingletonCCBITransition::GetInstance()->getNode();
    // This catches HP lost outside a hit, for example when a lower maximum cuts it to 0. Dama is
    // left out because it judges defeat itself once the drain is over, and a status may still save
    // the party there. While the transition has a node, the defeat waits.
    if (hp < 1 && !curtainUp && !is(PartyState::Dama)) state = PartyState::Dead;

    // The clock, the maximum HP and the board hold values derived from the statuses, so a reported
    // change has them all worked out again.
    if (UpdateStatusArray(statuses)) {
        SetPosOfUI();
        ApplyUnitStatus();
    }
    // Before Recovery, so that a heal whose delay ends now starts to fill the HP in this same
    // sub-step.
    StartRecovery();
    Recovery();
    hpBar->SetHpStatus(hp, maxHp);
    hpBar->Update();

    for (int i = 0; i < std::ssize(members); ++i) members[i]->Update(i);
    PlaySkillLoopAnimation();
    icons_.update(statuses);
    if (battle().flags().turned()) SetPosOfUI();
}

void PlayerManager::PlaySkillLoopAnimation() {
    // One timer serves all members, so they glow together. It restarts from 0, which drops the bit
    // by which it overshot the period.
    loopTimer += subStepTime();
    if (loopTimer < kGlowPeriod) return;
    loopTimer = 0;
    for (const auto& member : allMembers) member->LoopAnimations();
}

// Layout

void PlayerManager::SetPosOfUI() {
    const bool portrait = battle().isPortrait();
    // Landscape centres the bar: a window 960 wide and a bar 600 wide give (960 - 600) / 2 = 180.
    // The member layer takes the same left edge, so positions in it count from the left end of the
    // bar in both layouts.
    const float left = portrait ? 0 : (winSize().width - hpBar->GetContentSize().width) / 2;
    memberLayer->setPosition(left, 0);
    hpBar->SetPosition({left, kHpBarBottom});
    comboLayer->SetPosOfUI();
    if (!portrait) comboLayer->setPosition(0, 0);
    SetStatusIconPos();
}

// They all share one place, since only one shows at a time.
void PlayerManager::SetStatusIconPos() {
    // The bar layer's origin is the middle of the bar, so its corners lie at half the size. For a
    // bar of 600 by 40 this is (-300, 20), and the icon goes to (-300, 120) in portrait and (-365,
    // 60) in landscape.
    const Point topLeft = hpBar->GetContentSize().at(-0.5f, 0.5f);
    const Point place = topLeft + (battle().isPortrait() ? Point(0, 100) : Point(-65, 40));
    for (const auto& status : statuses) status->getIcon()->setPosition(place);
}

void PlayerManager::MovePosOfUI() {
    if (!battle().isPortrait()) return;
    // A slide still under way would go on setting the position against the new one.
    comboLayer->stopAllActions();
    comboLayer->runAction(easeIn(moveTo(kGaugeSlideTime, kLoweredGauge), 10));
}

void PlayerManager::ResetPosOfUI() {
    comboLayer->stopAllActions();
    comboLayer->runAction(easeBackOut(moveTo(kGaugeSlideTime, {0, 0})));
}

Point PlayerManager::getHpBarPoint() const {
    // The bar's layer sits in hpLayer and the member layer beside that, so the difference turns
    // one position into the other's terms. A quake moves hpLayer itself and is therefore not
    // counted in.
    return hpBar->getLayer()->getPosition() - memberLayer->getPosition();
}

// The turn

void PlayerManager::StateUpdate() {
    // Taken before the handler runs. A change made in the handler, or later from outside, leaves
    // the two fields different until the next Update, and that difference is what entered()
    // reports.
    runningState = state;
    switch (state) {
        case PartyState::Wait: return Wait();
        case PartyState::Battle: return Battle();
        case PartyState::AtkWait: return AtkWait();
        case PartyState::Atk: return Atk();
        case PartyState::EnemyWait: return EnemyWait();
        case PartyState::Dama: return Dama();
        case PartyState::Status: return StatusUpdate();
        case PartyState::End: return End();
        case PartyState::Skill: return SkillUpdate();
        case PartyState::Dead: return;
    }
}

void PlayerManager::Wait() {
    if (battle().is(BattleState::Puzzle)) {
        // Runs again in every sub-step of the cutting, so the combo data keep up with the blades.
        AnalysisCommand();
    } else if (battle().entered(BattleState::PuzzleReplay)) {
        // The cuts are final now. The run of broken groups starts again from 0, and one last
        // analysis fixes the combo before the state changes.
        continuityCount = 0;
        AnalysisCommand();
        state = PartyState::Battle;
        if (comboData.total > 0) AudioManager::getInstance()->playSE("sounds/EDGE_SE14");
    } else if (battle().entered(BattleState::PuzzleEffect)) {
        // Every block has left the board before a touch.
        comboData.clear();
        state = PartyState::Battle;
    }
}

void PlayerManager::AnalysisCommand() {
    // Starting from empty keeps repeated calls from counting a blade twice.
    comboData.clear();
    for (const BlockCommandArray& blade : board().getCommandLists()) comboData.addBlade(blade.commands);
    comboData.finish(static_cast<int>(battle().getShooter()->getLaunched().size()), board().GetTotalStrightCount());
}

void PlayerManager::Battle() {
    // The members must have finished counting up, and the bar too, since the bar hands its
    // recovery over when they strike.
    const bool countedUp = allUnitsAre(members, UnitState::AtkWait, UnitState::AtkEnd) && !hpBar->isCountingCombo();
    if (!battle().is(BattleState::BattlePlayer) || !countedUp) return;
    waitCounter = 0;
    state = PartyState::AtkWait;
}

void PlayerManager::AtkWait() {
    // The counter rises even while the test fails. It is compared before it is raised, so the
    // first 30 calls only count, and the 31st is the first that can go on to Atk.
    if (waitCounter++ >= kStrikeSteps && allUnitsAre(members, UnitState::Atk, UnitState::AtkEnd))
        state = PartyState::Atk;
}

void PlayerManager::Atk() {
    if (allUnitsAre(members, UnitState::AtkEnd)) state = PartyState::EnemyWait;
}

void PlayerManager::EnemyWait() {
    if (enemyManager().is(EnemyPhase::End) || enemyManager().is(EnemyPhase::All_Dead)) state = PartyState::Status;
}

void PlayerManager::StatusUpdate() {
    if (!allUnitsAre(members, UnitState::AtkEnd)) return;
    // Set before the poison, because sufferPoison may replace it with Dama. Setting it afterwards
    // would cancel the drain.
    state = PartyState::End;
    // When the last enemy has fallen, the statuses lose no turn, the turn is not counted and the
    // poison does not act.
    if (enemyManager().is(EnemyPhase::All_Dead)) return;
    SubStatusTurnCounter(statuses);
    ApplyUnitStatus();
    saturatingIncrement(turnCount);
    sufferPoison();
}

void PlayerManager::End() {
    if (battle().entered(BattleState::Wait)) ResetPosOfUI();
    if (battle().is(BattleState::Walk)) MovePosOfUI();
    if (battle().entered(BattleState::Shoot)) {
        state = PartyState::Wait;
        MovePosOfUI();
        // The list covers one turn, so it is emptied as the next blocks are shot.
        attackers.clear();
        SetPlayerBlockAbility(statuses);
    }
    // The enemies can open with an effect of their own; the party then waits for them without
    // having cut. The skill test below comes last and so wins if both hold.
    if (enemyManager().is(EnemyPhase::FirstEffect)) state = PartyState::EnemyWait;
    if (anyUnitIs(members, UnitState::SkillBegin)) state = PartyState::Skill;
}

void PlayerManager::SkillUpdate() {
    if (allUnitsAre(members, UnitState::AtkEnd)) state = PartyState::End;
}

// Members

void PlayerManager::AddUnit(std::unique_ptr<PlayerObject> unit) {
    // These are plain sums. The sword and the statuses come in later, through GetMaxHpApplyStatus.
    hp = saturatingAdd(hp, unit->data.currentHp);
    maxHp = saturatingAdd(maxHp, unit->data.maxHp);
    baseMaxHp = saturatingAdd(baseMaxHp, unit->data.maxHp);
    totalHeal = saturatingAdd(totalHeal, unit->data.heal);
    // The raw pointer is taken before the move empties `unit`. It stays valid because allMembers
    // keeps the object itself.
    members.push_back(unit.get());
    allMembers.push_back(std::move(unit));
}

void PlayerManager::AllDestroyUnit() {
    for (const auto& member : allMembers) member->Destroy();
    allMembers.clear();
    totalHeal = baseMaxHp = maxHp = hp = 0;
}

void PlayerManager::startMembers() {
    for (UnitBase* member : members) {
        if (member->is(UnitState::StateInit)) member->StateUpdate();
    }
}

PlayerObject* PlayerManager::getMember(int index) const {
    // The cast holds because AddUnit, which takes PlayerObjects, is what fills the list.
    return index >= 0 && index < std::ssize(members) ? static_cast<PlayerObject*>(members[index]) : nullptr;
}

UnitList PlayerManager::GetExceptAttriUnitArray(int color) const {
    return unitsWhere(members,
                      [=](const UnitBase& unit) { return color == kColorNone || unit.data.colorAttr != color; });
}

UnitList PlayerManager::GetSameTypePlayers(int type) const {
    return unitsWhere(members, [=](const UnitBase& unit) { return unit.data.grimoireType == type; });
}

std::array<int, 9> PlayerManager::GetAttriUnitCntArray() const {
    std::array<int, 9> counts{};
    for (const UnitBase* member : members) {
        const int color = member->data.colorAttr;
        // A member whose colour lies outside 0 to 8 is counted nowhere.
        if (color >= 0 && color < std::ssize(counts)) ++counts[color];
    }
    return counts;
}

void PlayerManager::AddSkillPoint(int index, int points) {
    if (PlayerObject* member = getMember(index)) member->AddSpPoint(points);
}

void PlayerManager::GrantMpToPlayer() {
    if (turnCount == 0) return;
    for (UnitBase* member : members) member->AddSpPoint(1);
}

// A resumed battle builds its members from the unrevised records too, so the bonus always applies.
void PlayerManager::SetSwordStatusToUnits(TestSwordBase* sword) {
    // The members are revised before refillHp sums their HP. As that ends with full HP,
    // LoadRestoreData has to come later for a saved HP to stand.
    if (sword) sword->SetALLReviseToUnits(members);
    swordHpBonus = sword ? sword->getData().hpBonus : 0;
    refillHp();
}

// The critical gauge

void PlayerManager::AddCombo() {
    // Read from the statuses at each step, so a status gained or lost since the last one counts at
    // once.
    SetComboCountFactor(GetCCGageFactor(statuses));
    comboLayer->AddCombo();
}

void PlayerManager::AddCombo(float steps) {
    comboLayer->AddCombo(steps);
}

void PlayerManager::SubCombo(float steps) {
    comboLayer->SubCombo(steps);
}

void PlayerManager::SetCriticalComboCount(float value) {
    comboLayer->SetCombo(value);
}

float PlayerManager::GetCriticalComboCount() const {
    return comboLayer->getCombo();
}

float PlayerManager::GetComboCountFactor() const {
    return comboLayer->comboFactor;
}

void PlayerManager::SetComboCountFactor(float factor) {
    // The factor can speed the gauge up but not slow it: 1.5 stays 1.5, and 0.5 becomes 1.
    comboLayer->comboFactor = std::max(factor, 1.0f);
}

bool PlayerManager::CheckCCGageEvent() {
    return comboLayer->CheckCCGageEvent();
}

void PlayerManager::Play10CounterEventEffect() {
    comboLayer->CriticalEventAction();
}

void PlayerManager::RunCriticalShoot() {
    comboLayer->RunCriticalShoot();
}

void PlayerManager::SetCriticalLevelEffect() {
    comboLayer->SetCriticalLevel(BattleManager::CalcCriticalEventLevel());
}

// The save

void PlayerManager::WritePlayerData(BattleModel* model) const {
    model->setPartyCurrentHp(hp);
    model->battleTurn = turnCount;
    model->playerMasterStatus = UnitStatusFromCCArray(statuses);

    const BattleModel::Party& records = model->getGrimoireList();
    // Members and records are matched by place, so both must be in the same order. The shorter
    // list sets the end.
    for (size_t i = 0; i < std::min(members.size(), records.size()); ++i) {
        records[i]->skillPoint = members[i]->data.skill.point;
        records[i]->unitStatus = UnitStatusFromCCArray(members[i]->data.statuses);
    }
}

void PlayerManager::LoadRestoreData(const BattleModel* model) {
    baseMaxHp = maxHp = model->getPartyMaxHp();
    hp = model->getPartyCurrentHp();
    turnCount = model->battleTurn;
    for (auto& status : restoredStatuses(model->playerMasterStatus)) AddStatus(std::move(status));

    const BattleModel::Party& records = model->getGrimoireList();
    for (size_t i = 0; i < std::min(members.size(), records.size()); ++i) {
        for (auto& status : restoredStatuses(records[i]->unitStatus)) members[i]->AddStatus(std::move(status));
    }
    // Last, because the maximum HP depends on the statuses of the party and the members. With a
    // base of 1000 and a status rate of 1.5, a saved HP of 1500 fits; applied before that status
    // was back, this would cut it to 1000.
    ApplyUnitStatus();
}

// Developer tools

int PlayerManager::DebugGetTotalDamage() {
    int sum = 0;
    for (UnitBase* member : members) {
        // Stored in the record first, since SetDamage is given only that record.
        member->data.attackPoint = GetTotalAttackValue(member->data);
        enemyManager().SetDamage(member->data);
        sum = saturatingAdd(sum, member->data.attackPoint);
    }
    return sum;
}

int PlayerManager::DebugRecovery() {
    const int recovery = GetTotalRecovery();
    hp = std::min(hp + recovery, maxHp);
    return recovery;
}

void PlayerManager::DebugUpdateDamage() {
    hp -= shownDamage;
    // Clearing the pending part keeps Dama from draining the same damage again.
    shownDamage = pendingDamage = 0;
}

void PlayerManager::DebugAddSkillPoint() {
    for (UnitBase* member : members) member->AddSpPoint(999);
}

void PlayerManager::DebugBindUseCC() {
    comboLayer->ChangeIsBindUseCC();
}

bool PlayerManager::DebugGetBindUseCC() const {
    return comboLayer->isBindUseCC;
}
