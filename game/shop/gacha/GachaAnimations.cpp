/*
 * Connects the named sprites of a loaded layout to the setters of the reveal animations. Each
 * class tries its names in turn and stops at the first match; the premium one asks its base class
 * first.
 */
#include "game/shop/gacha/GachaAnimations.h"

using namespace engine;

namespace {

/// Hands the named sprite to the setter. A node of another class is logged and leaves the member empty.
template <class Owner>
bool bindSprite(const LayoutMember& member, const char* name, Owner* owner, void (Owner::*setter)(Sprite*)) {
    Sprite* sprite = nullptr;
    // False tells the caller's `||` chain to try the next name, so the setter runs only for a name
    // that matched.
    if (!member.assign(name, sprite)) return false;
    (owner->*setter)(sprite);
    return true;
}

}  // namespace

bool CCBIBaseGachaAnimation::onAssignCCBMemberVariable(const LayoutMember& member) {
    using Self = CCBIBaseGachaAnimation;
    return bindSprite<Self>(member, "m_girl_show", this, &Self::setGrimoireSprite) ||
           bindSprite<Self>(member, "RaretySuperRare", this, &Self::setRareStringSprite) ||
           bindSprite<Self>(member, "RaretySuperRare_Add", this, &Self::setRareStringAddSprite);
}

bool CCBIPremiumGachaAnimation::onAssignCCBMemberVariable(const LayoutMember& member) {
    using Base = CCBIBaseGachaAnimation;
    using Self = CCBIPremiumGachaAnimation;
    return Base::onAssignCCBMemberVariable(member) ||
           bindSprite<Base>(member, "m_girl_show_flash", this, &Base::setGrimoireFlashSprite) ||
           bindSprite<Self>(member, "RaretySuperRare_Diffusion", this, &Self::setRareStringDiffusionSprite);
}
