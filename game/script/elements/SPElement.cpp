/*
 * Supplies what the elements share: playing timelines, remembering the last one as saved state,
 * and reporting completion. Starting a timeline does not complete its step; the layout's
 * "complete" callback does that when it fires. The scene and the player are searched for among the
 * ancestors on each call, so every use copes with finding none.
 */
#include "game/script/elements/SPElement.h"

#include "game/script/assets/SPAssetManager.h"
#include "game/script/elements/SPRootScene.h"
#include "game/script/player/ScriptPlayer.h"

using namespace engine;

namespace SPlayer {

Dictionary SPElement::state() const {
    return {{"timeline", timeline_}};
}

void SPElement::restore(const Dictionary& state) {
    playTimelineInstant(state.getString("timeline"));
}

void SPElement::complete() {
    // The switch is tested here and not in reportCompletion(), so it also holds for subclasses
    // that override the report.
    if (reportsCompletion_) reportCompletion();
}

void SPElement::reportCompletion() {
    if (SPRootScene* scene = getRootScene()) scene->receiveComplete();
}

SPRootScene* SPElement::getRootScene() const {
    return findAncestor<SPRootScene>();
}

ScriptPlayer* SPElement::getPlayer() const {
    return findAncestor<ScriptPlayer>();
}

DEVICE_ORIENTATION SPElement::getOrientation() const {
    const SPRootScene* scene = getRootScene();
    return scene ? scene->getOrientation() : DEVICE_ORIENTATION::Portrait;
}

bool SPElement::hasTimeline(const std::string& name) const {
    const LayoutAnimator* animator = LayoutAnimator::of(this);
    // A true result also proves that there is an animator, which lets the play methods below use
    // it without a check.
    return !name.empty() && animator && animator->hasTimeline(name);
}

void SPElement::playTimeline(const std::string& name) {
    if (!hasTimeline(name)) return complete();
    timeline_ = name;
    LayoutAnimator::of(this)->runAnimationsForSequenceNamed(name);
}

void SPElement::playTimelineInstant(const std::string& name) {
    // An unknown or empty name keeps the recorded timeline and, unlike playTimeline(), completes
    // nothing.
    if (!hasTimeline(name)) return;
    timeline_ = name;
    LayoutAnimator::of(this)->runAnimationsInstantly(name);
}

void SPElement::playStep(std::span<const TimelineStep> steps, const std::string& type) {
    for (const TimelineStep& step : steps) {
        // For example, "in" in a table with {"in", "IN"} plays the timeline "IN".
        if (step.type == type) return playTimeline(step.timeline);
    }
    complete();
}

Callback<> SPElement::onResolveTimelineCallback(const std::string& name) {
    if (name == "complete") return bind(this, &SPElement::complete);
    return {};
}

std::string SPElement::getVar(const std::string& name) const {
    const ScriptPlayer* player = getPlayer();
    return player ? player->getVar(name) : std::string();
}

void SPElement::setVar(const std::string& name, const std::string& value) {
    if (ScriptPlayer* player = getPlayer()) player->setVar(name, value);
}

std::string SPElement::reviewItem(const std::string& text) const {
    const ScriptPlayer* player = getPlayer();
    // Without a player the text comes back unchanged, whereas getVar() gives an empty string.
    return player ? player->reviewItem(text) : text;
}

bool SPElement::showImage(Sprite* sprite, const std::string& path) {
    return sprite && !path.empty() && sprite->initWithFile(path);
}

std::string SPElement::assetPath(const std::string& key) {
    return SPAssetManager::sharedManager()->getAssetPath(key);
}

std::string SPElement::word(const std::string& key) {
    return SPAssetManager::sharedManager()->getLocalizedText(key);
}

}  // namespace SPlayer
