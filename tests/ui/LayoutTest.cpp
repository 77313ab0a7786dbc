/*
 * Writes a small JSON layout, loads it through the shared CCBManager and checks how the resulting
 * layer behaves on stage. A test supplies the root node; the fixture adds the same two timelines,
 * IN starting by itself and leading into OUT. Time is then moved on by the game harness, and
 * callbacks append to a string whose final text shows what ran and in which order.
 */
#include "game/ui/layout/CCBISwapAnimationFrameIn.h"
#include "game/ui/layout/CCBManager.h"
#include "game/ui/layout/CCLocalizedSprite.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

struct LayoutLayers : support::StageTest {
    LayoutLayers() { fileUtils().addSearchPath(files().string()); }

    // Rewrites the same layout.ccbi on each call. The root is pasted in as raw text, so it has to
    // be a complete JSON object.
    template <class T = CCBILayer>
    Ref<T> read(std::string_view root) {
        fileUtils().write(files() / "layout.ccbi", format(R"({"autoplay": "IN", "root": %s, "timelines": [
            {"name": "IN", "duration": 0.5, "next": "OUT", "callbacks": [[0.2, "SwapTiming"], [0.3, "other"]]},
            {"name": "OUT", "duration": 0.5}]})",
                                                          root));
        return manager.readFile<T>("layout.ccbi");
    }

    CCBManager& manager = *CCBManager::getInstance();
    std::string ended;
};

TEST_F(LayoutLayers, ALayerRemovesItselfAtTheEndOfAChain) {
    const Ref<CCBILayer> layer = read("{}");
    EXPECT_EQ(layer->getChildrenCount(), 1) << "a root of another class is wrapped";
    EXPECT_EQ(layer->getSequenceId("OUT"), 1);
    // An unknown name yields 0 and no negative marker, so a caller cannot recognise a missing
    // sequence by its sign.
    EXPECT_EQ(layer->getSequenceId("nothing"), 0);
    layer->setRemoveByComplete(true);
    layer->setTimelineEndCallback([this](const std::string& name) { ended += name + " "; });
    show(layer.get());
    // IN and OUT take 0.5 s each, so 0.7 s falls inside OUT and the next wait passes the end of
    // the chain at 1.0 s.
    game.wait(0.7);
    EXPECT_TRUE(layer->getParent());
    game.wait(0.7);
    EXPECT_FALSE(layer->getParent());
    EXPECT_EQ(ended, "IN OUT ");
}

TEST_F(LayoutLayers, ALayerThatHasLeftTheStageReportsNoMoreEnds) {
    const Ref<CCBILayer> layer = show(read("{}").get());
    layer->setTimelineEndCallback([this] { ended += "end"; });
    layer->removeFromParentAndCleanup(false);
    show(layer.get());
    EXPECT_EQ(layer->getCCBAnimationManager()->getRunningSequenceName(), "");
    // OUT is started by hand and ends within the wait, so the empty string cannot be put down to
    // no timeline having run.
    layer->getCCBAnimationManager()->runAnimationsForSequenceNamed("OUT");
    game.wait(1);
    EXPECT_EQ(ended, "");
}

TEST_F(LayoutLayers, TheLatestLoaderOfANameMakesTheRoot) {
    manager.addLoader("Swap", CCBILayerLoader<CCBILayer>::loader());
    manager.addLoader("Swap", CCBILayerLoader<CCBISwapAnimationFrameIn>::loader());
    const auto layer = read<CCBISwapAnimationFrameIn>(R"({"class": "Swap"})");
    EXPECT_EQ(layer->getChildrenCount(), 0);
    // IN fires SwapTiming at 0.2 s and another name at 0.3 s; a single "swap" shows that the
    // second one does not reach this callback.
    layer->setSwapTimingCallback(bind(Node::create(), [this] { ended += "swap"; }));
    show(layer.get());
    game.wait(1);
    EXPECT_EQ(ended, "swap");
}

TEST_F(LayoutLayers, ALocalizedSpriteTakesItsLanguagesPictureAndKeepsItsSize) {
    ASSERT_TRUE(Image(20, 10, color::White).savePng(files() / "size.png"));
    manager.addLoader("CCLocalizedSprite", CCLocalizedSpriteLoader::loader());
    const auto layer = read(
        R"({"class": "CCLocalizedSprite", "tag": 1, "image": "size.png", "properties": {"path": "Button/OK.png"}})");
    const auto* sprite = layer->getChildByTag<CCLocalizedSprite>(1);
    EXPECT_EQ(sprite->getTexture(), textureCache().addImage("en/Button/OK.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
}

TEST_F(LayoutLayers, AnUnreadableFileIsReportedToTheServer) {
    game.expectMissing("gone.ccbi");
    game.expectErrorReport("ccbFile read fail! file[gone.ccbi]");
    EXPECT_FALSE(manager.readFile("gone.ccbi"));
    game.settle();
}

}  // namespace
