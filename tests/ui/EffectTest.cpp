/*
 * Runs the interface effects on a live stage and checks what can be seen of them after a given
 * time: position, opacity, visibility, children and callbacks. The tests hang their nodes on a
 * shared holder or show them directly, start the effect, let game time pass with wait or step, and
 * then look. The waits are matched to the lengths of the effects, so changing one usually means
 * changing the other.
 */
#include "game/ui/effects/AnimationManager.h"
#include "game/ui/effects/CCActionFactory.h"
#include "game/ui/effects/CCAnimationSprite.h"
#include "game/ui/effects/CCEmitterFactory.h"
#include "game/ui/effects/CCFlashSprite.h"
#include "game/ui/effects/CCParticleSystemQuadForCCB.h"
#include "game/ui/effects/ParticleActions.h"
#include "game/ui/legacy/UnusedEffects.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace support;

namespace {

class Effect : public StageTest {
protected:
    /// Three frames, each a tenth of a second long. Its callbacks write to `events`.
    CCAnimationSprite* showAnimation() {
        // The sheet must be in the cache first, as the sprite looks up its frames by name.
        spriteFrameCache().addSpriteFramesWithFile("stateless/Grimoire/ThumbBig.plist");
        auto* sprite = holder->add(CCAnimationSprite::create("GrimoireFrame%d.png", 1, 3, 10), winCenter());
        sprite->setCallBack(holder, call([this] { events += "end "; }));
        sprite->setCallBackInterval(holder, call([this] { events += "again "; }));
        return sprite;
    }

    // A plain pointer to a node on the stage, so it must not be used once the node has been
    // removed.
    Node* holder = show(Node::create());
    std::string events;
};

TEST_F(Effect, AnAnimationPlaysAsOftenAsItIsTold) {
    CCAnimationSprite* sprite = showAnimation();
    // A count of 0 plays once, just like 1. A round lasts 0.3 seconds, so 1.15 seconds hold three
    // full rounds of the endless case and stop short of the fourth at 1.2.
    const std::pair<int, const char*> cases[] = {
        {0, "end "}, {1, "end "}, {2, "again end "}, {-1, "again again again "}};
    for (const auto& [loop, expected] : cases) {
        sprite->setLoop(loop);
        sprite->start();
        game.wait(1.15);
        // The exchange empties the log for the next row.
        EXPECT_EQ(std::exchange(events, {}), expected) << loop;
        EXPECT_EQ(sprite->isVisible(), loop == -1);
    }
}

TEST_F(Effect, AnAnimationPausesKeepsItsBlendingAndCleansUp) {
    CCAnimationSprite* sprite = showAnimation();
    sprite->setBlendFunc(BlendFunc::additive());
    sprite->setAutoClean(true);
    // Waiting before start shows that the sprite rests on its first frame and does not play or
    // clean itself up unasked.
    game.wait(1);
    EXPECT_TRUE(game.shows("GrimoireFrame1.png"));

    sprite->start();
    game.step(4);
    // The paused second must not count: if it did, the 0.3 second animation would be over and the
    // sprite gone, instead of standing on its second frame.
    sprite->pause();
    game.wait(1);
    sprite->play();
    game.step();
    EXPECT_TRUE(game.shows("GrimoireFrame2.png"));
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::additive());

    game.wait(0.3);
    // Asks the holder, since the sprite may no longer exist after cleaning itself up.
    EXPECT_EQ(holder->getChildrenCount(), 0);
    EXPECT_EQ(events, "end ");
}

// The sprite's callbacks name its own parent. If it held that parent strongly, the two would keep
// each other alive and the weak reference would never empty.
TEST_F(Effect, AnAnimationDoesNotKeepItsRemovedParentAlive) {
    showAnimation()->start();
    const Weak<Node> parent = holder;
    holder->removeFromParent();
    game.step();
    EXPECT_FALSE(parent);
}

