#pragma once

#include "game/shop/gacha/BaseGachaLayer.h"
#include "game/ui/layout/CCBILayer.h"

/// The root of the fusion's layout ("Fusion"): the base and its flash, the result and its flash, and the rarity plate
/// with its overlay and diffusion. Each is null where the layout lacks it.
class CCBIBaseEvolutionAnimation : public CCBILayer {
public:
    static constexpr char kClassName[] = "Fusion";

    static CCBIBaseEvolutionAnimation* create() { return engine::make<CCBIBaseEvolutionAnimation>(); }

    virtual engine::Sprite* getBeforeSprite() const { return before_; }
    virtual void setBeforeSprite(engine::Sprite* sprite) { before_ = sprite; }
    virtual engine::Sprite* getBeforeFlashSprite() const { return beforeFlash_; }
    virtual void setBeforeFlashSprite(engine::Sprite* sprite) { beforeFlash_ = sprite; }
    virtual engine::Sprite* getAfterSprite() const { return after_; }
    virtual void setAfterSprite(engine::Sprite* sprite) { after_ = sprite; }
    virtual engine::Sprite* getAfterFlashSprite() const { return afterFlash_; }
    virtual void setAfterFlashSprite(engine::Sprite* sprite) { afterFlash_ = sprite; }
    virtual engine::Sprite* getRareStringSprite() const { return rareString_; }
    virtual void setRareStringSprite(engine::Sprite* sprite) { rareString_ = sprite; }
    virtual engine::Sprite* getRareStringAddSprite() const { return rareStringAdd_; }
    virtual void setRareStringAddSprite(engine::Sprite* sprite) { rareStringAdd_ = sprite; }
    virtual engine::Sprite* getRareStringDiffusionSprite() const { return rareStringDiffusion_; }
    virtual void setRareStringDiffusionSprite(engine::Sprite* sprite) { rareStringDiffusion_ = sprite; }

    bool onAssignCCBMemberVariable(const engine::LayoutMember& member) override;

private:
    engine::Ref<engine::Sprite> before_, beforeFlash_, after_, afterFlash_, rareString_, rareStringAdd_,
        rareStringDiffusion_;
};

/// The fusion of an evolution: the base melts into the result. The first touch after a second ends it, opens the
/// result's detail and runs the callback. The header and the tab menu are hidden meanwhile.
class GrimoireEvolutionAnimationLayer : public BaseGachaLayer {
public:
    static GrimoireEvolutionAnimationLayer* createWithGrimoireModel(GrimoireModel* base, GrimoireModel* result,
                                                                    Closed ended);

protected:
    virtual bool initWithGrimoireModel(GrimoireModel* base, GrimoireModel* result, Closed ended);
    bool initWithGrimoireList(Closed, const engine::RefVector<GrimoireModel>&) override { return false; }
    void setParticle() override {}
    void setAnimation(GrimoireModel* result) override;
    void startAnimation(GrimoireModel* result) override;
    void willOpenDetail() override;

    engine::Ref<GrimoireModel> base_;
    engine::Ref<engine::Texture> basePicture_;
    engine::Ref<CCBIBaseEvolutionAnimation> fusion_;
};
