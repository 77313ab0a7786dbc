/*
 * Builds the hint dialog once, in init: a scalable board, the hint text, a title and an OK button,
 * each pinned relative to the centre so that a change of orientation needs no new layout.
 */
#include "game/home/tips/TipsLayer.h"

#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr float kFontSize = 37;
constexpr int kTextZ = 4;
constexpr Color3 kTitleColor{255, 255, 102};
constexpr Size kOkSize{200, 60};
constexpr float kOkAboveEdge = 75;

}  // namespace

bool TipsLayer::init(Size size, const std::string& message, MenuCallback tapped) {
    initEmpty(size);
    board = pin(SpriteUtil::createScalableSprite(FrameType::E, size), fromCenter());
    addChild(board, kBoardZ);

    const float textWidth = size.width * 0.8f;
    messageLabel = addText(message, {textWidth, size.height * 0.47f}, TextAlign::Left, 0.035f, kMessageTag);
    messageLabel->matchFontSizeForiOSFromAndroid();
    addText(CCLocalizedString("WORD_PETIT_INFO"), {textWidth, 0}, TextAlign::Center, 0.37f, kTitleTag)
        ->setColor(kTitleColor);

    MenuItem* ok = CCMenuItemSpriteWithTapSE::create("stateless/Button/OK.png", kOkSize, std::move(tapped));
    ok->setTag(DialogButton::Ok);
    // Turns a distance from the bottom edge into one from the centre: on a board 400 high, 75 -
    // 200 puts the button 125 below the middle.
    buttonMenu = pin(addMenu({ok}), fromCenter(0, kOkAboveEdge - size.height / 2));
    return true;
}

LabelFactory* TipsLayer::addText(const std::string& text, Size box, TextAlign align, float rise, int tag) {
    LabelFactory* label = LabelFactory::create(text, kFontSize, box, align);
    contentLayer->addChild(label, kTextZ, tag);
    // With a board 400 high, a rise of 0.035 places the text 14 above the middle.
    return pin(label, fromCenter(0, rise * boardSize.height));
}
