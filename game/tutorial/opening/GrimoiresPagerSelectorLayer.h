#pragma once

#include "game/collection/party/AbstPagerSelectorLayer.h"
#include "game/collection/records/GrimoireModel.h"

/// The carousel of the three starters over the opening's street: each page a portrait with its aura and a shine that
/// sweeps it every two seconds, and below them the colour, the name and a word on how the current one fights.
class GrimoiresPagerSelectorLayer : public AbstPagerSelectorLayer<GrimoireModel> {
public:
    enum PageTag { kPortraitTag = 100, kShineTag = 200, kAuraTag = 300 };

    static GrimoiresPagerSelectorLayer* create() { return engine::make<GrimoiresPagerSelectorLayer>(); }
    bool init() override;

    void scrollLayerScrollingStarted() override;
    void scrollLayerScrolledToPageNumber(unsigned page) override;
    void setPortraitLayout() override;
    void setLandscapeLayout() override;

protected:
    engine::Node* getPagerItemLayer(unsigned index, GrimoireModel* model) override;
    void onSelectedIndexChange(unsigned index, GrimoireModel* model) override;
    void onNextButtonClick() override;
    void onPreviousButtonClick() override;
    void setPagerItemLayerPortraitLayout(unsigned index, engine::Node* page, engine::Size pageSize) override;
    void setPagerItemLayerLandscapeLayout(unsigned index, engine::Node* page, engine::Size pageSize) override;
    void setPagerLandscapeLayout() override;

private:
    void layOut(bool landscape);
    engine::Node* pageAt(unsigned index) const;
    void startParticle();
    void stopParticle();
    void shineMonster(float dt);
    void updateAttr(ColorAttribute color);
    void updateName(const std::string& name);
    void updateDesc(int grimoireId);
    /// Fades the node out, runs `change`, and fades it in again.
    void fadeThrough(engine::Node* node, std::function<void()> change);

    engine::Sprite* background_ = nullptr;
    engine::LayerColor* dimmer_ = nullptr;
    engine::Scale9Sprite* infoFrame_ = nullptr;
    engine::Scale9Sprite* nameFrame_ = nullptr;
    engine::Sprite* attribute_ = nullptr;
    engine::LabelTTF* name_ = nullptr;
    engine::LabelTTF* description_ = nullptr;
    bool shining_ = false;
    /// From a drag or an arrow until the pages are at rest again.
    bool changingPage_ = false;
};
