/*
 * Builds and drives a screen that asks whether to spend requirements on one sword, while
 * subclasses supply the cost, the texts and the handling of the reply. setLayers hangs all parts
 * but the background under one root: the sword, then the requirements, which may lower `can`, then
 * the message, and the buttons last, so that isCanPowerUp can go by that result. layOut places
 * what setLayers built. A tap on Yes sends the request; the other buttons and the back key close
 * the screen.
 */
#include "game/collection/swords/SwordUpgradeLayer.h"

#include "game/app/social/GAIWrapper.h"
#include "game/collection/grids/ThumbImageLayer.h"
#include "game/collection/grids/Tiles.h"
#include "game/data/network/ResultCode.h"
#include "game/data/network/SendRecvManager.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

enum Depth {
    kButtonsZ = 10,
    kBackgroundZ = 10,
    kRootZ = 15,
    kSwordFrameZ = 20,
    kSwordTileZ = 30,
    kNameZ = 40,
    kLevelZ = 50,
    kRequirementFrameZ = 60,
    kCaptionZ = 70,
    kRequirementBlockZ = 80,
    kRequirementTileZ = 85,
    kMirrorFailureZ = 1000,
};

constexpr Size kSwordFrameSize{590, 150};
constexpr Size kRequirementFrameSize{576, 171};
constexpr Point kRequirementFramePlace{0, 26};
constexpr Point kCaptionPlace{10, 130};
constexpr Size kButtonSize{200, 62};
constexpr float kFontSize = 27;
constexpr float kTileSide = 95, kTileScale = 0.83f, kTileStep = 90;
constexpr Point kFirstTile{-263, -39.5f};

/// Where the parts stand in the root, and how the root itself stands, by orientation.
struct Arrangement {
    // The y values are offsets inside the root, so they shrink with its scale. In landscape a
    // swordY of 100 becomes 90 points above the root, which itself stands 30 below the window's
    // middle, so the block ends up 60 above the middle.
    float rootDrop, rootScale;
    const char* background;
    float swordY, requirementY, messageY, buttonsY, messageHeight;
};
constexpr Arrangement kPortrait{0, 1, "stateless/Base/Background.jpg", 183.2f, -24.2f, -202, -302, 100};
constexpr Arrangement kLandscape{30, 0.9f, "stateless/Base/BackgroundLS.jpg", 100, -90, -184, -267, 60};

}  // namespace

void SwordUpgradeLayer::setSwordModel(SwordModel* shown) {
    sword = shown;
}

void SwordUpgradeLayer::parkScreen(Node* screen) {
    parked_ = screen;
    replaceLayer(screen);
}

void SwordUpgradeLayer::repositReplacedLayer() {
    ZQCommonLayer::repositReplacedLayer();
    // Tested after the base call, so that visibility is judged once the base has done its part.
    // The cast gives null both for a parked screen that is gone and for a node that is not a
    // CCAndroidLayer, and then nothing is laid out.
    if (auto* screen = dynamic_cast<CCAndroidLayer*>(parked_.get()); screen && screen->isVisible()) {
        screen->onOrientationChanged();
    }
}

// Needs the sword set beforehand, since it is dereferenced here. The blocks, the message and the
// buttons are only created, at the root's origin; they reach their places when layOut runs
// afterwards.
void SwordUpgradeLayer::setLayers() {
    if (root) {
        // Built again for the sword as it is now: the parts go with the old root.
        root->removeFromParent();
        // Both are plain pointers to children of the old root. Left as they were, they would make
        // setMessage and setButtom call removeFromParent on nodes that may no longer exist.
        messageLabel = nullptr;
        buttonMenu = nullptr;
    } else {
        // Sent on the first build only, so a rebuild does not count as another view.
        GAISupport::GAIWrapper::sendView(getAnalyticsView());
    }
    root = add(Node::create(), {}, kRootZ);

    swordBlock = root->add(Node::create(), {});
    swordBlock->add(SpriteUtil::createScalableSprite(FrameType::BBlack, kSwordFrameSize), {}, kSwordFrameZ);
    swordThumb =
        swordBlock->add(tiles::create(static_cast<const ItemModel&>(*sword)), {-200, -55}, kSwordTileZ, kSwordTileTag);
    swordThumb->setFavorite(false);
    setLvLabel(swordThumb, sword);
    const auto addText = [this](const std::string& text, Size box, Point place, int zOrder) {
        LabelTTF* label = LabelTTF::create(text, "Thonburi", kFontSize, box, TextAlign::Left);
        label->setAnchorPoint(anchor::TopLeft);
        return swordBlock->add(label, place, zOrder);
    };
    addText(sword->name, {300, 90}, {0, 50}, kNameZ);
    addText(format("Lv.%2d / Max Lv.%2d", sword->level, sword->limitLevel), {300, 30}, {0, 20}, kLevelZ);

    requirementBlock = root->add(Node::create(), {}, kRequirementBlockZ);
    // The caption is a child of the frame and is left out when there is no frame.
    if (Node* frame = requirementBlock->add(SpriteUtil::createScalableSprite(FrameType::BBlack, kRequirementFrameSize),
                                            kRequirementFramePlace, kRequirementFrameZ)) {
        LabelTTF* caption = LabelTTF::create(CCLocalizedString(getRequirementCaption()), "Thonburi", kFontSize);
        caption->setAnchorPoint(anchor::Left);
        frame->add(caption, kCaptionPlace, kCaptionZ);
    }
    setMaterials();

    showShortlabel();
    setButtom();
}

