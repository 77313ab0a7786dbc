/*
 * Drives a party member as a chain of states, with a handler for each. While the party waits,
 * AtkEnd follows taps and a requested skill. Wait counts the attack up during the puzzle,
 * AtkEffect adds the combo, AtkWait hands the result to the enemies, and AtkEffect2 and Atk play
 * out the flight and the hits before AtkEnd comes round again. Skills and turn-start statuses
 * branch off and return to AtkEnd too. The handlers share data.attackPoint, the value aimed at,
 * and data.shownPoint, the number on the label that climbs towards it.
 */
#include "game/battle/units/party/PlayerObject.h"

#include "engine/core/Saturating.h"
#include "game/battle/board/blade/InputManager.h"
#include "game/battle/flow/Attributes.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/flow/overlays/PlayerSkillScene.h"
#include "game/battle/flow/overlays/SkillCutInScene.h"
#include "game/battle/units/core/Arithmetic.h"
#include "game/battle/units/debug/BattleLog.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/party/CountUp.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/skills/SkillBase.h"
#include "game/battle/units/skills/SkillExecution.h"
#include "game/battle/units/skills/SkillFactory.h"
#include "game/battle/units/statuses/TurnTotals.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/layout/CCBManager.h"

using namespace engine;

namespace {

constexpr float kFrameScale = 0.95f;
constexpr int kBaseGlowTag = 100, kFrameGlowTag = 10;
constexpr int kBaseGlowOpacity = 125;
constexpr float kHitTime = 0.3f;

/// From red to purple.
constexpr const char* kHitParticles[] = {"AttackRed.plist", "AttackBlue.plist", "AttackGreen.plist",
                                         "AttackWhite.plist", "AttackPurple.plist"};

// Colours outside red to purple have neither a frame picture nor an entry in kHitParticles, so
// this is checked before a name or an index is built from one.
bool isUnitColor(int color) {
    return color >= kColorRed && color <= kColorPurple;
}

// A colour without a frame yields an empty sprite rather than null, so the caller can add and
// scale it unchecked.
Sprite* createFrame(int color) {
    spriteFrameCache().addSpriteFramesWithFile("battle/texture/GrimoireFrames.plist");
    Sprite* frame = Sprite::create();
    if (isUnitColor(color)) frame->initWithSpriteFrameName(format("GrimoireFrame%d.png", color));
    return frame;
}

// Rises in 0.3 s and fades out in 0.7 s. The glow ends transparent but still flagged visible;
// ShineUnitIcon hides it.
void pulse(Node* glow, int opacity) {
    glow->setVisible(true);
    glow->runAction(sequence(fadeTo(0.3f, opacity), fadeTo(0.7f, 0)));
}

const PlayerComboData& cuts() {
    return playerManager().getComboData();
}

}  // namespace

// Life

PlayerObject* PlayerObject::Create(const UnitData& record) {
    auto member = std::make_unique<PlayerObject>(record);
    PlayerObject* created = member.get();
    // The plain pointer is taken before the move, which leaves member empty. Adding comes after
    // construction because the constructor takes the current member count as its place: with two
    // members present, the new one gets index 2.
    playerManager().AddUnit(std::move(member));
    return created;
}

PlayerObject::PlayerObject(const UnitData& record)
    : UnitBase(record, UnitState::StateInit), partyIndex(static_cast<int>(playerManager().getMembers().size())) {
    // The order matters: SetPosOfUI and ShineUnitIcon touch the nodes, and ShineUnitIcon also asks
    // activeSkill whether it is null.
    createNodes();
    CreateSkill();
    SetPosOfUI();
    ShineUnitIcon(isSkillCharged());
}

PlayerObject::~PlayerObject() = default;

void PlayerObject::Destroy() {
    activeSkill.reset();
    leaderSkill.reset();
    AllRemoveStatus();
    particles.clear();
    unitLayer->removeFromParent();
    // Must stay last. The manager owns this object, so no member may be touched once it has been
    // handed back.
    playerManager().RemoveUnit(this);
}

