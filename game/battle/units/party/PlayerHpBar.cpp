/*
 * Draws the party's HP gauge and counts up the turn's recovery above it. `Update` follows the
 * battle: while the puzzle runs, hearts raise a target that the shown number chases; afterwards
 * the cuts of all colours raise it further, and at the attack wait the amount goes to the party.
 * The main label also serves the floating numbers for recovery and damage, so counting and
 * floating text both set its look anew.
 */
#include "game/battle/units/party/PlayerHpBar.h"

#include "engine/core/Saturating.h"
#include "game/battle/flow/Attributes.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/units/party/CountUp.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/statuses/TurnTotals.h"
#include "game/ui/layout/CCBManager.h"

using namespace engine;

namespace {

constexpr float kWidth = 640;
constexpr float kHeartInset = 15;
constexpr int kEffectZ = 10, kLabelZ = 20;
constexpr Color3 kRecoveryColor = ATTRIBUTE_COLOR_ARRAY[kColorPink];
/// From full to empty.
constexpr std::array kGaugeColors{color::Green, color::Yellow, color::Red};

const PlayerComboData& cuts() {
    return playerManager().getComboData();
}

/// Shows "+n", or nothing for 0.
void showGain(LabelBMFont* label, int points, float x) {
    label->setVisible(points != 0);
    label->setString(format("+%d", points));
    label->setPositionX(x);
}

}  // namespace

// The parent's node tree holds the bar, and the other nodes hang below it, so the destructor only
// has to remove this one layer.
PlayerHpBar::PlayerHpBar(Layer* parent) : barLayer(parent->add(CCPlayerHpLayer::create(), {})) {
    Scale9Sprite* background = barLayer->add(Scale9Sprite::create("HPBar_BG.png"), {});
    gauge = barLayer->add(ProgressTimer::create(Sprite::create("HPBar_Gauge.png")), {});
    frame = barLayer->add(Scale9Sprite::create("HPBar_Frame.png"), {});
    const Size size{kWidth, frame->getContentSize().height};
    frame->setContentSize(size);
    background->setContentSize(size);

    barLayer->add(Sprite::create("HPBar_Heart.png"), {kHeartInset - kWidth / 2, 0}, kLabelZ);
    hpLabel = barLayer->add(LabelBMFont::create("----------/----------", "Fnt_WhiteLine.fnt"), {}, kLabelZ);
    hpLabel->setScale(0.7f);
    SetPercentage(100);
    InitEffect();
}

PlayerHpBar::~PlayerHpBar() {
    barLayer->removeFromParent();
}

void PlayerHpBar::InitEffect() {
    recoveryLabel = barLayer->add(LabelBMFont::create("", countUp::kFont), {}, kLabelZ);
    healAttackLabel = barLayer->add(LabelBMFont::create("", countUp::kFont), {}, kLabelZ);
    healAttackLabel->setColor(kRecoveryColor);
    ClearEffect();
}

void PlayerHpBar::ClearEffect() {
    isComboCountUp = false;
    shownTotal = heartCount = targetRecovery = healAttackRecovery = shownRecovery = 0;
    // The counters are already reset here, but labels that still show a number stay visible.
    if (isShowingNumber()) return;
    recoveryLabel->setVisible(false);
    healAttackLabel->setVisible(false);
}

// The gauge

void PlayerHpBar::SetHpStatus(int hp, int maxHp) {
    hpLabel->setString(format("%d/%d", hp, maxHp));
    const Size bar = gauge->getContentSize(), text = hpLabel->getContentSize();
    hpLabel->setPosition((bar.width - text.width) / 2, (text.height - bar.height) / 2);
}

// The colour runs one percent ahead of the length.
void PlayerHpBar::SetPercentage(float percent) {
    // The colour must be set between the two calls, while the gauge stands one percent lower.
    gauge->setPercentage(percent - 1);
    UpdateGaugeColor();
    gauge->setPercentage(percent);
}

