/*
 * Animates cards by running actions on the card's node or on helpers that share its parent. The
 * functions return at once and keep no state of their own, so the actions carry everything to its
 * end. The dial's pulse is the one that repeats until it is stopped, and it is found again by its
 * tag.
 */
#include "game/battle/board/legacy/PuzzleEffects.h"

#include "game/battle/board/legacy/PuzzleCard.h"
#include "game/collection/records/ColorAttribute.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/effects/CCAnimationSprite.h"

using namespace engine;

namespace PuzzleEffects {
namespace {

constexpr float kMoveTime = 0.2f;
constexpr float kEffectTime = 0.5f;
constexpr float kHeldScale = 1.15f;
constexpr int kDialAction = 1;
constexpr int kChangeFrames = 4;
constexpr float kChangeFramesPerSecond = 10;

// By colour, from red on.
constexpr std::array kParticleWords{"Red", "Blue", "Green", "White", "Black"};
constexpr std::array kRingWords{"Red", "Blue", "Green", "Yellow", "Purple", "Hart", "Skill"};

template <class T>
T* addBeside(Node* card, T* effect) {
    // As a sibling one step above the card, the effect is not scaled, faded or removed along with
    // it.
    return card->getParent()->add(effect, card->getPosition(), card->getZOrder() + 1);
}

/// Null for a colour that has none.
ParticleSystem* addParticles(Node* card, int color, const char* kind) {
    // The words cover colours 1 to 5, and the index starts at red. The fourth and fifth are called
    // White and Black here, but Yellow and Purple among the rings.
    if (color < kColorRed || color > kColorPurple) return nullptr;
    const std::string file = format("stateless/BattleEffect/%s%s.plist", kParticleWords[color - kColorRed], kind);
    ParticleSystem* particles = addBeside(card, ParticleSystem::create(file));
    if (particles) particles->setAutoRemoveOnFinish(true);
    return particles;
}

void dissolve(Node* node) {
    // Grows to double size while it fades, then removes itself. Null is accepted, so callers can
    // pass on a picture that could not be made.
    if (node) node->runAction(sequence(spawn(scaleTo(kEffectTime, 2), fadeOut(kEffectTime)), removeSelf()));
}

void playChange(Node* card, Cause cause) {
    const std::string name = cause == Cause::Enemy ? "CardchangeEnemy" : "CardchangeGirl";
    spriteFrameCache().addSpriteFramesWithFile("stateless/Battle/" + name + ".plist");
    // Four frames at ten a second last 0.4 seconds, as long as the card takes to turn in
    // `reverse`.
    auto* change =
        addBeside(card, CCAnimationSprite::create(name + "%d.png", 1, kChangeFrames, kChangeFramesPerSecond));
    change->setAutoClean(true);
    change->start();
    AudioManager::getInstance()->playSE("sounds/ReverseByMonsterSE");
}

}  // namespace

void beginHold(Node* card) {
    card->runAction(scaleTo(kMoveTime, kHeldScale));
}

void endHold(Node* card) {
    card->runAction(scaleTo(kMoveTime, 1));
}

void beginDial(Node* card) {
    // One pulse takes 0.4 seconds. The tag lets endDial stop this action and leave the card's
    // others running.
    card->runAction(repeatForever(sequence(fadeTo(kMoveTime, 128), fadeTo(kMoveTime, 255)))->setTag(kDialAction));
}

void endDial(Node* card) {
    card->stopActionByTag(kDialAction);
    // The pulse can be cut off anywhere between 128 and 255, so full opacity has to be put back.
    card->setOpacity(255);
}

void rotate(Node* card, Point to) {
    card->runAction(moveTo(kMoveTime, to));
}

void fall(Node* card, Point to) {
    // The easing makes the card start slowly and gain speed, unlike the even pace of `rotate`.
    card->runAction(easeIn(moveTo(kMoveTime, to), 2));
}

void vanish(Node* card, int color) {
    addParticles(card, color, "Sparkle");
    // The card leaves its parent after half a second, so a caller that needs it longer must hold a
    // reference.
    dissolve(card);
}

void vanishDiffusion(Node* card, int color) {
    // There are seven ring words, for colours 1 to 7. Obstacles and broken cards lie beyond them
    // and get no ring.
    if (color < kColorRed || color > PuzzleCard::kSkill) return;
    spriteFrameCache().addSpriteFramesWithFile("stateless/Battle/BlockVanishEffect.plist");
    dissolve(addBeside(card,
                       Sprite::createWithSpriteFrameName(format("VanishEffect%s.png", kRingWords[color - kColorRed]))));
}

void fillEnergy(Node* card, int color, Point target) {
    ParticleSystem* ball = addParticles(card, color, "Ball");
    if (!ball) return;
    const Point from = card->getPosition();
    // The bend lies at the card's x and the target's y. From (100, 50) to (300, 400) it is (100,
    // 400), so the ball leaves vertically and arrives level. `target` is in the space of the
    // card's parent.
    ball->runAction(sequence(bezierTo(kEffectTime, from, {from.x, target.y}, target), removeSelf()));
}

void damage(Node* card) {
    // White is the neutral tint, which brings back the picture's own colours.
    card->runAction(sequence(tintTo(kMoveTime / 2, color::Red), tintTo(kMoveTime, color::White)));
}

void reverse(Sprite* card, int color, Cause cause, bool replaced) {
    dissolve(addBeside(
        card, Sprite::create(replaced ? "stateless/Battle/TargetReplace.png" : "stateless/Battle/TargetReverse.png")));
    playChange(card, cause);
    const auto showBack = [card, color] { card->setDisplayFrame(PuzzleCommon::getCardSpriteFrame(color)); };
    // Only the width shrinks to nothing, and the picture is exchanged while the card is too thin
    // to be seen. The colour must be one of 1 to 5, as others have no frame.
    card->runAction(sequence(scaleTo(kMoveTime, 0, 1), call(bind(card, showBack)), scaleTo(kMoveTime, 1)));
}

}  // namespace PuzzleEffects