void PlayerObject::createNodes() {
    unitLayer = playerManager().getMemberLayer()->add(Layer::create(), {});

    frameBase = unitLayer->add(Sprite::create("battle/texture/GrimoireFrameBase.png"), {});
    baseGlow_ = frameBase->add(LayerColor::create({color::White, 0}, frameBase->getContentSize()), {}, 0, kBaseGlowTag);
    unitLayer->addChild(data.sprite);
    frameSprite = unitLayer->add(createFrame(data.colorAttr), {});
    for (Node* node : {frameBase, data.sprite.get(), frameSprite}) node->setScale(kFrameScale);

    // A second copy of the frame, blended additively over the first. As a child anchored at the
    // parent's lower left corner it covers the frame exactly and follows its scale and position.
    Sprite* glow = frameSprite->add(createFrame(data.colorAttr), {}, 0, kFrameGlowTag);
    glow->setBlendFunc(BlendFunc::additive());
    glow->setAnchorPoint(anchor::BottomLeft);
    frameGlow_ = glow;

    constexpr char kChargeLayout[] = "view/BattleEffect/SkillCharge/SkillCharge.ccbi";
    Node* charge = LayoutReader().readFile(kChargeLayout);
    if (!charge) reportUnreadableLayout("PlayerObject::createNodes", kChargeLayout);
    // An empty node replaces an unreadable layout, so chargeNode can be positioned and hidden
    // without a null check. Its animator may still be missing, which the animation code tests for.
    chargeNode = unitLayer->add(charge ? charge : Node::create(), {});

    data.valueLabel = unitLayer->add(LabelBMFont::create("", countUp::kFont), {}, 1);
    data.valueLabel->setColor(attributeColor(data.colorAttr));
}

void PlayerObject::SetPosOfUI() {
    // Slots are as wide as the unscaled picture. With a picture of 100 by 100, the member with
    // index 2 is centred at (250, 50); drawn at 0.95 it is 95 wide, which leaves a gap of 5 to its
    // neighbour.
    const Point centre = data.sprite->getContentSize().at(static_cast<float>(partyIndex) + 0.5f, 0.5f);
    for (Node* node : std::initializer_list<Node*>{frameBase, data.sprite, frameSprite, chargeNode})
        node->setPosition(centre);
    // Comes after the loop, since labelHome reads the position the picture has just been given.
    data.valueLabel->setPosition(labelHome());
}

// Half the unscaled frame height above the picture's centre, so the number sits around the frame's
// upper edge.
Point PlayerObject::labelHome() const {
    return data.sprite->getPosition() + frameSprite->getContentSize().at(0, 0.5f);
}

void PlayerObject::SuperUpdate() {
    if (battle().flags().turned()) SetPosOfUI();
    if (playerManager().entered(PartyState::Status)) {
        // Overrides whatever state the member was in, so the turn's statuses are handled before
        // anything else goes on.
        state = UnitState::StatusBegin;
        PlayEmitterAnimation(data.statuses, {StatusKind::BindSkill, StatusKind::BindAttack, StatusKind::Paralyze},
                             *data.sprite);
    }
    if (UpdateStatusArray(data.statuses)) SetPosOfUI();
    activeSkill->Update();
    leaderSkill->Update();
    activeSkill->CheckEnableSkill();
}

// Between turns

void PlayerObject::StateInit() {
    // Set first, so that the early returns below also leave the member in AtkEnd.
    state = UnitState::AtkEnd;
    if (!leadsParty()) return;
    // Needed after a restore as well, because StatusBegin consults the leader skill in later
    // turns.
    createLeaderSkill();
    // A save holds the statuses that the leader skill has granted.
    if (BattleModel::m_isRestoreData) return;
    applyLeaderSkill();
    playerManager().applyBlockStatuses();
}

void PlayerObject::AtkEnd() {
    if (playerManager().is(PartyState::Wait)) {
        state = UnitState::Wait;
        ClearCounter();
        // Read once on entering Wait and kept for the coming attack. A skill bind alone does not
        // stop the attack.
        data.cannotAct = IsBindAtk(data.statuses) || IsParalyze(data.statuses);
    }
    followTouch();
    // Runs last so that its SkillBegin wins over the Wait set above. The member then returns
    // through SkillAtk to AtkEnd and can enter Wait from there.
    useRequestedSkill();
}

void PlayerObject::followTouch() {
    const InputManager& input = *InputManager::GetInstance();
    const bool inside = IsHitSprite(input.getTouchPosition().x, input.getTouchPosition().y, 1);
    // Evaluated before isTouched is updated, because the release itself clears that flag. A tap
    // has to start on the picture and end on it; a finger that slides off and comes back no longer
    // counts, as justPressed is not true again.
    const bool tapped = isTouched && inside && input.justReleased();
    isTouched = inside && input.isPressed() && (isTouched || input.justPressed());
    if (!tapped || !battle().is(BattleState::Wait)) return;

    const EnemyManager& enemies = enemyManager();
    if (enemies.is(EnemyPhase::End) && !enemies.GetSomeoneDamage() && enemies.IsFinishUseFirstSkill()) {
        director().pushScene(PlayerSkillScene::scene(this, false));
    }
}