Color3 PlayerHpBar::gaugeColorAt(float percent) {
    constexpr int kLast = kGaugeColors.size() - 1;
    // The stops lie a whole 33 points apart, so the last one is reached at 34 %.
    constexpr int kSpanPoints = 100 / kGaugeColors.size();
    constexpr float kSpan = kSpanPoints;
    const float lost = 100 - percent;
    // At 50 %, 50 points are lost: that is stop 1 with 17 points over, so the colour lies 17/33 of
    // the way from yellow to red. The cap keeps an empty gauge, with 100 / 33 = 3, inside the
    // array.
    const int stop = std::min(static_cast<int>(lost / kSpan), kLast);
    if (stop == kLast) return kGaugeColors[kLast];
    return ccColor3BLerp(kGaugeColors[stop], kGaugeColors[stop + 1],
                         std::trunc(lost - kSpan * static_cast<float>(stop)) / kSpan);
}

// The turn's recovery

void PlayerHpBar::Update() {
    const PlayerManager& party = playerManager();
    if (battle().is(BattleState::Puzzle)) countCuts();
    if (party.is(PartyState::Battle) && cuts().isCut(kColorPink)) isComboCountUp = UpdateComboDamaEffect();
    // Handing over and clearing come after the counting, so that counters reset in this update are
    // not filled again by it.
    if (party.entered(PartyState::AtkWait)) handOverRecovery();
    if (party.entered(PartyState::End)) ClearEffect();
    UpdateEmitter();
}

void PlayerHpBar::countCuts() {
    if (cuts().isCut(kColorPink)) {
        // One heart is taken in per update, even if the count has jumped by more.
        if (heartCount < cuts().count[kColorPink]) {
            if (!IsStringEffect()) SetChargeEffect();
            // With 120 points a heart, the third one sets the target to 360. From a shown 240 the
            // step is then a tenth of the missing 120, which is 12.
            targetRecovery = engine::saturatingMultiply(playerManager().GetRecoveryPoint(), ++heartCount);
            countStep = countUp::stepTowards(shownRecovery, targetRecovery);
        }
        UpdateBaseDamaEffect();
    }

    const int byAttacks = playerManager().GetHealAttackTotalRecovery();
    if (byAttacks == 0) return;
    // The effect starts only when the sum has grown; the labels below are refreshed either way.
    if (healAttackRecovery < byAttacks) {
        SetSubChargeEffect();
        healAttackRecovery = byAttacks;
    }
    UpdateBaseDamaEffect();
}

void PlayerHpBar::UpdateBaseDamaEffect() {
    UpdateAtkValue();
    LabelUpdate();
}

// Takes in the cuts of all colours one by one, or all that are left once the replay is over. False when it is done.
bool PlayerHpBar::UpdateComboDamaEffect() {
    LabelUpdate();
    // The next cut has to wait until the running effect is over; until then the number just
    // climbs.
    if (IsStringEffect()) {
        UpdateAtkValue();
        return true;
    }
    if (shownTotal >= cuts().wholeTotal()) return false;

    if (battle().is(BattleState::BattlePlayer)) {
        shownTotal = cuts().wholeTotal();
        // The pause moves nothing, but it makes the label count as running. Without it
        // `countUp::advance` would jump straight to the target instead of climbing.
        recoveryLabel->runAction(delay(countUp::kFinalPause));
    } else {
        SetChargeEffect();
        ++shownTotal;
    }
    // From here on the main label holds both amounts.
    healAttackRecovery = 0;
    targetRecovery = engine::saturatingAdd(GetTotalRecovery(cuts().count[kColorPink], shownTotal),
                                           playerManager().GetHealAttackTotalRecovery());
    // With only 4 points missing a tenth comes to 0, and the number would stand still for as long
    // as the label moves.
    countStep = std::max(countUp::stepTowards(shownRecovery, targetRecovery), 1);
    return true;
}

// The amount comes from the analysis: a block cut in the last moment has not reached the labels.
void PlayerHpBar::handOverRecovery() {
    const int byHearts = cuts().isCut(kColorPink) ? GetTotalRecovery() : 0;
    const int recovery = engine::saturatingAdd(byHearts, playerManager().GetHealAttackTotalRecovery());
    // With nothing to hand over the party is not called, and the counters stay until the party
    // enters its end state.
    if (recovery == 0) return;
    playerManager().SetRecovery(recovery);
    ClearEffect();
}

