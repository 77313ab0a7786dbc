/*
 * Adds one-way, repeated and time-giving cuts to the plain cut test. SetAvility hangs the marks on
 * the icon under fixed tags, by which the later steps find them again. While the player cuts,
 * CheckSpecialPoint either hands an unfinished stroke to CheckFailCount or completes the cut, and
 * a completed cut leads to another round or to the break.
 */
#include "game/battle/board/blocks/SpecialBlockParts.h"

#include "game/battle/board/blocks/BlockGroup.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/effects/BattleEffectManager.h"

using namespace engine;

namespace {

constexpr const char* kArrowPicture = "battle/texture/arrow.png";
/// A second and a half.
constexpr int kTicksGivenBack = 315;
// Above the arrows and the timer at 0, below the count label at 1000.
constexpr int kTimeEffectZ = 100;
constexpr int kCountLabelZ = 1000;

}  // namespace

void SpecialBlockParts::SetAvility(unsigned ability) {
    data_.icon->setTexture(textureCache().addImage("Dummy.png"));
    // Comes before the marks, since IsPlualcut and has read the merged abilities and not the
    // argument.
    BlockParts::SetAvility(ability);
    if (ability & kAbilityOneWay) {
        addMark(Sprite::create(kArrowPicture), checkPoints[1].getLocalOffset(), 0, kEntryArrowTag);
        addMark(Sprite::create(kArrowPicture), checkPoints[0].getLocalOffset(), 0, kExitArrowTag);
    }
    if (IsPlualcut()) {
        SetCompleteCount(data_.command.ability);
        addMark(LabelBMFont::create(std::to_string(cutsLeft), "font/blockCount3.fnt"), {}, kCountLabelZ,
                kCountLabelTag);
    }
    if (has(kAbilityTime)) addMark(Sprite::create("battle/texture/timer.png"), group_.getEffectCenter(), 0, kTimerTag);
}

void SpecialBlockParts::SetCompleteCount(unsigned ability) {
    // Two cuts win when both bits are set.
    if (ability & kAbilityCutTwice) {
        cutsLeft = 2;
    } else if (ability & kAbilityCutThrice) {
        cutsLeft = 3;
    }
}

void SpecialBlockParts::addMark(Node* mark, Point offset, int zOrder, int tag) {
    // Replaces a mark with the same tag, so that a repeated call does not pile them up.
    data_.icon->removeChildByTag(tag);
    data_.icon->add(mark, data_.icon->getContentSize().center() + offset, zOrder, tag);
    data_.icon->setVisible(true);
}

void SpecialBlockParts::Destroy() {
    if (timeEffect) BattleEffectManager::GetInstance()->DetachEffect(timeEffect);
    BlockParts::Destroy();
}

void SpecialBlockParts::CheckSpecialPoint() {
    SetInSensorPoint();
    if (!isCutThrough()) return CheckFailCount();

    // The last cut is the one that finds cutsLeft at 1. Starting from 3, the first cut leaves 2,
    // the second leaves 1 and the third breaks the part; with ignoreMultiCut the first cut already
    // does.
    const bool moreCuts = IsPlualcut() && cutsLeft >= 2 && !board().ignoreMultiCut;
    popMark(kEntryArrowTag, moreCuts);
    popMark(kExitArrowTag, moreCuts);
    if (moreCuts) {
        prepareNextCut();
    } else {
        if (has(kAbilityTime)) giveTimeBack();
        data_.icon->removeChildByTag(kCountLabelTag);
        awaitBreak();
    }
    reportCut();
    ResetInSensorPoint();
}

void SpecialBlockParts::CheckFailCount() {
    // The stroke has to reach check point 1, which bears the entry arrow, no later than check
    // point 0.
    const bool wrongWay =
        has(kAbilityOneWay) && !board().ignoreOneWay && checkPoints[0].isTouched() && !checkPoints[1].isTouched();
    // Both ends reached while the out-sensor has met, say, 3 of 5 fixtures means that the blade
    // went round part of the body.
    const bool tookShortCut = areBothEndsTouched() && !isSweptWhole();
    judgeStroke(wrongWay || tookShortCut);
}

void SpecialBlockParts::popMark(int tag, bool stays) {
    Node* mark = data_.icon->getChildByTag(tag);
    if (!mark) return;
    // Stops an earlier pop, which would otherwise go on changing the same scale and opacity.
    mark->stopAllActions();
    mark->setScale(2);
    mark->runAction(easeSineOut(sequence(scaleTo(0.2f, 1), fadeTo(0.1f, stays ? 255 : 0))));
}

void SpecialBlockParts::prepareNextCut() {
    --cutsLeft;
    // Without clearing these touches, isCutThrough could hold again in the next sub-step and count
    // one stroke twice.
    data_.clearTouches();
    for (CheckPoint& point : checkPoints) point.ResetTouchCount();
    if (auto* label = data_.icon->getChildByTag<LabelBMFont>(kCountLabelTag)) {
        label->setString(std::to_string(cutsLeft));
    }
    popMark(kCountLabelTag, true);
}

void SpecialBlockParts::giveTimeBack() {
    // 315 ticks for a second and a half makes 210 ticks a second.
    battle().clock().giveBack(kTicksGivenBack);
    if (Node* timer = data_.icon->getChildByTag(kTimerTag)) timer->setVisible(false);
    timeEffect = BattleEffectManager::GetInstance()->GetEffect(BattleEffectManager::EffectType::TimeWarp).node;
    data_.icon->add(timeEffect.get(), data_.icon->getContentSize().center() + group_.getEffectCenter(), kTimeEffectZ);
    if (battle().tutorialState.storyRunning) battle().tutorialState.timeBlockDone = true;
}
