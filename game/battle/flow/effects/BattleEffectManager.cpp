/*
 * Keeps a pool of loaded battle effects for each type, so that showing one restarts an existing
 * node instead of reading its layout again. `CreateEffects` has to fill the pools before
 * `GetEffect` lends from them. A lent effect comes back without a parent, for the caller to place,
 * and counts as in use until `DetachEffect` or `HideBlockMessageEffects` frees it or a full pool
 * is recycled.
 */
#include "game/battle/flow/effects/BattleEffectManager.h"

#include "game/battle/flow/effects/ComboNumEffectCCBILayer.h"
#include "game/battle/flow/effects/SwordSlashCCBILayer.h"
#include "game/script/layout/CCBManager.h"
#include "game/ui/layout/CCBManager.h"

using namespace engine;
using EffectHandler = BattleEffectManager::EffectHandler;
using SPlayer::CCBHandlerNode;

namespace {

EffectHandler pooled(CCBHandlerNode* handler) {
    return {.node = handler, .animator = LayoutAnimator::of(handler->getNode())};
}

EffectHandler readHandled(const std::string& file) {
    return pooled(SPlayer::CCBManager::sharedManager()->createNodeWithHandler(file));
}

EffectHandler readComboNumber() {
    CCBManager* layouts = CCBManager::getInstance();
    layouts->addLoader("ComboNumEffect", CCBILayerLoader<ComboNumEffectCCBILayer>::loader());
    CCBHandlerNode* handler = CCBHandlerNode::create();
    handler->setSceneNode(layouts->readFile<ComboNumEffectCCBILayer>("view/BattleEffect/HitTitles/Combo.ccbi"));
    return pooled(handler);
}

EffectHandler readSwordTrail(const std::string& file) {
    LoaderLibrary loaders;
    loaders.add("SwordSlashCCBILayer", LoaderOf<SwordSlashCCBILayer>::loader());
    auto* trail = dynamic_cast<SwordSlashCCBILayer*>(LayoutReader(loaders).readFile(file));
    if (!trail) {
        reportUnreadableLayout("BattleEffectManager::CreateEffects", file);
        // An empty node stands in, so the pool keeps its size and callers still get a node. It has
        // no animator, and `restart` then skips the animation.
        return {.node = Node::create()};
    }
    trail->setAnimationManager();
    return {.node = trail, .animator = LayoutAnimator::of(trail)};
}

void restart(EffectHandler& effect) {
    effect.node->removeFromParent();
    effect.node->setVisible(true);
    if (!effect.animator || effect.animator->getTimelines().empty()) return;
    // A layer stops listening to its timelines when it leaves the stage.
    effect.animator->setDelegate(dynamic_cast<TimelineDelegate*>(effect.node.get()));
    effect.animator->runAnimationsForSequenceId(0);
}

}  // namespace

BattleEffectManager* BattleEffectManager::GetInstance() {
    static BattleEffectManager manager;
    return &manager;
}

void BattleEffectManager::CreateEffects() {
    // Dropping the old pools first makes a repeated call replace them instead of doubling them.
    ReleaseEffects();
    for (int pass = 0; pass < kPoolSize; ++pass) {
        effects_[EffectType::CriticalTitle].push_back(readHandled("view/BattleEffect/HitTitles/Critical.ccbi"));
        effects_[EffectType::ComboNumber].push_back(readComboNumber());
        effects_[EffectType::CriticalSwordTrail].push_back(readSwordTrail("view/SlashCritical.ccbi"));
        effects_[EffectType::SwordTrail].push_back(readSwordTrail("view/Slash.ccbi"));
        effects_[EffectType::TimeWarp].push_back(readHandled("view/BattleEffect/HitEffects/TimeWrap/TimeWrap.ccbi"));
    }
}

void BattleEffectManager::ReleaseEffects() {
    for (auto& [type, pool] : effects_) {
        // Nodes are cleaned up while the pool still holds them; `clear` then gives up its
        // references.
        for (EffectHandler& effect : pool) effect.node->cleanup();
    }
    effects_.clear();
}

EffectHandler& BattleEffectManager::GetEffect(EffectType type) {
    std::vector<EffectHandler>& pool = effects_.at(type);
    auto effect = std::find_if(pool.begin(), pool.end(), [](const EffectHandler& each) { return !each.inUse; });
    if (effect == pool.end()) {
        // When all are lent, every mark is cleared and the first effect is taken back, even from
        // the stage. In a pool of 3, calls one to three give entries 0, 1 and 2, the fourth gives
        // 0 again and the fifth gives 1.
        for (EffectHandler& each : pool) each.inUse = false;
        effect = pool.begin();
    }
    effect->inUse = true;
    restart(*effect);
    return *effect;
}

void BattleEffectManager::DetachEffect(const Node* node) {
    for (auto& [type, pool] : effects_) {
        for (EffectHandler& effect : pool) {
            // Only the mark changes: the node stays where it is until it is lent again. A node
            // from outside the pools matches nothing.
            if (effect.node.get() == node) effect.inUse = false;
        }
    }
}

void BattleEffectManager::HideBlockMessageEffects() {
    for (const EffectType type : {EffectType::ComboNumber, EffectType::CriticalTitle}) {
        for (EffectHandler& effect : effects_[type]) {
            // Hidden nodes keep their parent; `restart` detaches them and makes them visible on
            // the next loan.
            effect.node->setVisible(false);
            effect.inUse = false;
        }
    }
}