void PlayerHpBar::UpdateAtkValue() {
    shownRecovery = countUp::advance(shownRecovery, targetRecovery, countStep, *recoveryLabel);
}

void PlayerHpBar::LabelUpdate() {
    // A floating number leaves the label faded out and perhaps in another colour, so both are
    // restored before counting.
    recoveryLabel->setOpacity(255);
    recoveryLabel->setColor(kRecoveryColor);
    showGain(recoveryLabel, shownRecovery, 0);
    showGain(healAttackLabel, healAttackRecovery, sideLabelX());
}

float PlayerHpBar::sideLabelX() const {
    return 0.35f * barLayer->getContentSize().width;
}

void PlayerHpBar::bounce(Node* label, float x) {
    const Point home{x, GetContentSize().height};
    // A hop cut short would leave the label off its place, and its remaining moves would fight
    // with the new ones. So it is stopped and put back first.
    label->stopAllActions();
    label->setPosition(home);
    label->runAction(countUp::bounce(home, cuts().total));
}

// Effects

void PlayerHpBar::CreateRecoveryEffect(int points) {
    CreateUpStringEffect(format("+%d", points), kRecoveryColor);
    CreateEmitter(kRecoveryColor);
}

void PlayerHpBar::CreateDamaEffect(int points, Color3 color) {
    CreateUpStringEffect(format("-%d", points), color);
    CreateEmitter(color);
}

void PlayerHpBar::CreateLifeSafeEffect() {
    constexpr char kGutsLayout[] = "stateless/BattleEffect/Skill/Guts.ccbi";
    Node* effect = LayoutReader().readFile(kGutsLayout);
    // An unreadable layout is reported and then skipped, so the battle goes on without the effect.
    if (!effect) reportUnreadableLayout("PlayerHpBar::CreateLifeSafeEffect", kGutsLayout);
    const Timeline* timeline = effect ? LayoutAnimator::of(effect)->findTimeline("Default Timeline") : nullptr;
    if (!timeline) return;
    LayoutAnimator::of(effect)->runAnimationsForSequenceId(timeline->id);
    // The effect removes itself once its timeline has played.
    barLayer->add(effect, {}, kEffectZ)->runAction(sequence(delay(timeline->duration), removeSelf()));
}

void PlayerHpBar::CreateUpStringEffect(const std::string& text, Color3 color) {
    recoveryLabel->setString(text);
    // While a number is still showing, only its text changes; its colour and motion carry on.
    if (isShowingNumber()) return;
    healAttackLabel->setVisible(false);
    recoveryLabel->setColor(color);
    recoveryLabel->setVisible(true);
    recoveryLabel->setOpacity(255);
    recoveryLabel->setScale(1);
    recoveryLabel->setPositionX(0);
    // The position is read here, before the label starts to move, so the last step brings it back
    // to where it began. The rise takes 0.5 s and the fade 0.1 s.
    recoveryLabel->runAction(sequence(spawn(moveBy(0.5f, {0, 50}), scaleTo(0.5f, 1.5f)), fadeTo(0.1f, 0),
                                      place(recoveryLabel->getPosition())));
}

// One ring at a time.
void PlayerHpBar::CreateEmitter(Color3 color) {
    if (ringEmitter) return;
    ringEmitter = barLayer->add(ParticleSystem::create("ExplodingRing.plist"), {}, kEffectZ);
    if (!ringEmitter) return;
    ringEmitter->setStartSize(100);
    ringEmitter->setSpeed(500);
    ringEmitter->setLife(0.1f);
    ringEmitter->setStartColor(Color4F(Color4(color)));
    // This delay is the ring's clock: `UpdateEmitter` removes the ring when no action is left on
    // it, after one second.
    ringEmitter->runAction(delay(1));
}

void PlayerHpBar::UpdateEmitter() {
    // The member is emptied as the ring goes, which lets `CreateEmitter` make the next one.
    if (ringEmitter && !ringEmitter->isRunningActions()) std::exchange(ringEmitter, nullptr)->removeFromParent();
}
