#pragma once

#include "game/collection/records/GrimoireModel.h"
#include "game/tutorial/widgets/ShowcasePagerLayer.h"

/// The carousel of the three starters over the opening's street: each page a portrait with its aura and a shine that
/// sweeps it every two seconds, and below them the colour, the name and a word on how the current one fights.
class GrimoiresPagerSelectorLayer : public ShowcasePagerLayer<GrimoireModel> {
public:
    enum PageTag {
        kPortraitTag = showcase::kPictureTag,
        kShineTag = showcase::kShineTag,
        kAuraTag = showcase::kAuraTag
    };

    static GrimoiresPagerSelectorLayer* create() { return engine::make<GrimoiresPagerSelectorLayer>(); }

protected:
    engine::Node* getPagerItemLayer(unsigned index, GrimoireModel* model) override;
    void onSelectedIndexChange(unsigned index, GrimoireModel* model) override;
    const showcase::Layout& layoutFor(bool landscape) const override;
    const showcase::Look& look() const override;
};
