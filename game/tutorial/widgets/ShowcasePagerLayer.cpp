/*
 * Supplies the parts of a showcase page that do not depend on the model: loading the picture,
 * stacking it with its aura and shine, and changing a board item while it is faded out. Pages are
 * built with the aura hidden and the shine transparent; the pager finds both by tag and brings
 * them to life.
 */
#include "game/tutorial/widgets/ShowcasePagerLayer.h"

#include <filesystem>

#include "game/app/ErrorReportWrapper.h"

using namespace engine;

namespace showcase {

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr int kFadeTag = 71;
constexpr int kPictureAttempts = 3;

constexpr const char* kAttributeIcons[] = {"stateless/Base/attr_Red.png", "stateless/Base/attr_Blue.png",
                                           "stateless/Base/attr_Green.png", "stateless/Base/attr_Yellow.png",
                                           "stateless/Base/attr_Purple.png"};

Color4F auraColor(ColorAttribute color) {
    switch (color) {
        case kColorBlue: return {0, 0, 1, 1};
        case kColorGreen: return {0, 1, 0, 0.1f};
        default: return {0.76f, 0.25f, 0.12f, 0.1f};
    }
}

}  // namespace

Sprite* loadPicture(const std::function<std::string()>& fetch, const std::string& cachePath, const char* place,
                    int id) {
    for (int attempt = 0; attempt < kPictureAttempts; ++attempt) {
        // Each attempt fetches again what is missing from the cache.
        const std::string path = fetch();
        if (Sprite* picture = Sprite::create(path)) return picture;
        // Only a damaged copy in the cache goes; a packaged placeholder is never deleted.
        if (path != cachePath) break;
        // With an error code the removal does not throw, so a file that cannot be deleted just
        // leads to the next attempt.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    ErrorReportWrapper::create()->sendErrorToServer(place, "0", "fail load image, id : %d", id);
    return nullptr;
}

Node* createPage(Sprite* picture, ColorAttribute color, const Look& look) {
    Node* page = Node::create();
    if (!picture) return page;
    if (ParticleSystem* aura = ParticleSystem::create("battle/particle/AttackRed.plist")) {
        aura->setDuration(-1);
        if (look.auraParticles > 0) aura->setTotalParticles(look.auraParticles);
        aura->setStartColor(auraColor(color));
        aura->setEndColor(auraColor(color));
        aura->settings().startColor.variance = {0, 0, 0, 0.54f};
        aura->setVisible(false);
        page->addChild(aura, 0, kAuraTag);
    }
    // The shine reuses the picture's texture and lies above it, with the aura below both.
    Sprite* shine = Sprite::createWithTexture(picture->getTexture());
    shine->setOpacity(0);
    shine->setBlendFunc(BlendFunc::additive());
    page->addChild(shine, 2, kShineTag);
    page->addChild(picture, 1, kPictureTag);
    return page;
}

void fadeThrough(Node* node, std::function<void()> change) {
    // A new change replaces one still running: if the earlier fade had not yet reached 0, its
    // change never runs, so during quick paging only the latest text or icon appears.
    node->stopAllActions();
    Action* action = sequence(fadeTo(kFadeSeconds, 0), call(std::move(change)), fadeTo(kFadeSeconds, 255));
    action->setTag(kFadeTag);
    node->runAction(action);
}

const char* attributeIcon(ColorAttribute color) {
    // Value 1 picks the first icon and 5 the last; 0 and 6 fall outside the table and give null.
    const int index = static_cast<int>(color) - 1;
    return index >= 0 && index < static_cast<int>(std::size(kAttributeIcons)) ? kAttributeIcons[index] : nullptr;
}

LabelFactory* boardLabel(float size, Size box) {
    LabelFactory* label = LabelFactory::create("", size, box, TextAlign::Left);
    label->setAnchorPoint(anchor::BottomLeft);
    return label;
}

}  // namespace showcase
