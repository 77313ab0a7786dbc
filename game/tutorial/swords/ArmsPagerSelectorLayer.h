#pragma once

#include "game/collection/party/AbstPagerSelectorLayer.h"
#include "game/collection/records/SwordModel.h"

/// The carousel of the starter swords over the street: each page a sword with its aura and a shine that sweeps it every
/// two seconds, and below them the colour, the name, the level range and the sword's own words.
class ArmsPagerSelectorLayer : public AbstPagerSelectorLayer<SwordModel> {
public:
    enum PageTag { kPictureTag = 100, kShineTag = 200, kAuraTag = 300 };

    static ArmsPagerSelectorLayer* create() { return engine::make<ArmsPagerSelectorLayer>(); }
    bool init() override;

    void scrollLayerScrollingStarted() override;
    void scrollLayerScrolledToPageNumber(unsigned page) override;
    void setPortraitLayout() override;
    void setLandscapeLayout() override;

protected:
    engine::Node* getPagerItemLayer(unsigned index, SwordModel* sword) override;
    void onSelectedIndexChange(unsigned index, SwordModel* sword) override;
    void onNextButtonClick() override;
    void onPreviousButtonClick() override;
    void setPagerItemLayerPortraitLayout(unsigned index, engine::Node* page, engine::Size pageSize) override;
    void setPagerItemLayerLandscapeLayout(unsigned index, engine::Node* page, engine::Size pageSize) override;
    void setPagerLandscapeLayout() override;

    void startParticle();
    void stopParticle();
    void shineMonster(float dt);
    void updateAttr(ColorAttribute color);
    void updateName(const std::string& name);
    void updateLevel(int maxLevel);
    void updateDesc(const std::string& comment);

    engine::Sprite* background_ = nullptr;
    engine::LayerColor* dimmer_ = nullptr;
    engine::Scale9Sprite* infoFrame_ = nullptr;
    engine::Scale9Sprite* titleFrame_ = nullptr;
    engine::Sprite* attribute_ = nullptr;
    engine::LabelTTF* name_ = nullptr;
    engine::LabelTTF* level_ = nullptr;
    engine::LabelTTF* description_ = nullptr;
    bool shining_ = false;
    /// From a drag or an arrow until the pages are at rest again.
    bool changingPage_ = false;

private:
    void layOut(bool landscape);
    engine::Node* pageAt(unsigned index) const;
    /// Fades the node out, runs `change`, and fades it in again.
    void fadeThrough(engine::Node* node, std::function<void()> change);
};
