#pragma once

#include "game/ui/layout/CCBILayer.h"

/// The root of the reveal of a daily or friend-point draw ("FriendGacha"). It binds, by name, the grimoire's picture
/// ("m_girl_show") and the rarity plate with its overlay ("RaretySuperRare", "RaretySuperRare_Add"). Each is null where
/// the layout lacks it.
class CCBIBaseGachaAnimation : public CCBILayer {
public:
    static constexpr char kClassName[] = "FriendGacha";

    static CCBIBaseGachaAnimation* create() { return engine::make<CCBIBaseGachaAnimation>(); }

    virtual engine::Sprite* getGrimoireSprite() const { return grimoire_; }
    virtual void setGrimoireSprite(engine::Sprite* sprite) { grimoire_ = sprite; }
    /// Only the premium layout has a flash; this class never binds it.
    virtual engine::Sprite* getGrimoireFlashSprite() const { return grimoireFlash_; }
    virtual void setGrimoireFlashSprite(engine::Sprite* sprite) { grimoireFlash_ = sprite; }
    virtual engine::Sprite* getRareStringSprite() const { return rareString_; }
    virtual void setRareStringSprite(engine::Sprite* sprite) { rareString_ = sprite; }
    virtual engine::Sprite* getRareStringAddSprite() const { return rareStringAdd_; }
    virtual void setRareStringAddSprite(engine::Sprite* sprite) { rareStringAdd_ = sprite; }

    bool onAssignCCBMemberVariable(const engine::LayoutMember& member) override;

private:
    engine::Ref<engine::Sprite> grimoire_, grimoireFlash_, rareString_, rareStringAdd_;
};

/// The root of the reveal of a premium draw ("PremiumGacha"): as the base, with the grimoire's flash
/// ("m_girl_show_flash") and the plate's diffusion ("RaretySuperRare_Diffusion").
class CCBIPremiumGachaAnimation : public CCBIBaseGachaAnimation {
public:
    static constexpr char kClassName[] = "PremiumGacha";

    static CCBIPremiumGachaAnimation* create() { return engine::make<CCBIPremiumGachaAnimation>(); }

    virtual engine::Sprite* getRareStringDiffusionSprite() const { return rareStringDiffusion_; }
    virtual void setRareStringDiffusionSprite(engine::Sprite* sprite) { rareStringDiffusion_ = sprite; }

    bool onAssignCCBMemberVariable(const engine::LayoutMember& member) override;

private:
    engine::Ref<engine::Sprite> rareStringDiffusion_;
};
