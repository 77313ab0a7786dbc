/*
 * Loads the title's animated logo, gives it the pictures of the player's language and starts its
 * timeline. The layout's named sprites arrive through onAssignCCBMemberVariable(), and localize()
 * works on those members, so it can only run once the layout has been read. The two sound effects
 * are tied to names in the timeline.
 */
#include "game/home/title/CCBITitleAnimation.h"

#include "game/ui/audio/AudioManager.h"
#include "game/ui/layout/CCBManager.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

CCBITitleAnimation* CCBITitleAnimation::load() {
    CCBManager* layouts = CCBManager::getInstance();
    layouts->addLoader("title_animation", CCBILayerLoader<CCBITitleAnimation>::loader());
    auto* logo = layouts->readFile<CCBITitleAnimation>("view/TitleAnimation.ccbi");
    if (!logo) return nullptr;
    // The layout's own pictures are the Japanese ones.
    if (currentLanguage() != Language::Japanese) logo->localize();
    logo->getCCBAnimationManager()->runAnimationsForSequenceNamed("slash_animation");
    return logo;
}

void CCBITitleAnimation::localize() {
    const auto show = [](const char* picture, std::initializer_list<Sprite*> sprites) {
        for (Sprite* sprite : sprites) {
            // The sprite object stays and only its picture changes, so the timeline goes on moving
            // the same nodes. A sprite that the layout lacks is skipped.
            if (sprite) sprite->initWithFile(getLocaleImagePath(picture));
        }
    };
    show("Base/kana.png", {getSubTitleSprite()});
    show("Base/Tile_Logo.png", {getTitleLogoSprite(), getTitleLogo2Sprite(), getTitleLogoEndSprite()});
    show("Base/Tile_Logo_w.png", {getTitleLogoWhiteSprite(), getTitleLogoWhite2Sprite()});
}

bool CCBITitleAnimation::onAssignCCBMemberVariable(const LayoutMember& member) {
    // The chain stops at the first name that takes the member; false means that none of the six
    // did.
    return member.assign("kana", subTitle_) || member.assign("Title_Logo", logo_) ||
           member.assign("Title_Logo_2", logo2_) || member.assign("Title_Logo_w", whiteLogo_) ||
           member.assign("Title_Logo_w2", whiteLogo2_) || member.assign("Title_Logo_e", endLogo_);
}

Callback<> CCBITitleAnimation::onResolveTimelineCallback(const std::string& name) {
    if (name == "titleSE1") return [] { AudioManager::getInstance()->playSE("view/sounds/EDGE_SE10"); };
    if (name == "titleSE2") return [] { AudioManager::getInstance()->playSE("view/sounds/EDGE_SE16"); };
    return {};
}
