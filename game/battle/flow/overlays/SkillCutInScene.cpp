/*
 * Plays a skill's cut-in over the frozen battle and pops the scene when the timeline ends or the
 * player touches the layout. The shared scene reads the layout, gives it a picture and polls it
 * each frame until it reports its end. The party's version adds a burst of particles, the enemy's
 * fills a message box. When the window turns, the running layout is moved instead of being read
 * again.
 */
#include "game/battle/flow/overlays/SkillCutInScene.h"

#include "game/battle/units/core/UnitBase.h"
#include "game/data/files/ImageStore.h"
#include "game/ui/audio/AudioManager.h"

using namespace engine;

namespace {

// The nodes of a cut-in's layout.
constexpr int kPicturesTag = 1000;
constexpr int kMessageTag = 3000;
constexpr int kMessageBoardTag = 3100;
constexpr int kNameTag = 3200;
constexpr int kTextTag = 3300;

constexpr int kCutInZ = 999;
constexpr int kBurstZ = 1000;
constexpr float kMessageMargin = 80;

/// The board and both labels hang from the top of the box, so the labels' y is negative.
Size fitMessageBoard(Size board, const LabelTTF& name, const LabelTTF& text) {
    const Size nameSize = name.getContentSize();
    const Size textSize = text.getContentSize();
    // Without a text the board shrinks to the name. A name 40 high at y -20 gives a height of 80,
    // with 20 above it and 20 below.
    if (text.getString().empty()) return {nameSize.width + kMessageMargin, nameSize.height - 2 * name.getPositionY()};
    // Landscape keeps the board's height and takes the width of the wider label.
    if (isWindowLandscape()) return {std::max(nameSize.width, textSize.width) + kMessageMargin, board.height};
    // Portrait keeps the width and grows downwards. A text 100 high at y -70 under a name at y -20
    // gives 190, so the margin below the text equals the one above the name.
    return {board.width, textSize.height - text.getPositionY() - name.getPositionY()};
}

}  // namespace

bool SkillCutInCCBLayer::init() {
    enableTouch(Menu::kTouchPriority);
    return true;
}

bool SkillCutInCCBLayer::onTouchBegan(const Touch&) {
    finish();
    return true;
}

// Reached from a touch and, through the base's virtual call, from the end of the timeline. Touches
// are switched off so that another one does not end the layout again.
void SkillCutInCCBLayer::finish() {
    OverlayAnimation::finish();
    setTouchEnabled(false);
}

void SkillCutInCCBLayer::SetTexture(Texture* texture) {
    const Node* pictures = getChildByTag(kPicturesTag);
    if (!pictures) return;
    if (!texture) texture = textureCache().addImage("noimage106.png");
    for (Node* child : pictures->getChildren()) {
        if (auto* picture = dynamic_cast<Sprite*>(child)) picture->initWithTexture(texture);
        // Drops the scale set in the layout, so that a picture shows at its texture's own size.
        // Children that are not sprites are reset too.
        child->setScale(1);
    }
}

void SkillCutInCCBLayer::SetSkillMsgString(const std::string& name, const std::string& text) {
    Node* box = getChildByTag(kMessageTag);
    if (!box) return;
    Node* board = box->getChildByTag(kMessageBoardTag);
    auto* nameLabel = box->getChildByTag<LabelTTF>(kNameTag);
    auto* textLabel = box->getChildByTag<LabelTTF>(kTextTag);
    // A layout that lacks the board or a label is treated like an empty message, and the whole box
    // is hidden.
    if ((name.empty() && text.empty()) || !board || !nameLabel || !textLabel) return box->setVisible(false);

    nameLabel->setString(name);
    textLabel->setString(text);
    // The board is about to be fitted to the name, so the label gives up its fixed box first and
    // is measured by its words. The strings must be set before the measuring for the same reason.
    if (text.empty() && !isWindowLandscape()) nameLabel->setDimensions({});
    board->setContentSize(fitMessageBoard(board->getContentSize(), *nameLabel, *textLabel));
}

SkillCutInCCBLayer* CutInScene::play(const std::string& layoutFile, const std::string& picture) {
    BaseInit();
    dimmer_->setVisible(false);
    // Scheduled before the layout is read, so that update can also pop a scene whose layout
    // failed.
    scheduleUpdate();

    cutIn_ = OverlayAnimation::read<SkillCutInCCBLayer>(layoutFile, "SkillCutInCCBLayer");
    if (!cutIn_) return nullptr;
    cutIn_->SetTexture(textureCache().addImage(picture));
    // followWindow measures every later turn from this size, not from the previous one, so offsets
    // do not add up.
    readIn_ = winSize();
    addChild(cutIn_, kCutInZ);
    AudioManager::getInstance()->playSE("sounds/EDGE_SE25");
    return cutIn_;
}

void CutInScene::update(float) {
    if (cutIn_ && !cutIn_->isFinished()) return;
    unscheduleUpdate();
    // The pointer is cleared as the layer goes, so a later turn of the window finds nothing to
    // move.
    if (cutIn_) std::exchange(cutIn_, nullptr)->removeFromParent();
    director().popScene();
}

void CutInScene::setPortraitLayout() {
    TestBaseBattleLayer::setPortraitLayout();
    followWindow();
}

void CutInScene::setLandscapeLayout() {
    TestBaseBattleLayer::setLandscapeLayout();
    followWindow();
}

void CutInScene::followWindow() {
    if (!cutIn_) return;
    // Read in 640 by 960 and turned to 960 by 640, the middle goes from (320, 480) to (480, 320)
    // and the offset is (160, -160). The shades take the opposite offset to start at the window's
    // corner again.
    const Point offset = winCenter() - readIn_.center();
    cutIn_->setPosition(offset);
    for (Node* child : cutIn_->getChildren()) {
        if (auto* shade = dynamic_cast<LayerColor*>(child)) {
            shade->setContentSize(winSize());
            shade->setPosition(-offset);
        }
    }
}

Scene* SkillCutInScene::scene(int grimoireId) {
    return Scene::createWith(make<SkillCutInScene>(grimoireId));
}

bool SkillCutInScene::init(int grimoireId) {
    play("view/CutIn.ccbi", ImageStore::getGirlImage(grimoireId));
    // One step above the cut-in, and added even when the layout could not be read.
    add(ParticleSystem::create("view/CutIn/CrystalBurst.plist"), winCenter(), kBurstZ);
    return true;
}

Scene* EnemySkillCutInScene::scene(UnitBase* unit) {
    return Scene::createWith(make<EnemySkillCutInScene>(unit));
}

bool EnemySkillCutInScene::init(UnitBase* unit) {
    const UnitData& enemy = unit->data;
    // The orientation is looked at once, here. A later turn moves this layout and does not swap it
    // for the other.
    SkillCutInCCBLayer* cutIn = play(byOrientation("view/CutInEnemy_P.ccbi", "view/CutInEnemy_L.ccbi"),
                                     ImageStore::getMonsterImage(enemy.unitId));
    if (cutIn) cutIn->SetSkillMsgString(enemy.skill.name, enemy.skill.comment);
    return true;
}
