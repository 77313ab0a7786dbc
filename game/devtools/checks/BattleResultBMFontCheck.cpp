/*
 * Puts two result messages at the same spot on the battle result frame, so that differences in
 * their placement show up. The frame is found by its tag and centred again after each layout
 * change.
 */
#include "game/devtools/checks/BattleResultBMFontCheck.h"

#include <map>

#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr char kFrame[] = "stateless/BattleResult/BattleResultFrame.png";
constexpr char kLabelFont[] = "font/Fnt_BattleResultLabel.fnt";
constexpr float kLabelWidth = 400;
constexpr float kLabelX = 40;

}  // namespace

float BattleResultBMFontCheck::offsetFor(const std::string& localeCode) {
    // Codes must match exactly: "zh-Hant" gives -4.5, "zh" gives 0.
    static const std::map<std::string, float> offsets{{"en", -4.5f}, {"ja", -4.5f}, {"ko", -4.5f}, {"zh-Hant", -4.5f}};
    const auto found = offsets.find(localeCode);
    return found == offsets.end() ? 0 : found->second;
}

bool BattleResultBMFontCheck::init() {
    if (!DebugSceneBase::init()) return false;
    Sprite* frame = Sprite::create(kFrame);
    // Without the picture the scene stays empty but still opens; centreFrame copes with the
    // missing frame.
    if (!frame) return true;
    addChild(frame, 0, kFrameTag);
    const float y = frame->getContentSize().height / 2 + offsetFor(LocalizedString::getLocaleCode());
    for (const char* key : {"MESSAGE_RESULT_GET_USER_EXP", "MESSAGE_RESULT_GET_MANA"}) {
        LabelBMFont* label = LabelBMFont::create(CCLocalizedString(key), kLabelFont, kLabelWidth, TextAlign::Left);
        // Anchored at its left middle, so y is the label's centre line: a frame 200 high in
        // English gives 95.5.
        label->setAnchorPoint({0, 0.5f});
        frame->add(label, {kLabelX, y}, 0, kLabelTag);
    }
    centreFrame();
    return true;
}

void BattleResultBMFontCheck::setPortraitLayout() {
    DebugSceneBase::setPortraitLayout();
    centreFrame();
}

void BattleResultBMFontCheck::setLandscapeLayout() {
    DebugSceneBase::setLandscapeLayout();
    centreFrame();
}

void BattleResultBMFontCheck::centreFrame() {
    if (Node* frame = getChildByTag(kFrameTag)) frame->setPosition(winCenter());
}