TEST_F(Effect, AQuakeShakesAndEndsAtHome) {
    holder->setPosition(50, 60);
    EXPECT_FLOAT_EQ(holder->runAction(CCActionFactory::GetInstance()->CreateQuake({50, 60}, 0.05f, 6))->getDuration(),
                    0.5f);
    game.step(4);
    EXPECT_NE(holder->getPosition(), Point(50, 60));
    game.wait(0.5);
    EXPECT_EQ(holder->getPosition(), Point(50, 60));
}

TEST_F(Effect, ANodeSlidesInToWhereItStoodAndOutAgain) {
    holder->setPosition(50, 60);
    // The offset is where the slide begins: the node jumps to 50 + 100 = 150 at once and then
    // travels home. The callback starts the second slide, so the final y of 60 - 10 = 50 also
    // proves that the callback ran.
    AnimationManager::setSlideInAnimation(holder, 0.2f, {100, 0}, [this] {
        EXPECT_EQ(holder->getPosition(), Point(50, 60));
        AnimationManager::setSlideOutAnimation(holder, 0.2f, {0, -10});
    });
    EXPECT_EQ(holder->getPosition(), Point(150, 60));
    game.wait(1);
    EXPECT_EQ(holder->getPosition(), Point(50, 50));
}

TEST_F(Effect, AFlashSpriteGlintsAgainAndAgain) {
    // Relies on the glint being the last child of the flash sprite.
    const Node* glint = show(CCFlashSprite::create("OK.png"))->getChildren().back();
    for (int round = 0; round < 3; ++round) {
        game.waitUntil(
            "a glint", [&] { return glint->getOpacity() > 0; }, 3.1);
        game.wait(0.5);
        EXPECT_EQ(glint->getOpacity(), 0);
    }
}

TEST_F(Effect, ALayoutEmitterOnlyRestartsOnceItHasRunOut) {
    auto* emitter = show(CCParticleSystemQuadForCCB::create());
    emitter->loadFile("hiper.plist");
    game.wait(0.2);
    emitter->setVisible(false);
    emitter->setVisible(true);
    EXPECT_TRUE(emitter->isVisible());
    EXPECT_FALSE(emitter->isActive());

    game.wait(1);
    // The emitter is already visible here, so the call itself restarts it, not a change from
    // hidden to shown.
    emitter->setVisible(true);
    EXPECT_TRUE(emitter->isActive());
}

TEST_F(Effect, EmittersAreDroppedWhenTheirActionsEnd) {
    RefVector<ParticleSystem> emitters;
    for (const float seconds : {0.1f, 1.f}) {
        emitters.emplace_back(holder->add(CCEmitterFactory::GetInstance()->CreateHiper(), {}));
        emitters.back()->runAction(sequence(CCParticleStop::create(), delay(seconds), CCParticleReset::create()));
    }
    game.wait(0.5);
    // After 0.5 seconds the first emitter has been reset and emits again, while the second still
    // waits in its delay. The first is dropped nevertheless, because finished actions decide and
    // not activity.
    EXPECT_TRUE(emitters[0]->isActive() && !emitters[1]->isActive());
    EXPECT_TRUE(UpdateEmitterArray(holder, emitters));
    EXPECT_EQ(holder->getChildrenCount(), 1);

    game.wait(1);
    EXPECT_FALSE(UpdateEmitterArray(holder, emitters));
    EXPECT_TRUE(emitters.empty());
}

TEST_F(Effect, CutInsStackDownTheMiddleOfTheWindow) {
    AnimationManager::cutInAnimation(holder, {1, 2}, [this] { events += "done"; });
    // Holds its own references to the pictures, so they can still be examined after the animation
    // is done.
    const RefVector<Node> pictures = holder->getChildren();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[1]->getPositionX(), -640);

    game.wait(1.3);
    EXPECT_EQ(pictures[1]->getPosition(), Point(320, 568 + pictures[1]->getContentSize().height));
    EXPECT_EQ(events, "done");
}

}  // namespace
