#pragma once

#include <string>

#include "engine/Engine.h"

/// The flash where a block breaks.
class BlockBreakCCBLayer : public engine::Layer, public engine::LayoutOwner, public engine::TimelineDelegate {
public:
    static BlockBreakCCBLayer* create() { return engine::make<BlockBreakCCBLayer>(); }
    /// From its layout file; null when that cannot be read.
    static BlockBreakCCBLayer* load();

    void SetFlareTextuer(const std::string& file);
    /// Makes the layer hide itself when its timeline ends.
    void setAnimationManager();

    bool onAssignCCBMemberVariable(const engine::LayoutMember& member) override;
    void completedAnimationSequenceNamed(const std::string& name) override;

private:
    engine::Ref<engine::Sprite> flareSprite_;
    engine::Ref<engine::LayerColor> colorLayer_;
};

using BlockBreakCCBLayerLoader = engine::LoaderOf<BlockBreakCCBLayer>;
