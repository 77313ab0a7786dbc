/*
 * Shows one drop as a cover that gives way to the item's tile. startAnimation runs two chains of
 * actions side by side, one on the cover and one on the pivot node around the tile. For a known
 * item the pivot's chain ends the reveal; for a new one the cover's chain calls newGetAnimation,
 * which may open a larger reveal first. Both ways end in AnimationFinish, which sets the final
 * pose through EndAnimation and then tells the owner. EndAnimation alone sets the same pose and
 * tells nobody.
 */
#include "game/battle/flow/result/BattleResultTreasureSprite.h"

#include "game/collection/grids/ThumbImageLayer.h"
#include "game/collection/records/GrimoireModel.h"
#include "game/data/files/ImageStore.h"
#include "game/home/shell/MapScene.h"
#include "game/shop/gacha/BaseGachaLayer.h"
#include "game/shop/gacha/PremiumGachaLayer.h"
#include "game/ui/audio/AudioManager.h"

using namespace engine;

namespace {

constexpr int kPartZ = 40, kBadgeZ = 50;
constexpr int kRevealZ = 100000;
// The lowest rarity that gets the premium reveal: 2 still gets the base one, 3 the premium one.
constexpr int kPremiumRarity = 3;
constexpr Point kMiddle{BattleResultTreasureSprite::kSide / 2, BattleResultTreasureSprite::kSide / 2};

}  // namespace

BattleResultTreasureSprite* BattleResultTreasureSprite::create(BATTLE_RESULT_TREASURE_TYPE kind, int id, int color,
                                                               bool gold, bool isNew, Object* model,
                                                               Callback<> finished) {
    return make<BattleResultTreasureSprite>(kind, id, color, gold, isNew, model, std::move(finished));
}

bool BattleResultTreasureSprite::init(BATTLE_RESULT_TREASURE_TYPE kind, int id, int color, bool gold, bool isNew,
                                      Object* model, Callback<> finished) {
    kind_ = kind;
    isNew_ = isNew;
    // Kept because newGetAnimation needs the record only when the cover has gone, long after init.
    model_ = model;
    // The screen holds the icons, so the icon must not hold the screen.
    finished_ = std::move(finished);
    setContentSize({kSide, kSide});

    thumbnail_ = ThumbImageLayer::create(kSide, kSide);
    thumbnail_->setForegroundImage(kind == BATTLE_RESULT_TREASURE_TYPE::Grimoire ? ImageStore::getThumbGirlImage(id)
                                                                                 : ImageStore::getThumbSwordImage(id));
    thumbnail_->setFooterLabelHidden(true);
    thumbnail_->setBorderImage(color);
    thumbnail_->setEnabled(false);
    // The tile stands on its lower left corner; a node around it turns about the middle.
    Node* pivot = add(Node::create(), kMiddle, kPartZ);
    pivot->setContentSize({kSide, kSide});
    pivot->setAnchorPoint(anchor::Center);
    // startAnimation fades the pivot and not the thumbnail, so the opacity has to pass down to the
    // tile.
    pivot->setCascadeOpacityEnabled(true);
    pivot->add(thumbnail_, {0, 0});
    // At scale 0 the tile stays hidden, and only the cover shows until the reveal starts.
    pivot->setScale(0);

    cover_ = add(Sprite::create(gold ? "stateless/BattleResult/BattleGoldGrimoire.png"
                                     : "stateless/BattleResult/BattleGrimoire.png"),
                 kMiddle, kPartZ);
    if (isNew_) {
        badge_ = add(Sprite::create("stateless/Map/NewDungeon.png"), {kSide, kSide}, kBadgeZ);
        badge_->setAnchorPoint(anchor::TopRight);
        badge_->runAction(repeatForever(sequence(fadeOut(0.4f), fadeIn(0.4f))));
    }
    return true;
}

void BattleResultTreasureSprite::startAnimation() {
    Node* pivot = thumbnail_->getParent();
    cover_->stopAllActions();
    pivot->stopAllActions();
    cover_->setScale(1);
    // The cover is gone after 0.5 + 0.4 = 0.9 seconds, having made one and a half turns. Only then
    // does a new item call newGetAnimation.
    cover_->runAction(sequence(delay(0.5f), spawn(scaleTo(0.4f, 0), rotateBy(0.4f, 540)), fadeTo(0, 0),
                               isNew_ ? call(bind(this, [this] { newGetAnimation(model_); })) : nullptr));
    if (!isNew_) {
        // The tile starts to grow at 0.87 seconds, just before the cover vanishes at 0.9, and is
        // full size at 1.17. This chain reports the end itself, since the cover's chain makes no
        // call for a known item.
        pivot->runAction(sequence(delay(0.87f),
                                  call(bind(this,
                                            [pivot] {
                                                pivot->setScale(0);
                                                pivot->setOpacity(0);
                                            })),
                                  spawn(fadeTo(0.3f, 255), scaleTo(0.3f, 1)),
                                  call(bind(this, [this] { soundSelect("sounds/ChainSE09"); })),
                                  call(bind(this, &BattleResultTreasureSprite::AnimationFinish))));
    } else {
        // The tile appears 0.1 seconds after newGetAnimation was called. If that call finished at
        // once, EndAnimation has already stopped this chain and set the same scale and opacity.
        pivot->runAction(sequence(delay(1.0f), call(bind(this, [pivot] {
                                      pivot->setOpacity(255);
                                      pivot->setScale(1);
                                  }))));
    }
}

void BattleResultTreasureSprite::newGetAnimation(Object* model) {
    auto* grimoire = dynamic_cast<GrimoireModel*>(model);
    // A new sword, or a record that is null or no grimoire, has no larger reveal and ends here.
    if (kind_ != BATTLE_RESULT_TREASURE_TYPE::Grimoire || !grimoire) return AnimationFinish();
    // The rarer finds get the grander reveal, as a draw does; closing the grimoire's detail goes on with the drops.
    BaseGachaLayer* reveal = grimoire->getRare() < kPremiumRarity
                                 ? BaseGachaLayer::createWithGrimoireModel({}, grimoire)
                                 : PremiumGachaLayer::createWithGrimoireModel({}, grimoire);
    MapScene* home = MapScene::SearchMapScene(this);
    // With no reveal on show, no detail callback would ever come, so the end is reported from
    // here.
    if (!reveal || !home) return AnimationFinish();
    reveal->setDetailCallback(bind(this, &BattleResultTreasureSprite::AnimationFinish));
    home->addChild(reveal, kRevealZ);
}

// Can cut in at any moment of the reveal: both chains are stopped first, so that no later step of
// theirs changes the pose or reports an end. The badge is left blinking.
void BattleResultTreasureSprite::EndAnimation() {
    Node* pivot = thumbnail_->getParent();
    cover_->stopAllActions();
    pivot->stopAllActions();
    cover_->setScale(0);
    cover_->setOpacity(0);
    pivot->setScale(1);
    pivot->setOpacity(255);
    pivot->setRotation(0);
    revealed_ = true;
}

void BattleResultTreasureSprite::AnimationFinish() {
    EndAnimation();
    // The callback comes last, so its receiver already finds isRevealed() true.
    if (finished_) finished_();
}

void BattleResultTreasureSprite::soundSelect(const char* name) {
    AudioManager::getInstance()->playSE(name);
}
