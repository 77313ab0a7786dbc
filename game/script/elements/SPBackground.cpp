/*
 * Shows two background pictures that a script loads and blends by name. Each slot holds a sprite,
 * a path and an optional transformer; loading fills the slot, and refresh brings the sprite in
 * line with it. Saving and restoring go through the same slots, so a restored background is drawn
 * the way a loaded one is.
 */
#include "game/script/elements/SPBackground.h"

#include "game/script/assets/SPAssetManager.h"

using namespace engine;

namespace SPlayer {

bool SPBackground::onAssignCCBMemberVariable(const LayoutMember& member) {
    return member.assign("m_pBG1", first_.sprite) || member.assign("m_pBG2", second_.sprite);
}

void SPBackground::receiveAction(const std::string& type, const Value& value) {
    static constexpr TimelineStep kSteps[] = {
        {"show1", "SHOW1"},     {"show2", "SHOW2"},     {"crossin1", "CROSS1"},   {"crossin2", "CROSS2"},
        {"fadein1", "FADEIN1"}, {"fadein2", "FADEIN2"}, {"fadeout1", "FADEOUT1"}, {"fadeout2", "FADEOUT2"},
        {"black", "BLACK"},     {"hide", "HIDE"},
    };
    // Loads are handled here and do not reach the timeline; the other types are looked up in
    // kSteps, where "crossin1" plays "CROSS1".
    if (type == "load1") return setBG1(value.asString());
    if (type == "load2") return setBG2(value.asString());
    if (type == "loadk1") return setBG1Key(value.asString());
    if (type == "loadk2") return setBG2Key(value.asString());
    playStep(kSteps, type);
}

void SPBackground::load(Slot& slot, const std::string& path) {
    slot.path = reviewItem(path);
    // A bare path carries no placement, so that of an earlier asset is dropped.
    slot.transformer = nullptr;
    refresh(slot);
    complete();
}

void SPBackground::loadAsset(Slot& slot, const std::string& key) {
    const std::string asset = reviewItem(key);
    slot.path = assetPath(asset);
    if (SPTransformer* transformer = SPAssetManager::sharedManager()->getAssetTransormer(asset)) {
        slot.transformer = transformer;
    }
    refresh(slot);
    complete();
}

void SPBackground::refresh(const Slot& slot) {
    showImage(slot.sprite, slot.path);
    // The orientation is read at each refresh, so one transformer serves both.
    if (slot.sprite && slot.transformer) slot.transformer->applyTransform(slot.sprite, getOrientation());
}

Dictionary SPBackground::state() const {
    Dictionary saved = SPElement::state();
    for (const Slot* slot : {&first_, &second_}) {
        saved.set(slot->pathKey, slot->path);
        if (slot->transformer) saved.set(slot->transformerKey, slot->transformer.get());
    }
    return saved;
}

void SPBackground::restore(const Dictionary& state) {
    for (Slot* slot : {&first_, &second_}) {
        slot->path = state.getString(slot->pathKey);
        slot->transformer = state[slot->transformerKey].asObject<SPTransformer>();
        // Uses refresh and not load, which would also call complete() for a step that the script
        // is not running.
        refresh(*slot);
    }
    SPElement::restore(state);
}

}  // namespace SPlayer
