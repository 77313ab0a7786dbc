/*
 * Shows the spoils of a defeated enemy and carries them to the header. The constructor builds the
 * shadow with its icons, which swing in Wait until the enemy manager reports that the wave is
 * down. Then fireballs fly to the counters (AtkEffect2), bursts play there (Atk), and the item is
 * Dead, which lets the manager remove it. The result is recorded when the flight starts, and the
 * follow-up action runs when it ends. A drop without icons passes through the same states, just
 * without particles.
 */
#include "game/battle/units/enemies/DropItem.h"

#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/hud/BattleHeader.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/ui/effects/CCEmitterFactory.h"

using namespace engine;

namespace {

constexpr int kShadowOpacity = 200;
constexpr Point kDropHeight{0, 100};
/// Seconds for the fall, for each swing, and for the vanishing.
constexpr float kBeat = 0.3f;
constexpr float kSwingDegrees = 15;
constexpr float kBurstTime = 1;

}  // namespace

DropItem* DropItem::Create(const UnitData& enemy) {
    auto item = std::make_unique<DropItem>(enemy);
    DropItem* created = item.get();
    // The manager's list holds a pointer, so the address kept in created stays valid after the
    // move.
    enemyManager().AddItem(std::move(item));
    return created;
}

// It outlives the enemy, so it keeps nothing of the record but the spoils.
DropItem::DropItem(const UnitData& enemy)
    : UnitBase({.unitId = enemy.unitId, .drop = enemy.drop}, UnitState::Wait),
      enemyIndex(enemy.index),
      enemyCount_(std::max(static_cast<int>(enemyManager().getEnemies().size()), 1)) {
    data.sprite = enemyManager().getEnemyLayer()->add(Sprite::create("Shadow.png"), {});
    data.sprite->setOpacity(kShadowOpacity);
    CreateTarget();
    SetPos();
}

void DropItem::Destroy() {
    particles.clear();
    data.sprite->removeFromParent();
}

void DropItem::CreateTarget() {
    const DropMonsterData& drop = data.drop;
    const BattleHeader& header = *battle().getHeader();
    // Mana first, so that the grimoire is drawn over it.
    if (drop.mana != 0) addIcon("Mana.png", header.getManaCounter());
    if (drop.hasGrimoire() || drop.hasSword()) {
        const bool rare =
            (drop.hasGrimoire() && drop.dropGrimoireRare > 0) || (drop.hasSword() && drop.dropSwordRare > 0);
        // A grimoire and a sword share one icon, which is golden if either of them is rare.
        addIcon(rare ? "stateless/BattleResult/BattleGoldGrimoire.png" : "stateless/BattleResult/BattleGrimoire.png",
                header.getDropCounter());
    }
    // With nothing to carry, the shadow is hidden but the item lives on, as it still has to report
    // its result.
    data.sprite->setVisible(!slots.empty());

    // Two icons stand side by side, the mana on the right.
    float side = slots.size() > 1 ? 0.5f : 0;
    // The sign of side flips after each icon. The first of two rests half its width to the right
    // of the centre, the second half its own width to the left, and a single icon rests in the
    // middle.
    for (const TargetData& slot : slots) {
        const Point rest = GetContentsCenter() + slot.icon->getContentSize().at(side, 0);
        slot.icon->setPosition(rest + kDropHeight);
        slot.icon->runAction(easeBounceOut(moveTo(kBeat, rest)));
        side = -side;
    }
}

void DropItem::addIcon(const std::string& picture, const Node* counter) {
    Sprite* icon = data.sprite->add(Sprite::create(picture), {});
    if (!icon) return;
    icon->setAnchorPoint(anchor::Bottom);
    slots.push_back({icon, counter});
}

void DropItem::SetPos() {
    const Size window = winSize();
    const bool portrait = battle().isPortrait();
    // Spreads the wave evenly over the window. With a width of 640 and three enemies, margin and
    // pitch are both 160, which gives 160, 320 and 480. The count is at least 1, so the division
    // by it holds.
    const int margin = static_cast<int>(window.width) / (enemyCount_ + 1);
    const int pitch = (static_cast<int>(window.width) - margin) / enemyCount_;
    const float ground = window.height / 2 - (portrait ? 50 : 100);
    data.sprite->setPosition(Point(margin + pitch * enemyIndex, ground + GetContentsCenter().y));
    data.sprite->setScale(portrait ? 0.7f : 1);
}

void DropItem::SuperUpdate() {
    // The place and scale depend on the orientation, so they are worked out again when the screen
    // has turned.
    if (battle().flags().turned()) SetPos();
}

void DropItem::SetAnimation() {
    for (const TargetData& slot : slots) {
        // An icon that is still falling or swinging is left alone. The random pause at the end of
        // each swing, in tenths of a second, keeps the icons out of step.
        if (slot.icon->isRunningActions()) continue;
        slot.icon->runAction(sequence(rotateTo(kBeat, kSwingDegrees), rotateTo(kBeat, -kSwingDegrees),
                                      rotateTo(kBeat, 0), delay(static_cast<float>(randomBelow(50)) * 0.1f)));
    }
}

void DropItem::Wait() {
    SetAnimation();
    if (!enemyManager().is(EnemyPhase::All_Dead)) return;
    for (const TargetData& slot : slots) {
        SetAtkParticle(slot.counter->getPosition());
        slot.icon->runAction(spawn(scaleTo(kBeat, 0), fadeOut(kBeat)));
    }
    data.sprite->runAction(fadeTo(kBeat, 0));
    state = UnitState::AtkEffect2;
    battle().SetBattleResultData(&data);
}

void DropItem::SetAtkParticle(Point destination) {
    BattleHeader* header = battle().getHeader();
    // The fireball is a child of the header, so its start is converted from the shadow's space
    // through world space into the header's, where the counters' positions are also given.
    const Point start = header->convertToNodeSpace(data.sprite->convertToWorldSpace(GetContentsCenter()));
    particles.lob(header, UnitParticles::createFireball(0.2f, 0), start, destination);
}

void DropItem::AtkEffect2() {
    particles.UpdateEmitter();
    // All the fireballs must have landed before the bursts start, since both kinds share the one
    // particle list that Atk then waits on.
    if (!particles.empty()) return;
    for (const TargetData& slot : slots) SetDiaBurstParticle(slot.counter->getPosition());
    battle().PerformAfterDropAnimationAction(&data);
    state = UnitState::Atk;
}

void DropItem::SetDiaBurstParticle(Point point) {
    ParticleSystem* burst = CCEmitterFactory::GetInstance()->CreateDiaBurst();
    if (!burst) return;
    burst->setStartColor({0.76f, 0.25f, 0.12f, 1});
    burst->setScale(0.5f);
    particles.show(battle().getHeader(), burst, point, kBurstTime);
}

void DropItem::Atk() {
    particles.UpdateEmitter();
    if (particles.empty()) state = UnitState::Dead;
}
