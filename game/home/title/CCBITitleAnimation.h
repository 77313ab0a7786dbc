#pragma once

#include "game/ui/layout/CCBILayer.h"

/// The title's logo, which a blade cuts out of the dark.
class CCBITitleAnimation : public CCBILayer {
public:
    /// In the player's language, and already playing. Null when the layout cannot be read.
    static CCBITitleAnimation* load();

    // Each is null when the layout lacks it.
    engine::Sprite* getSubTitleSprite() const { return subTitle_; }
    engine::Sprite* getTitleLogoSprite() const { return logo_; }
    engine::Sprite* getTitleLogo2Sprite() const { return logo2_; }
    engine::Sprite* getTitleLogoWhiteSprite() const { return whiteLogo_; }
    engine::Sprite* getTitleLogoWhite2Sprite() const { return whiteLogo2_; }
    engine::Sprite* getTitleLogoEndSprite() const { return endLogo_; }

    bool onAssignCCBMemberVariable(const engine::LayoutMember& member) override;
    engine::Callback<> onResolveTimelineCallback(const std::string& name) override;

private:
    void localize();

    engine::Ref<engine::Sprite> subTitle_, logo_, logo2_, whiteLogo_, whiteLogo2_, endLogo_;
};