// The count-up

void PlayerObject::Wait() {
    const bool attacks = !data.cannotAct && cuts().isCut(data.colorAttr);
    if (attacks && battle().is(BattleState::Puzzle)) {
        // Takes in at most one cut per call, so several cuts made at once still count up one after
        // another.
        if (baseCounter < cuts().count[data.colorAttr]) {
            // A bounce starts only when the label is at rest, so quick cuts do not pile up actions
            // on it.
            if (!IsStringEffect()) SetChargeEffect();
            // With an attack of 200 and a status rate of 1.5, the second cut gives 2 * 200 = 400,
            // scaled to 600. The product saturates instead of overflowing.
            data.attackPoint =
                scaled(engine::saturatingMultiply(++baseCounter, data.attack), GetStatusAttackRate(data.statuses));
            countStep = countUp::stepTowards(data.shownPoint, data.attackPoint);
        }
        UpdateBaseDamaEffect();
    }
    // A member that is bound or whose colour was not cut skips the whole strike and goes straight
    // back to AtkEnd.
    if (playerManager().is(PartyState::Battle)) state = attacks ? UnitState::AtkEffect : UnitState::AtkEnd;
}

void PlayerObject::AtkEffect() {
    if (UpdateComboDamaEffect()) return;
    // attackPoint is left alone, since AtkWait still passes it to the enemies with data.
    comboCounter = baseCounter = data.shownPoint = 0;
    state = UnitState::AtkWait;
}

// Takes in the cuts of all colours one by one, or all that are left once the replay is over. False when it is done.
bool PlayerObject::UpdateComboDamaEffect() {
    UpdateBaseDamaEffect();
    // The next cut waits until the label has stopped moving and shows the full value of the
    // previous one.
    if (IsStringEffect()) return true;
    const int total = cuts().wholeTotal();
    if (comboCounter >= total) return false;

    if (battle().is(BattleState::BattlePlayer)) {
        comboCounter = total;
    } else {
        SetChargeEffect();
        ++comboCounter;
    }
    data.attackPoint = GetTotalAttackValue(data, cuts().count[data.colorAttr], comboCounter);
    // At least 1, since a step of 0 could keep the number from reaching its target and hold the
    // member in AtkEffect.
    countStep = std::max(countUp::stepTowards(data.shownPoint, data.attackPoint), 1);
    // From the last cut but one, a pause replaces the bounce: with a total of 5, at counts 4 and
    // 5. It counts as a running action, so IsStringEffect keeps the value on show until it ends.
    if (comboCounter >= total - 1) {
        data.valueLabel->stopAllActions();
        data.valueLabel->runAction(delay(countUp::kFinalPause));
    }
    return true;
}

void PlayerObject::UpdateBaseDamaEffect() {
    UpdateAtkValue();
    LabelBMFont* label = data.valueLabel;
    label->setString(std::to_string(data.shownPoint));
    // Fits the number to the width of the picture whatever its digits: text 190 wide over a
    // picture 95 wide gets a scale of 0.5. It follows setString because the text decides the
    // width, and a number has at least one digit, so the width is not that of an empty text.
    label->setScale(data.sprite->getScaledSize().width / label->getContentSize().width);
}

void PlayerObject::UpdateAtkValue() {
    data.shownPoint = countUp::advance(data.shownPoint, data.attackPoint, countStep, *data.valueLabel);
}

bool PlayerObject::IsStringEffect() const {
    return data.valueLabel->isRunningActions() || data.shownPoint != data.attackPoint;
}

void PlayerObject::SetChargeEffect() {
    data.valueLabel->runAction(countUp::bounce(labelHome(), cuts().total));
}

void PlayerObject::ClearCounter() {
    comboCounter = baseCounter = 0;
    // Shown value and target are cleared together; if they differed, IsStringEffect would report a
    // label still counting.
    data.shownPoint = data.attackPoint = data.attackFlags = 0;
}

// The strike

