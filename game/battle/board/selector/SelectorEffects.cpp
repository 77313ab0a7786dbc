// The selector's effects: new cells flying in, recoloured cells, the critical shot's banner and the hint above it all.

#include "game/battle/board/selector/QueueList.h"
#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/flow/Attributes.h"
#include "game/script/layout/CCBManager.h"
#include "game/ui/effects/CCEmitterFactory.h"

using namespace engine;
using SPlayer::CCBHandlerNode;

namespace {

constexpr int kFlyingZ = 2;
constexpr int kBannerZ = 60;
constexpr int kArrowZ = 61;
constexpr int kFirstFlyingTag = 808080;

// The children of a flying copy.
constexpr int kTrailZ = 1;
constexpr int kBurstZ = 2;

/// Each step of the fly-in takes this many seconds.
constexpr float kStepTime = 0.1f;
/// New cells fall onto the strip this far right of the middle.
constexpr float kFallOffset = 240;
/// Beyond the last cell of the queue.
constexpr float kQueueEndX = 4160;
constexpr float kBurstScale = 0.5f;

constexpr float kSparkleOpacity = 0.8f;
constexpr float kSparkleScale = 2.2f;

Color4F tintOf(const BlockData& cell, float opacity = 1) {
    Color4F tint{Color4(attributeColor(cell.command.color))};
    tint.a = opacity;
    return tint;
}

/// Null passes through.
ParticleSystem* addParticles(Node& parent, ParticleSystem* particles, Color4F tint, int zOrder) {
    if (particles) particles->setStartColor(tint);
    return parent.add(particles, parent.getContentSize().center(), zOrder);
}

}  // namespace

// Plays one frame of the fly-in and returns true while it goes on. Each new cell takes one step:
// its copy starts to fall while the timer is 0, and once the timer has reached kStepTime the real
// cell slides in and the row closes up. With two new cells addIndex runs 0, 1, 2, and the step at
// 2 only waits before the clean-up.
bool SelectBlockUI4::UpdateShiftCell() {
    if (!addPending) return false;
    // Pins the scroll for as long as the fly-in lasts, because MoveNewBlock works out its starting
    // point from this same offset.
    list_->setContentOffset(savedOffset);

    const bool allLanded = addIndex == newCellCount;
    if (!allLanded && addTimer == 0) SetBlockAnimation();
    if (addTimer < kStepTime) {
        // The timer has to leave 0 even in a frame that takes no time, or the same cell would start again.
        addTimer += std::max(frameDelta, std::numeric_limits<float>::min());
        return true;
    }
    if (allLanded) {
        SetSkipAddBlockEffect();
        return false;
    }

    // Both calls look up their cell by addIndex, so they have to come before it is incremented.
    MoveNewBlock();
    CreateMoveBlockEffect();
    addTimer = 0;
    // The new cells are already at the end of the queue, so this loop shifts them along with the
    // old ones. Cells before the selection stay where they are.
    for (size_t index = firstSelected; index < cells.size(); ++index) {
        Sprite* sprite = cells[index]->sprite;
        sprite->setPositionX(sprite->getPositionX() - kCellSize);
    }
    ++addIndex;
    UpdateCellVisible();
    UpdateCellAlpha();
    return true;
}

// Drops a throwaway copy of the cell from the top of the window. The record dies with this call,
// but its sprite lives on as a child, and the tag is how the later steps find it: the third copy,
// with addIndex 2, has 808082.
void SelectBlockUI4::SetBlockAnimation() {
    BlockData copy;
    copy.command = newCells[addIndex]->command;
    // CreateCellSprite hangs the icon on the sprite, so the icon has to exist first.
    copy.icon = CreateAbilityIconSprite(copy.command.ability);
    CreateCellSprite(&copy);
    addParticles(*copy.sprite, CCEmitterFactory::GetInstance()->CreateHiper(), tintOf(copy), kTrailZ);

    const float x = winCenter().x + kFallOffset;
    add(copy.sprite.get(), {x, winSize().height}, kFlyingZ, kFirstFlyingTag + addIndex);
    // After landing, the copy is only made transparent and not removed, because
    // CreateMoveBlockEffect still needs it as the parent of the burst.
    copy.sprite->runAction(sequence(moveTo(kStepTime, {x, hpBarTop() + kCellSize / 2}), fadeTo(0, 0)));
    copy.icon->runAction(sequence(delay(kStepTime), scaleTo(0, 0)));
}

