#pragma once

#include "game/shop/gacha/BaseGachaLayer.h"

/// The reveal of a premium draw ("PremiumGacha"): a grander layout, with timelines of their own for a grimoire of five
/// stars, and the grimoire's flash and the plate's diffusion besides.
class PremiumGachaLayer : public BaseGachaLayer {
public:
    static constexpr int kTopRarity = 5;

    static PremiumGachaLayer* createWithGrimoireModel(Closed closed, GrimoireModel* grimoire);
    static PremiumGachaLayer* createWithGrimoireList(Closed closed, const engine::RefVector<GrimoireModel>& grimoires);

protected:
    void setParticle() override {}
    void setAnimation(GrimoireModel* grimoire) override;
    void startAnimation(GrimoireModel* grimoire) override { BaseGachaLayer::startAnimation(grimoire); }
    void startContinueAnimation(GrimoireModel* grimoire) override { BaseGachaLayer::startContinueAnimation(grimoire); }
    void didShownGrimoire() override { BaseGachaLayer::didShownGrimoire(); }
    bool initWithGrimoireModel(Closed closed, GrimoireModel* grimoire) override;
    bool initWithGrimoireList(Closed closed, const engine::RefVector<GrimoireModel>& grimoires) override;

    const Style& style() const override;
    CCBIBaseGachaAnimation* readRevealNode(bool landscape) override;
    std::string firstTimeline(const GrimoireModel* grimoire) const override;
    std::string nextTimeline(const GrimoireModel* grimoire) const override;
    void willOpenDetail() override;
};