ThumbImageLayer* SwordUpgradeLayer::createRequirementTile(const ItemModel& item) {
    ThumbImageLayer* tile = ThumbImageLayer::create(kTileSide, kTileSide);
    tiles::show(*tile, item);
    tile->setFavorite(false);
    return tile;
}

// Index 2 stands at x = -263 + 2 * 90 = -83 and gets the tag 1002. A tile of 95 points scaled by
// 0.83 is about 79 wide, which leaves some 11 points between neighbours. `can` is lowered here and
// never raised, so one unmet requirement outweighs all that are met.
void SwordUpgradeLayer::addRequirementTile(int index, ThumbImageLayer* tile, bool available) {
    tile->setScale(kTileScale);
    requirementBlock->add(tile, kFirstTile + Point(kTileStep * index, 0), kRequirementTileZ, kRequirementTag + index);
    if (available) return;
    tile->setGrayout(true);
    tile->setHeaderLabelColor(ThumbImageLayer::getYellowColor());
    can = false;
}

void SwordUpgradeLayer::showNoRequirement() {
    requirementBlock->add(LabelTTF::create(CCLocalizedString("WORD_NONE"), "Thonburi", kFontSize), {},
                          kRequirementTileZ);
}

// Replaces the message, if there is one. The new label has no fixed size and stands at the root's
// origin until the next layOut.
void SwordUpgradeLayer::setMessage(const std::string& key) {
    if (messageLabel) messageLabel->removeFromParent();
    messageLabel = root->add(
        LabelTTF::create(CCLocalizedString(key), "Thonburi", kFontSize, {}, TextAlign::Center, VerticalAlign::Center),
        {});
}

// The choice between the two sets of buttons is made at the time of the call. When the answer of
// isCanPowerUp changes, this must run again, followed by layOut to place the new menu.
void SwordUpgradeLayer::setButtom() {
    if (buttonMenu) buttonMenu->removeFromParent();
    buttonMenu = root->add(Menu::create(), {}, kButtonsZ);
    const auto addButton = [this](const char* picture, int tag, Point place) {
        auto* button = CCMenuItemSpriteWithTapSE::createLocalized(picture, kButtonSize,
                                                                  bind(this, &SwordUpgradeLayer::tapButtonsCallBack));
        buttonMenu->add(button, place, 0, tag);
    };
    if (isCanPowerUp()) {
        addButton("Button/Yes.png", kYesTag, {100, 0});
        addButton("Button/No.png", kNoTag, {-100, 0});
    } else {
        // OK carries the No tag, so a tap on it closes the screen without a request.
        addButton("Button/OK.png", kNoTag, {0, 0});
    }
}

void SwordUpgradeLayer::tapButtonsCallBack(Node* sender) {
    if (sender && sender->getTag() == kYesTag) {
        sendPowerUp();
    } else {
        closeDitailLayer();
    }
}

// The reply goes to the subclass's recvPowerUp. Nothing here closes the screen after the answer,
// so that is left to the subclass.
void SwordUpgradeLayer::sendPowerUp() {
    SendRecvManager::request(getParent() ? getParent() : this, getRequestPath(), {{"SEQ", std::to_string(sword->seq)}},
                             bind(this, &SwordUpgradeLayer::recvPowerUp));
}

void SwordUpgradeLayer::showMirrorFailure() {
    showModalError(ResultCode::Fatal, bind(this, &SwordUpgradeLayer::closeDitailLayer), {.zOrder = kMirrorFailureZ});
}

void SwordUpgradeLayer::closeDitailLayer() {
    // The No and OK buttons end here too, so they do nothing while the back key is ignored.
    if (ignoresBackKey() || !getParent()) return;
    closeScreen();
}

void SwordUpgradeLayer::layOut() {
    // The orientation setters can call this before setLayers has run. Testing the root is enough
    // for the blocks and the buttons, which are built with it; the message is tested apart,
    // because showShortlabel belongs to the subclass and need not set one.
    if (!root) return;
    const Arrangement& place = isWindowLandscape() ? kLandscape : kPortrait;
    const Size window = winSize();
    root->setPosition(window.width / 2, window.height / 2 - place.rootDrop);
    root->setScale(place.rootScale);
    swordBlock->setPositionY(place.swordY);
    requirementBlock->setPositionY(place.requirementY);
    if (messageLabel) {
        messageLabel->setDimensions({window.width, place.messageHeight});
        messageLabel->setPositionY(place.messageY);
    }
    buttonMenu->setPosition(0, place.buttonsY);

    // Each orientation has its own picture, so the sprite is replaced, not moved. It is a child of
    // the screen, not of the root: the root's drop and scale leave it alone, and its lower depth
    // keeps it behind the root although it is added later.
    if (background) background->removeFromParent();
    background = add(Sprite::create(place.background), winCenter(), kBackgroundZ);
}