void SelectBlockUI4::MoveNewBlock() {
    Sprite* sprite = newCells[addIndex]->sprite;
    // Subtracting the scroll offset turns a place in the view into one in the list's content, so
    // the cell starts half a cell beyond the right edge however far the queue is scrolled.
    sprite->setPosition(kViewWidth - savedOffset.x + kCellSize / 2, kCellSize / 2);
    sprite->runAction(moveTo(kStepTime, {kQueueEndX, kCellSize / 2}));
}

void SelectBlockUI4::CreateMoveBlockEffect() {
    Node* copy = getChildByTag(kFirstFlyingTag + addIndex);
    ParticleSystem* burst =
        addParticles(*copy, CCEmitterFactory::GetInstance()->CreateDiaBurst(), tintOf(*newCells[addIndex]), kBurstZ);
    if (burst) burst->setScale(kBurstScale);
}

// Ends the fly-in, whether it has run its course or is cut short by a new shot or by the queue
// being destroyed. It drops the pointers in newCells but keeps newCellCount, which the last loop
// needs to find the copies by their tags.
void SelectBlockUI4::SetSkipAddBlockEffect() {
    addTimer = 0;
    addPending = false;
    addIndex = 0;
    newCells.clear();
    ChangeCellPos();
    for (int copy = 0; copy < newCellCount; ++copy) removeChildByTag(kFirstFlyingTag + copy);
}

void SelectBlockUI4::sparkle(BlockData& cell) {
    ParticleSystem* sparks =
        addParticles(*cell.sprite, ParticleSystem::create("SkillChangeBlock.plist"), tintOf(cell, kSparkleOpacity), 0);
    if (!sparks) return;
    // Smaller cells get larger sparks, which offsets much of the parent's scale: a cell at 1 gets
    // 1.2, one at 0.8 gets 1.4.
    sparks->setScale(kSparkleScale - cell.sprite->getScale());
    sparks->setAutoRemoveOnFinish(true);
}

CCBHandlerNode* SelectBlockUI4::addEffect(const std::string& file, int zOrder) {
    CCBHandlerNode* effect = SPlayer::CCBManager::sharedManager()->createNodeWithHandler(file);
    effect->playTimeline("IN");
    addChild(effect, zOrder);
    return effect;
}

// Puts the banner in place of the list and its frame. A call while the banner is up and not
// leaving changes nothing.
void SelectBlockUI4::CreateStraightEffect() {
    // A banner that is still on its way out must not take the new one's place with it.
    if (straightBanner && straightBanner->getRunningTimelineName() == "OUT") DestroyStraightEffect();
    if (straightBanner) return;
    straightBanner = addEffect("view/BattleEffect/SlashBall/SlashBall.ccbi", kBannerZ);
    straightBanner->setPosition(background->getPosition());
    SetSelectListVisible(false);
    SetSelectFrameVisible(false);
}

// With an "OUT" timeline the list stays hidden until that has finished and its callback destroys
// the banner. Without one the banner goes at once, since no callback would ever come.
void SelectBlockUI4::EndAndDestroyStraight() {
    if (!straightBanner) return;
    if (!straightBanner->hasTimeline("OUT")) return DestroyStraightEffect();
    straightBanner->playTimeline("OUT");
    straightBanner->setAnimationCompletedCallback(bind(this, &SelectBlockUI4::DestroyStraightEffect));
}

void SelectBlockUI4::DestroyStraightEffect() {
    if (!straightBanner) return;
    // The pointer is cleared before the node goes, so a second call stops at the check above.
    std::exchange(straightBanner, nullptr)->removeFromParent();
    SetSelectListVisible(true);
    SetSelectFrameVisible(true);
}

void SelectBlockUI4::CreateArrowEffect() {
    if (!arrowEffect) arrowEffect = addEffect("view/BattleEffect/SlashChance/SlashChance.ccbi", kArrowZ);
}

void SelectBlockUI4::PlayArrowEffect() {
    if (arrowEffect) arrowEffect->playTimeline("IN");
}

// The node is kept after "OUT", so that PlayArrowEffect can bring the same one in again.
void SelectBlockUI4::EndArrowEffect() {
    if (arrowEffect) arrowEffect->playTimeline("OUT");
}

void SelectBlockUI4::InvisibleArrowEffect() {
    if (arrowEffect) arrowEffect->setVisible(false);
}

void SelectBlockUI4::DestroyArrowEffect() {
    if (arrowEffect) std::exchange(arrowEffect, nullptr)->removeFromParent();
}