void PlayerObject::AtkWait() {
    if (!playerManager().is(PartyState::AtkWait)) return;
    data.valueLabel->setString("");
    state = UnitState::AtkEffect2;
    // Joins the flags of the colour's cuts with those from statuses. This has to precede
    // SetDamage, which receives them inside data.
    data.attackFlags = cuts().flags[data.colorAttr] | GetStatusBattleAbility(data.statuses);
    targets = enemyManager().SetDamage(data);
    for (UnitBase* target : targets) {
        // The wait equals the ball's flight time, so that the damage and the ball arrive together.
        target->SetDamageWait(UnitParticles::kFlightTime);
        SetAtkParticle(target->data.sprite->getPosition());
    }
}

void PlayerObject::SetAtkParticle(Point target) {
    ParticleSystem* ball = UnitParticles::createFireball(0.2f, 0);
    ball->setStartColor(Color4F(Color4(data.valueLabel->getColor())));
    ball->setEndColor({0.1f, 0.1f, 0.1f, 0});
    Layer* layer = playerManager().getMemberLayer();
    // The target comes in window coordinates and is shifted into the layer: (300, 800) with the
    // layer at (0, 200) becomes (300, 600). The member's own position needs no shift, as its
    // unitLayer lies at the layer's origin.
    particles.shoot(layer, ball, data.sprite->getPosition(), target - layer->getPosition());
    AudioManager::getInstance()->playSE("sounds/EDGE_SE16");
}

void PlayerObject::AtkEffect2() {
    if (!particles.UpdateEmitter()) return;
    AudioManager::getInstance()->playSE("sounds/EDGE_SE17_L");
    const Point origin = playerManager().getMemberLayer()->getPosition();
    // Uses the list AtkWait filled before the flight. These are plain pointers, so the units must
    // still exist when the balls land.
    for (const UnitBase* target : targets) SetParticleEffect(target->data.sprite->getPosition() - origin);
    state = UnitState::Atk;
}

void PlayerObject::SetParticleEffect(Point point) {
    if (!isUnitColor(data.colorAttr)) return;
    // The table starts at red, so red maps to index 0 and purple to 4.
    ParticleSystem* burst = ParticleSystem::create(kHitParticles[data.colorAttr - kColorRed]);
    particles.show(playerManager().getMemberLayer(), burst, point, kHitTime);
}

void PlayerObject::Atk() {
    if (particles.UpdateEmitter()) state = UnitState::AtkEnd;
}

// Skills

void PlayerObject::CreateSkill() {
    activeSkill = SkillFactory::GetInstance()->CreatePlayerSkill(&data.skill);
    activeSkill->SetSkillUser(this);
    if (leaderSkill) return;
    // A placeholder for members that do not lead, so leaderSkill can be used without a null check.
    // The return above keeps a leader skill that already exists when the skills are created again.
    leaderSkill = std::make_unique<NullSkill>();
    leaderSkill->Create(&data.groupSkill);
}

void PlayerObject::createLeaderSkill() {
    leaderSkill = SkillFactory::GetInstance()->CreateLeaderSkill(&data.groupSkill);
    leaderSkill->SetSkillUser(this);
}

void PlayerObject::applyLeaderSkill() {
    TestPlayerBeginSkill(this, leaderSkill.get(), targets);
    playerManager().refillHp();
}

void PlayerObject::ReCreateSkillMonsterSkill() {
    CreateSkill();
    if (leadsParty()) {
        createLeaderSkill();
        // A leader skill aimed at enemies is not triggered here, because StatusBegin runs it at
        // the turn's statuses.
        if (!leaderSkill->m_isEnemyTarget) applyLeaderSkill();
    }
    playerManager().applyBlockStatuses();
}

void PlayerObject::AddSpPoint(int points) {
    if (battle().tutorialState.skillChargeLocked) return;
    // The bind also puts the glow out and clears isShining, so a charged skill lights up again
    // with the first points gained after the bind ends.
    if (IsBindStatus()) return ShineUnitIcon(false);
    // Capped at the cost: 8 points plus 5 with a cost of 10 give 10.
    data.skill.point = std::min(data.skill.point + points, data.skill.cost);
    // The isShining test keeps the ready animation and its sound from restarting with each gain. A
    // cost of 0 would count as charged with no points at all, so it is left out.
    if (!isShining && data.skill.cost != 0 && isSkillCharged()) ShineUnitIcon(true);
}

