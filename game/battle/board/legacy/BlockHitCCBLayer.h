#pragma once

#include "game/ui/layout/CCBILayer.h"

/// The root of a hit effect's layout: a flare, which hides when its timeline ends.
class BlockHitCCBLayer : public CCBILayer {
public:
    void SetFlareTextuer(const std::string& file) {
        if (m_pFlareSprite && m_pFlareSprite->initWithFile(file))
            m_pFlareSprite->setBlendFunc(engine::BlendFunc::additive());
    }

    bool onAssignCCBMemberVariable(const engine::LayoutMember& member) override {
        return member.assign("m_pFlareSprite", m_pFlareSprite);
    }
    void completedAnimationSequenceNamed(const std::string&) override { setVisible(false); }

private:
    engine::Sprite* m_pFlareSprite = nullptr;
};
