#pragma once

#include "game/collection/records/SwordModel.h"
#include "game/tutorial/widgets/ShowcasePagerLayer.h"

/// The carousel of the starter swords over the street: each page a sword with its aura and a shine that sweeps it every
/// two seconds, and below them the colour, the name, the level range and the sword's own words.
class ArmsPagerSelectorLayer : public ShowcasePagerLayer<SwordModel> {
public:
    enum PageTag {
        kPictureTag = showcase::kPictureTag,
        kShineTag = showcase::kShineTag,
        kAuraTag = showcase::kAuraTag
    };

    static ArmsPagerSelectorLayer* create() { return engine::make<ArmsPagerSelectorLayer>(); }
    bool init() override;

protected:
    engine::Node* getPagerItemLayer(unsigned index, SwordModel* sword) override;
    void onSelectedIndexChange(unsigned index, SwordModel* sword) override;
    const showcase::Layout& layoutFor(bool landscape) const override;
    const showcase::Look& look() const override;
    void layOut(bool landscape) override;

    void updateLevel(int maxLevel);

    LabelFactory* level_ = nullptr;
};
