/*
 * Drives one enemy through its turn, its hits and its death by means of its state. A turn runs
 * from AtkEnd through Wait and AtkWait to AtkEffect2, while the fireball flies, then to Atk and
 * back to AtkEnd. A hit adds to the pending damage and moves the enemy to DamaWait or StatusDama,
 * and the flash that follows drains that damage from the HP. SuperUpdate sends an enemy without HP
 * to DeadEffect once no hit is playing, and the fade ends by leaving a drop. The enemy manager
 * supplies the phase that starts the turn, and waits for AtkEnd or Dead to finish it.
 */
#include "game/battle/units/enemies/EnemyObject.h"

#include "engine/core/Saturating.h"
#include "game/battle/board/blade/InputManager.h"
#include "game/battle/flow/Attributes.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/units/core/Arithmetic.h"
#include "game/battle/units/debug/BattleLog.h"
#include "game/battle/units/debug/DebugSettings.h"
#include "game/battle/units/enemies/DropItem.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/skills/SkillBase.h"
#include "game/battle/units/skills/SkillExecution.h"
#include "game/battle/units/skills/SkillFactory.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/effects/CCActionFactory.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

// Seconds
constexpr float kAppearTime = 0.5f;
constexpr float kWindUpTime = 0.5f;
constexpr float kFirstSkillTime = 0.6f;
constexpr float kHitQuakeStep = 0.01f, kStatusQuakeStep = 0.03f;
constexpr float kTargetPulseTime = 0.1f;

constexpr float kQuakeDistance = 10;
/// In sub-steps.
constexpr int kFlashLength = 30;
constexpr int kFadeStep = 10;
/// Only the middle of the picture takes a touch, since neighbours overlap.
constexpr float kTouchShare = 0.5f;
constexpr float kIconScale = 1.2f, kIconGap = 20;