void PlayerObject::SetMpDamage(int points) {
    data.skill.point = std::max(data.skill.point - points, 0);
    if (!isSkillCharged()) ShineUnitIcon(false);
}

bool PlayerObject::IsBindStatus() const {
    return IsBindSkill(data.statuses) || IsBindAtk(data.statuses);
}

void PlayerObject::useRequestedSkill() {
    // The request stays pending until all of these hold, and is cleared just once the cost has
    // been paid.
    if (!isSkillRequested || !isSkillCharged() || !battle().is(BattleState::Wait) || IsBindStatus()) return;
    SetMpDamage(data.skill.cost);
    isSkillRequested = false;
    // Set before the cut-in is pushed, so the skill begins when this scene runs again.
    state = UnitState::SkillBegin;
    director().pushScene(SkillCutInScene::scene(data.unitId));
}

void PlayerObject::SkillBegin() {
    state = UnitState::SkillEffect;
    TestPlayerBeginSkill(this, activeSkill.get(), targets);
}

void PlayerObject::SkillEffect() {
    // Waits for the member's own particles and for the effect the skill plays itself.
    if (particles.UpdateEmitter() && !activeSkill->m_isEffectPlaying) state = UnitState::SkillAtk;
}

void PlayerObject::SkillAtk() {
    state = UnitState::AtkEnd;
}

void PlayerObject::ShineUnitIcon(bool on) {
    // A null skill never shines, however many points it has. Switching on merely starts the ready
    // animation; LoopAnimations makes the glows visible later.
    isShining = on && !activeSkill->isNull();
    if (!isShining) {
        for (Node* glow : {baseGlow_, frameGlow_}) {
            glow->stopAllActions();
            glow->setVisible(false);
        }
    }
    DispReadyEffect(isShining);
}

void PlayerObject::DispReadyEffect(bool on) {
    chargeNode->setVisible(on);
    if (!on) return;
    if (auto* animator = LayoutAnimator::of(chargeNode)) animator->runAnimationsForSequenceNamed("READY");
    AudioManager::getInstance()->playSE("sounds/EDGE_SE08");
}

void PlayerObject::LoopAnimations() {
    auto* animator = LayoutAnimator::of(chargeNode);
    // While READY is still running the pulse is held back, so the opening animation is not cut
    // short.
    if (!isShining || !animator || animator->getRunningSequenceName() == "READY") return;
    pulse(baseGlow_, kBaseGlowOpacity);
    pulse(frameGlow_, 255);
    animator->runAnimationsForSequenceNamed("LOOP");
}

// Statuses

void PlayerObject::StatusBegin() {
    state = UnitState::StatusEnd;
    // Turns are counted down before the early return, so they also pass when all enemies are dead,
    // and before the bind test below.
    SubStatusTurnCounter(data.statuses);
    if (enemyManager().is(EnemyPhase::All_Dead)) return;

    const bool counters = activeSkill->m_isTurnStartAction && activeSkill->m_isEnemyTarget;
    if (counters) TestPlayerBeginSkill(this, activeSkill.get(), targets);
    if (leaderSkill->m_isEnemyTarget && !IsBindStatus()) {
        BattleLog::Util::SkillPtoELeader(leaderSkill.get());
        TestPlayerBeginSkill(this, leaderSkill.get(), targets);
    }
}

void PlayerObject::StatusEnd() {
    // Holds the member here until its particles and the leader skill's effect have finished.
    if (particles.UpdateEmitter() && !leaderSkill->m_isEffectPlaying) state = UnitState::AtkEnd;
}

void PlayerObject::AddStatus(std::unique_ptr<UnitStatus> status) {
    UnitStatus* added = acceptStatus(data.statuses, std::move(status), StatusReceiver::Member, frameSprite);
    // No status was taken in, so there is no icon to set up.
    if (!added) return;
    BattleLog::Util::SetVisibleLog(BattleLog::Util::kMemberStatus);
    added->getIcon()->setAnchorPoint(anchor::BottomLeft);
    // Cancels the frame's scale for an icon placed in it: 1 / 0.95 is about 1.053, and the product
    // of the two is 1.
    added->getIcon()->setScale(1 / frameSprite->getScale());
}

bool PlayerObject::RemoveStatus(UnitStatus* status) {
    DestroyStatusArray(data.statuses, status);
    return true;
}

void PlayerObject::AllRemoveStatus() {
    AllDestroyStatusArray(data.statuses);
}