// Counts characters, not bytes, by skipping UTF-8 continuation bytes, which have the form
// 10xxxxxx. An é takes two bytes but counts as one.
int characterCount(const std::string& utf8) {
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

// Life

EnemyObject* EnemyObject::Create(const UnitData& record) {
    auto enemy = std::make_unique<EnemyObject>(record);
    EnemyObject* created = enemy.get();
    enemyManager().AddUnit(std::move(enemy));
    return created;
}

EnemyObject::EnemyObject(const UnitData& record)
    : UnitBase(record, UnitState::AtkEnd), numbers_(enemyManager().getEnemyLayer()) {
    Layer* layer = enemyManager().getEnemyLayer();
    shadow = layer->add(Sprite::create("Shadow.png"), {}, -1);
    layer->addChild(data.sprite, 0);
    data.sprite->setCascadeOpacityEnabled(true);
    data.sprite->setOpacity(0);
    data.sprite->runAction(fadeTo(kAppearTime, 255));
    hpBar = std::make_unique<EnemyHPBar>(layer, attributeColor(data.colorAttr));
    hpBar->SetPreferredSize(data.sprite->getContentSize());
    CreateTurnString();
    CreateTargetCircle();
    ReCreateSkillMonsterSkill();

    // Spreads the first attacks of a wave by one turn either way: a maximum of 3 gives 2, 3 or 4,
    // and a maximum of 1 gives 1 or 2, as 0 is raised to 1. A restored battle keeps its saved
    // counter.
    if (!BattleModel::m_isRestoreData) data.attackTurn = std::max(data.maxAttackTurn + randomBelow(3) - 1, 1);
    SetTurnString();
}

EnemyObject::~EnemyObject() = default;

// The HP bar and the damage numbers are not mentioned here because their own destructors take them
// off the layer.
void EnemyObject::Destroy() {
    monsterSkill.reset();
    AllDestroyStatusArray(data.statuses);
    particles.clear();
    data.sprite->removeFromParent();
    shadow->removeFromParent();
}

void EnemyObject::SetScale(float scale) {
    data.sprite->setScale(scale);
    shadow->setScale(scale);
    hpBar->SetScale(scale);
}

void EnemyObject::SetPosition(Point feet) {
    shadow->setPosition(feet);
    hpBar->SetPosition(feet);
    // The picture's middle is half its scaled height above the feet, so a picture 200 high at
    // scale 0.5 stands 50 above them. The scale must therefore be set before the position. The
    // quake of a hit uses this point too.
    home_ = feet + data.sprite->getScaledSize().at(0, 0.5f);
    data.sprite->setPosition(home_);
    SetTurnStringPos();
}

void EnemyObject::SetHpBarWidth(int width) {
    hpBar->SetPreferredSize({width, data.sprite->getContentSize().height});
}

void EnemyObject::SuperUpdate() {
    hpBar->SetPercentage(data.maxHp > 0 ? static_cast<float>(data.currentHp) / static_cast<float>(data.maxHp) * 100
                                        : 0);
    // The states left out are those in which a hit is still playing, so the enemy finishes its
    // flash before it starts to fade.
    if (data.currentHp < 1 && !is(UnitState::Dead, UnitState::Dama, UnitState::DamaWait, UnitState::StatusDama)) {
        state = UnitState::DeadEffect;
    }
    numbers_.UpdateDamaStringEffect(subStepTime());
    UpdateTouchTarget();
    UpdateTurnString();

    monsterSkill->Update();
    ActuateFirstSkill();
    monsterSkill->Update();

    const bool turnIsOver = battle().entered(BattleState::Wait) && !enemyManager().is(EnemyPhase::All_Dead);
    // The order of the tests matters: the flag is cleared only when the turn is over and the enemy
    // is at rest, so StatusInit runs once for each turn taken.
    if (turnIsOver && is(UnitState::AtkEnd) && std::exchange(attackedThisTurn, false)) StatusInit();
    UpdateStatusArray(data.statuses);
}

// Its turn

void EnemyObject::AtkEnd() {
    // Once the fade-in is over, nothing may leave the picture half transparent.
    if (!data.sprite->isRunningActions()) data.sprite->setOpacity(255);
    if (enemyManager().is(EnemyPhase::Wait)) state = UnitState::Wait;
}

void EnemyObject::Wait() {
    // Damage still pending counts as well, so an enemy that is about to fall from it doesn't start
    // an attack.
    if (enemyManager().is(EnemyPhase::Battle) && data.remainingHp() > 0) state = UnitState::AtkWait;
}

// A counter of 3 goes to 2 and then 1 on two turns without an attack, and the enemy strikes on the
// third. If it is bound or paralysed at that point, the attack is lost and the counter starts
// again. During the wind-up the method returns early and is run again, with the state unchanged.
void EnemyObject::AtkWait() {
    attackedThisTurn = true;
    if (data.attackTurn > 1) {
        --data.attackTurn;
        state = UnitState::AtkEnd;
    } else if (cannotAttack) {
        InitTurnCounter();
        state = UnitState::AtkEnd;
    } else if (windUp()) {
        launchAttack();
        InitTurnCounter();
    } else {
        return;
    }
    SetTurnString();
}

// Rolls for the skill once, and answers true when the wait before the attack is over.
bool EnemyObject::windUp() {
    // The exchange marks the roll as done at once, as this runs in every sub-step of the wind-up.
    // The flag is reset when the wind-up ends, ready for the next attack.
    if (!std::exchange(skillRolled, true) && hasSkill()) {
        data.skill.isActivated = CheckSkillStartSuccess();
        if (data.skill.isActivated) enemyManager().AddUseSkillUnit(this);
    }
    attackDelay += subStepTime();
    if (attackDelay < kWindUpTime) return false;
    attackDelay = 0;
    skillRolled = false;
    return true;
}

void EnemyObject::launchAttack() {
    state = UnitState::AtkEffect2;
    SetAtkParticle(playerManager().getHpBarPoint(), color::Red);
    // The skill begins at the launch, and its second half, SkillAtk, follows when the ball lands.
    // Both are given the same skillTargets.
    SkillBegin();
    DestroyStatusById(data.statuses, StatusKind::DeleyAttack);
    playerManager().addAttacker(this);
}

void EnemyObject::SetAtkParticle(Point target, Color3 color) {
    ParticleSystem* ball = UnitParticles::createFireball(0.1f, 100);
    ball->setStartColor(Color4F(Color4(color)));
    Layer* layer = playerManager().getMemberLayer();
    // The ball is a child of the members' layer, so the enemy's position is made relative to that
    // layer.
    particles.lob(layer, ball, data.sprite->getPosition() - layer->getPosition(), target);
}

void EnemyObject::AtkEffect2() {
    if (particles.UpdateEmitter()) strikeParty();
}

// The landing of the ball and the developers' instant attack both end here. The attack points are
// set from the plain attack before the record is handed to the party.
void EnemyObject::strikeParty() {
    data.attackPoint = data.attack;
    playerManager().SetDamage(data);
    state = UnitState::Atk;
    SkillAtk();
}

void EnemyObject::Atk() {
    // The enemy's turn isn't over until the party has finished taking the damage.
    if (!playerManager().is(PartyState::Dama)) state = UnitState::AtkEnd;
}

void EnemyObject::AddTurnCount(int turns) {
    data.attackTurn = saturatingAdd(data.attackTurn, turns);
    SetTurnString();
}

// Takes one turn without wind-up or fireball. The targets are chosen directly, since SkillBegin is
// not called on this path.
void EnemyObject::DebugAttack() {
    if (data.attackTurn > 1) {
        --data.attackTurn;
        return;
    }
    if (!cannotAttack) {
        GetEnemySkillTarget(monsterSkill.get(), skillTargets);
        strikeParty();
    }
    InitTurnCounter();
}

// Its skill

void EnemyObject::ReCreateSkillMonsterSkill() {
    monsterSkill = SkillFactory::GetInstance()->CreateMonsterSkill(&data.skill);
    monsterSkill->SetSkillUser(this);
}

bool EnemyObject::hasSkill() const {
    // An enemy without a usable skill still holds a skill object, one that answers true to isNull.
    // That is why other methods can call monsterSkill without a test.
    return !monsterSkill->isNull();
}

bool EnemyObject::CheckSkillStartSuccess() const {
    if (battle().tutorialState.enemySkillLocked) return false;
    // The probability is in percent, so 30 succeeds for a draw of up to 0.3. The roll counts only
    // if the first skill is unused, spEffect is 0 and no status binds the skill.
    const bool lucky = randomUnit() <= static_cast<float>(data.skill.probability) / 100;
    return lucky && !data.isUsedFirstSkill && data.skill.spEffect == 0 && !IsBindSkill(data.statuses);
}

void EnemyObject::ActuateFirstSkill() {
    if (!owesFirstSkill() || battle().tutorialState.enemySkillLocked) return;
    firstSkillTimer += subStepTime();
    if (firstSkillTimer < kFirstSkillTime) return;
    // An unknown skill counts as fired too, since no turn can start before that.
    data.isUsedFirstSkill = true;
    if (!hasSkill()) return;

    enemyManager().AddUseSkillUnit(this);
    // SkillBegin and SkillAtk do nothing unless this flag is set. It is cleared again right after
    // them, so that the coming attack doesn't carry the skill along.
    data.skill.isActivated = true;
    SkillBegin();
    SkillAtk();
    data.skill.isActivated = false;
    // This state brings the manager to its FirstEffect phase, which lasts until the particles are
    // done and the enemy is back at AtkEnd.
    state = UnitState::SkillEffect;
}

void EnemyObject::SkillBegin() {
    if (data.skill.isActivated) EnemyBeginSkill(this, monsterSkill.get(), skillTargets);
}

void EnemyObject::SkillAtk() {
    if (data.skill.isActivated) EnemyAttackSkill(this, monsterSkill.get(), skillTargets);
}

void EnemyObject::SkillEffect() {
    if (particles.UpdateEmitter()) state = UnitState::AtkEnd;
}

// Hits

void EnemyObject::SetDamage(const UnitData& attacker) {
    // The attribute factor applies to the blow before the defence is taken off. An attack of 100
    // at a factor of 1.5 against a guard of 30 makes 120. The guard itself is the defence scaled
    // by the statuses.
    const float blow = static_cast<float>(attacker.attackPoint) * GetWithAttriValue(data.colorAttr, attacker.colorAttr);
    const int guard = scaled(data.defense, GetStatusDefenceRate(data.statuses));
    hitByAttribute = true;
    takeHit(attacker, engine::saturatingCast(blow - static_cast<float>(guard)), UnitState::DamaWait);
    // A hit by a colour that beats this enemy completes the lesson, which frees the target mark
    // again.
    if (GetWithAttriFlag(data.colorAttr, attacker.colorAttr) > 0) battle().tutorialState.weakTargetLesson = false;
    BattleLog::Util::AttackLogPtoE(attacker, data);
}

void EnemyObject::SetStatusDamage(const UnitData& source, bool applyDefense, bool applyAttribute) {
    int damage = source.attackPoint;
    if (applyAttribute) damage = scaled(damage, GetWithAttriValue(data.colorAttr, source.colorAttr));
    // The attribute comes first here too, so the defence is not multiplied. Callers can leave out
    // either step, as poison does with both.
    if (applyDefense) damage = saturatingSubtract(damage, data.defense);
    hitByAttribute = applyAttribute;
    takeHit(source, damage, UnitState::StatusDama);
    BattleLog::Util::SkillPtoE(source, data, applyDefense, applyAttribute);
}

void EnemyObject::takeHit(const UnitData& source, int damage, UnitState next) {
    // A hit takes at least 1 point, even if the defence is greater than the blow, unless damage to
    // enemies is switched off.
    const int dealt = battle().enemyDamageOff ? 0 : std::max(damage, 1);
    // Hits add up: after 40 and 60 points 100 are pending, and the drain step is worked out again
    // from the total. Each hit keeps its own entry, so that its number flies out separately.
    data.pendingDamage = saturatingAdd(data.pendingDamage, dealt);
    drainStep = drainStepFor(data.pendingDamage);
    hits.push_back({dealt, source.colorAttr});
    state = next;
}

void EnemyObject::DamaWait() {
    damageWait -= subStepTime();
    if (damageWait <= 0) state = UnitState::Dama;
}

void EnemyObject::Dama() {
    if (suffer(Undead::StopsAtFloor, kHitQuakeStep)) state = UnitState::Wait;
}

void EnemyObject::StatusDama() {
    // The delay and the flash share one state here, whereas a normal hit spends its delay in
    // DamaWait.
    if (damageWait > 0) {
        damageWait -= subStepTime();
    } else if (suffer(Undead::RisesFromZero, kStatusQuakeStep)) {
        state = UnitState::StatusEnd;
    }
}

// One sub-step of the flash. True when it is over, with nothing left pending.
bool EnemyObject::suffer(Undead undead, float quakeStep) {
    drain(drainStep, undead);
    Sprite* picture = data.sprite;
    // The quake starts once per flash, at its first step.
    if (flashCounter == 0) {
        picture->runAction(CCActionFactory::GetInstance()->CreateQuake(home_, quakeStep, kQuakeDistance));
    }
    // Emptying the list as it is read shows each number once. A hit that arrives during the flash
    // gets its number in the next step.
    for (const Hit& hit : std::exchange(hits, {})) SetDamaStringEffect(hit);

    // Half a sine wave over the flash: at step 0 green and blue are 0 and the picture is red, at
    // step 15 they reach about 255 and it has its own colours, and by step 29 they are back near
    // 26.
    const int pale = static_cast<int>(std::sin(static_cast<float>(flashCounter) / kFlashLength * kPi) * 255);
    picture->setColor({255, pale, pale});
    if (++flashCounter < kFlashLength) return false;

    // A step of 5 % of the damage, at least 1, leaves part of a hit of 31 to 39 points, or of one that arrives late in
    // the flash, still pending. Nothing would drain it before the next hit, and an enemy whose pending damage reaches
    // its HP neither dies nor attacks, so that its turn would never end.
    drain(data.pendingDamage, undead);
    picture->setColor(color::White);
    flashCounter = 0;
    return true;
}

void EnemyObject::drain(int points, Undead undead) {
    const DebugSettings& settings = DebugSettings::ins();
    const bool isUndead = settings.GetParam<bool>(DebugSettings::kEnemyUndeadState);
    const int floor = isUndead ? settings.GetParam<int>(DebugSettings::kEnemyUndeadHp) : 0;

    // At once, as a server's figures may be billions of points.
    if (!isUndead) {
        // Never takes more than is pending: 10 points with 4 left drain 4. A negative remainder
        // counts as 0, so a drain can't heal.
        const int drained = std::clamp(points, 0, std::max(data.pendingDamage, 0));
        data.pendingDamage -= drained;
        data.currentHp = saturatingSubtract(data.currentHp, drained);
        return;
    }
    // The developers' undying enemy, point by point.
    for (; points > 0 && data.pendingDamage > 0; --points) {
        --data.pendingDamage;
        --data.currentHp;
        // For a floor of 50, RisesFromZero lets 3 points take an HP of 1 to 0, which becomes 50,
        // and then to 48. Otherwise the HP stops at the floor: from 52, 5 points end at 50 and the
        // rest of the pending damage is dropped.
        if (undead == Undead::RisesFromZero) {
            if (data.currentHp < 1) data.currentHp = floor;
        } else if (data.currentHp <= floor) {
            data.currentHp = floor;
            data.pendingDamage = 0;
        }
    }
}

void EnemyObject::SetDamaStringEffect(const Hit& hit) {
    const int match = GetWithAttriFlag(data.colorAttr, hit.color);
    // A hit that ignored attributes flies as a neutral number, but its direction still follows the
    // match of the colours.
    numbers_.launch(*data.sprite, hit.damage, hitByAttribute ? match : 0, attributeColor(hit.color), match < 0);
}

void EnemyObject::DeadEffect() {
    // Counting down from 255 in tens, the fade draws 26 steps, the last at an opacity of 5.
    if (fadeAlpha > 0) {
        hpBar->setVisible(false);
        data.sprite->setOpacity(fadeAlpha);
        shadow->setOpacity(fadeAlpha);
        fadeAlpha -= kFadeStep;
        return;
    }
    data.sprite->setVisible(false);
    shadow->setVisible(false);
    fadeAlpha = 255;
    state = UnitState::Dead;
    // The drop is made from the record while the enemy still exists. The enemy itself stays in the
    // wave's list as Dead.
    DropItem::Create(data);
}

// Statuses

void EnemyObject::StatusBegin() {
    // The turns are counted down before the tests below, so these see the statuses as they stand
    // after the count. AtkWait reads cannotAttack later in the turn.
    SubStatusTurnCounter(data.statuses);
    cannotAttack = IsBindAtk(data.statuses) || IsParalyze(data.statuses);
    PlayEmitterAnimation(data.statuses,
                         {StatusKind::BindSkill, StatusKind::BindAttack, StatusKind::Paralyze, StatusKind::Damage},
                         *data.sprite);

    // The poison is a share of the maximum HP plus fixed points: a rate of 0.05 on 1000 HP and 20
    // points make 70. A positive sum below 1 is raised to 1, and green only serves as the colour
    // of the hit. Both branches lead to StatusEnd, the first by way of the flash.
    const float share = GetStatusDamageRate(data.statuses) * static_cast<float>(data.maxHp);
    const float poison = share + GetStatusDamagePoint(data.statuses);
    if (poison > 0) {
        SetStatusDamage({.colorAttr = kColorGreen, .attackPoint = engine::saturatingCast(std::max(poison, 1.0f))},
                        false, false);
    } else {
        state = UnitState::StatusEnd;
    }
}

void EnemyObject::AddStatus(std::unique_ptr<UnitStatus> status) {
    UnitStatus* added = acceptStatus(data.statuses, std::move(status), StatusReceiver::Enemy, data.sprite);
    // Null means that the status was not taken on, so there is no icon to arrange.
    if (!added) return;
    added->getIcon()->setAnchorPoint(anchor::Left);
    added->getIcon()->setScale(kIconScale);
    SetTurnStringPos();
}

bool EnemyObject::RemoveStatus(UnitStatus* status) {
    DestroyStatusArray(data.statuses, status);
    return true;
}

// The turn label and the target circle

void EnemyObject::CreateTurnString() {
    data.subLabel = data.sprite->add(LabelBMFont::create("000000", "attack_turn_font.fnt"), {});
}

void EnemyObject::SetTurnString() {
    const std::string& word = CCLocalizedString("WORD_TURN_LEFT");
    data.subLabel->setString(format("%s %d", word, data.attackTurn));
    // The label's children are tagged by their place in the text. After a word of four letters the
    // space has index 4 and the number begins at 5, which is where UpdateTurnString starts to
    // pulse.
    firstTurnDigit_ = characterCount(word) + 1;
    SetTurnStringPos();
}

// Above the picture's left corner, unless that is beyond the top of the window.
void EnemyObject::SetTurnStringPos() {
    const float feetBelowMiddle = battle().isPortrait() ? 50 : 80;
    const float headroom = winSize().height / 2 + feetBelowMiddle;
    const Size label = data.subLabel->getContentSize();
    // A picture 300 high with a label of 30 puts the label's top at 330. In portrait, with a
    // window 960 high, the limit is 480 + 50 = 530, so a picture of 600 has the label drawn over
    // it.
    const float top = std::min(data.sprite->getContentSize().height + label.height, headroom);
    const Point middle{label.width / 2, top - label.height / 2};
    data.subLabel->setPosition(middle);
    // The status icons follow the label's width, so they have to be placed again whenever its text
    // changes.
    for (const auto& status : data.statuses) status->getHolderLayer()->setPosition(label.width + kIconGap, middle.y);
}

void EnemyObject::UpdateTurnString() {
    // The loop ends at the first index without a child, so it covers as many digits as the number
    // has.
    for (int index = firstTurnDigit_; Node* digit = data.subLabel->getChildByTag(index); ++index) {
        if (digit->isRunningActions()) continue;
        digit->runAction(
            sequence(spawn(fadeTo(1, 128), tintTo(1, color::White)), spawn(fadeTo(1, 255), tintTo(1, color::Red))));
    }
}

void EnemyObject::CreateTargetCircle() {
    targetCircle = data.sprite->add(Sprite::create("target_circle.png"), data.sprite->getContentSize().center());
    targetCircle->setBlendFunc(BlendFunc::additive());
    targetCircle->setVisible(false);
}

void EnemyObject::UpdateTouchTarget() {
    targetCircle->setRotation(std::fmod(targetCircle->getRotation() + 1, 360.0f));
    if (!battle().is(BattleState::Wait) || is(UnitState::Dead)) return;

    const bool isTarget = enemyManager().GetTargetNo() == data.index;
    // While a pulse runs, it controls the circle. Afterwards the circle follows the mark again,
    // including one that was set or cleared elsewhere.
    if (!targetCircle->isRunningActions()) {
        targetCircle->setVisible(isTarget);
        targetCircle->setOpacity(255);
    }

    const InputManager& input = *InputManager::GetInstance();
    const Point touch = input.getTouchPosition();
    if (!input.justReleased() || !IsHitSprite(touch.x, touch.y, kTouchShare) || battle().tutorialState.weakTargetLesson)
        return;

    // Touching the marked enemy removes the mark, and touching another one moves it there.
    enemyManager().SetTargetNo(isTarget ? UnitDamager::kNoTarget : data.index);
    if (!isTarget) AudioManager::getInstance()->playSE("sounds/EDGE_SE22");
    targetCircle->stopAllActions();
    targetCircle->setVisible(true);
    // Both pulses grow and shrink back. A new mark fades in from 0 and stays, while a removed one
    // starts at full opacity and fades out in the second half.
    targetCircle->setOpacity(isTarget ? 255 : 0);
    targetCircle->runAction(
        sequence(spawn(scaleTo(kTargetPulseTime, 1.2f), fadeTo(kTargetPulseTime, 255)),
                 spawn(scaleTo(kTargetPulseTime, 1), fadeTo(kTargetPulseTime, isTarget ? 0 : 255))));
}
