/*
 * Draws small scenes on an offscreen surface and compares pixels, draw calls and log lines with
 * what is expected. render() draws a frame and keeps the picture that pixel() reads, with y
 * growing upwards. Tests that care which frame is on show call director().draw() and read the
 * screen themselves. Gate holds back the decoding of pictures, so that a test decides when a
 * loading thread finishes, and BackgroundWork::waitUntilIdle() lets the result come in before the
 * next frame.
 */
#include <GLES2/gl2.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "tests/engine/DrawingTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using namespace color;

constexpr Point kMiddle{100, 100};

class Render : public DrawingTest {
protected:
    /// The four quarters around the screen's middle, in reading order.
    std::vector<Color4> quartersShown(int reach = 10) {
        // Draws anew at each call, so whatever changed since the last one is seen. The upper
        // quarters come first, at y = 100 + reach.
        render();
        return {pixel(100 - reach, 100 + reach), pixel(100 + reach, 100 + reach), pixel(100 - reach, 100 - reach),
                pixel(100 + reach, 100 - reach)};
    }

    static LayerColor* box(Color4 color, Rect area) {
        LayerColor* layer = LayerColor::create(color, area.size);
        layer->setPosition(area.origin);
        return layer;
    }
};

class Textures : public DrawingTest {};

/// Holds the decoding of its pictures until it opens, as a slow loading thread would.
class Gate {
public:
    // A loading thread may still be waiting when a test ends early, so the gate opens here at the
    // latest.
    ~Gate() { open(); }

    Texture* texture(Image image) {
        // Read before the picture is moved into the producer below.
        const Size size(image.getWidth(), image.getHeight());
        return make<Texture>(
            size,
            [opened = opened_, image = std::move(image)] {
                // The producer has its own copy of the shared future and so does not depend on the
                // Gate still being there. All pictures of one gate wait for the same opening.
                opened.wait();
                return image;
            },
            Texture::Producer::AnyThread);
    }

    void open() {
        // A promise can be fulfilled once and throws the second time, so the destructor may follow
        // an explicit open().
        if (!std::exchange(open_, true)) opening_.set_value();
    }

private:
    std::promise<void> opening_;
    // Must stay below opening_, from which it is initialised.
    std::shared_future<void> opened_ = opening_.get_future().share();
    bool open_ = false;
};

/// Draws its node over everything, and leaves something for the pool to drain.
struct OverlayHook : PostDrawHook {
    // Reports its own death, which shows when the pool was drained.
    struct Leftover : Object {
        explicit Leftover(std::vector<std::string>* list) : events(list) {}
        ~Leftover() override { events->push_back("drained"); }
        std::vector<std::string>* events;
    };

    OverlayHook(Node* shown, std::vector<std::string>* list) : node(shown), events(list) {}
    void draw(Renderer& renderer) override {
        node->visit(renderer);
        // Held by nobody but the pool, so "drained" must come after "hook".
        make<Leftover>(events);
        events->push_back("hook");
    }

    Ref<Node> node;
    std::vector<std::string>* events;
};

TEST_F(Render, AFrameDrawsTheSceneThenTheNotificationNodeThenTheHookAndDrainsLast) {
    // Each box covers less than the one before, 200, 100 and 50 wide, so the three pixels tell
    // which was drawn on top.
    stage->addChild(box(Red, {0, 0, 200, 200}));
    director().setNotificationNode(box(Green, {0, 0, 100, 200}));
    director().setPostDrawHook(make<OverlayHook>(box(Blue, {0, 0, 50, 200}), &events));
    stage->scheduleOnce(note("update"), 0);
    surface();
    director().setDrawingEnabled(true);
    // step() draws by itself once drawing is enabled, so the screen is read directly. The one-off
    // timer fires in the second frame, before that frame's hook.
    step(2);
    screen = Renderer::shared().readScreen();
    EXPECT_THAT((std::vector{pixel(25, 100), pixel(75, 100), pixel(150, 100)}), ElementsAre(Blue, Green, Red));
    EXPECT_EQ(happened(), "hook drained update hook drained");
}

TEST_F(Render, ASpriteStandsUprightAndFlipsAndTurns) {
    addPicture("quarters.png", quarters());
    Sprite* sprite = stage->add(Sprite::create("quarters.png"), kMiddle);
    EXPECT_THAT(quartersShown(), ElementsAre(Red, Green, Blue, White));
    // Forty pixels around x = 100 start at 80, so column 79 is still background.
    EXPECT_EQ(pixel(79, 100), Black);
    EXPECT_EQ(pixel(80, 110), Red);

    sprite->setFlipX(true);
    EXPECT_THAT(quartersShown(), ElementsAre(Green, Red, White, Blue));
    sprite->setFlipY(true);
    EXPECT_THAT(quartersShown(), ElementsAre(White, Blue, Green, Red));
    // Positive angles turn clockwise: the lower left quarter, green after both flips, moves to the
    // upper left.
    sprite->setRotation(90);
    EXPECT_THAT(quartersShown(), ElementsAre(Green, White, Red, Blue));
}

TEST_F(Render, TintOpacityAndBlendFunctionsCombine) {
    // Over a blue of 100, an alpha of a half leaves 200 / 2 = 100 of the red tint and 50 of the
    // blue. Picture alpha and opacity multiply: two halves give a quarter, so 50 red and 75 blue.
    // Additive blending leaves the blue whole.
    const struct {
        int pictureAlpha, opacity;
        BlendFunc blend;
        Color3 expected;
    } cases[] = {{255, 255, BlendFunc::normal(), {200, 0, 0}},     {128, 255, BlendFunc::normal(), {100, 0, 50}},
                 {255, 128, BlendFunc::normal(), {100, 0, 50}},    {128, 128, BlendFunc::premultiplied(), {50, 0, 75}},
                 {255, 255, BlendFunc::additive(), {200, 0, 100}}, {128, 255, BlendFunc::additive(), {100, 0, 100}}};
    for (const auto& [pictureAlpha, opacity, blend, expected] : cases) {
        stage->removeAllChildren();
        stage->addChild(LayerColor::create({0, 0, 100, 255}));
        Sprite* sprite = stage->add(spriteOf(Image(8, 8, {White, pictureAlpha})), kMiddle);
        sprite->setColor({200, 0, 0});
        sprite->setOpacity(opacity);
        sprite->setBlendFunc(blend);
        render();
        EXPECT_THAT(pixel(100, 100), LooksLike(expected)) << pictureAlpha << " " << opacity;
    }
}

TEST_F(Render, SpritesOfOneTextureShareADrawCallAndKeepTheirOrder) {
    Texture* texture = Texture::createWithImage(Image(4, 4, White));
    for (int i = 0; i < 100; ++i) stage->add(Sprite::createWithTexture(texture), kMiddle);
    // Has another texture but lies far off the screen. If it were drawn, it would split the
    // sprites around it into separate calls.
    stage->add(spriteOf(quarters()), {10000, 100});
    // Added last and so drawn on top, which sharing a call must not change.
    stage->add(Sprite::createWithTexture(texture), kMiddle)->setColor(Green);
    render();
    EXPECT_EQ(Renderer::shared().getDrawCalls(), 1);
    EXPECT_EQ(pixel(100, 100), Green);
}

TEST_F(Render, MoreVerticesThanOneCallHoldsAreAllDrawn) {
    DrawNode* node = stage->add(DrawNode::create(), {});
    for (int i = 0; i < 12000; ++i) node->shapes().addLine({0, 1}, {2, 1}, Red);
    // Comes after all the lines, so it is seen only if what did not fit into the first call is
    // drawn too.
    node->shapes().addSolidCircle(kMiddle, 30, Blue);
    render();
    EXPECT_EQ(Renderer::shared().getDrawCalls(), 2);
    // At 18 to the right and up the distance from the middle is 25.5, inside the radius of 30. At
    // 25 it is 35.4, outside.
    EXPECT_EQ(pixel(118, 118), Blue);
    EXPECT_EQ(pixel(125, 125), Black);
}

TEST_F(Render, ARepeatingTextureFillsALargerRectangle) {
    Sprite* sprite = stage->add(spriteOf(quarters()), kMiddle);
    // Five repeats of 40 pixels each way, counted from the top left. x = 170 is 10 into its tile
    // and y = 30 is 170 from the top, also 10 into its tile, so red. x = 190 is 30 in, so green.
    sprite->setTextureRect({0, 0, 200, 200});
    sprite->getTexture()->setWrap(TextureWrap::Repeat);
    render();
    EXPECT_EQ(pixel(170, 30), Red);
    EXPECT_EQ(pixel(190, 30), Green);
}

TEST_F(Render, NineSliceCornersKeepTheirSize) {
    Image frame(30, 30, Blue);
    // A red square of 10 x 10 in the top left corner, since images count their rows from the top.
    for (int i = 0; i < 100; ++i) frame.at(i % 10, i / 10) = Red;
    addPicture("frame.png", frame);
    stage->add(Scale9Sprite::create("frame.png"), kMiddle)->setContentSize({200, 200});
    render();
    // The corner keeps its 10 pixels. Stretching the whole picture from 30 to 200 would make it 67
    // wide, and the next two pixels would be red.
    EXPECT_EQ(pixel(8, 191), Red);
    EXPECT_EQ(pixel(22, 191), Blue);
    EXPECT_EQ(pixel(8, 177), Blue);
    EXPECT_EQ(pixel(199, 0), Blue);
}

TEST_F(Render, AGradientRunsFromTopToBottom) {
    stage->addChild(LayerGradient::create(Red, Blue));
    render();
    EXPECT_THAT(pixel(50, 199), LooksLike(Red));
    EXPECT_THAT(pixel(150, 100), LooksLike(Color3(128, 0, 127)));
    EXPECT_THAT(pixel(50, 0), LooksLike(Blue));
}

TEST_F(Render, AProgressBarUncoversItsPicture) {
    ProgressTimer* bar = stage->add(ProgressTimer::create(spriteOf(quarters())), kMiddle);
    bar->setPercentage(250);
    // Percentages are limited to 100, so the action below starts from there.
    EXPECT_EQ(bar->getPercentage(), 100);
    bar->runAction(progressTo(0.1f, 50));
    step(6);
    EXPECT_THAT(quartersShown(), ElementsAre(Red, Black, Blue, Black));

    // The bar is still at 50 percent: now the change runs vertically from the top edge, so the
    // upper half shows.
    bar->setMidpoint(anchor::Top);
    bar->setBarChangeRate({0, 1});
    EXPECT_THAT(quartersShown(), ElementsAre(Red, Green, Black, Black));
}

TEST_F(Render, NestedMasksIntersectAndLeaveNothingBehind) {
    Image leftHalf(200, 200);
    // Fills the left 100 columns of the 200 rows. The rest stays transparent, and the stencil must
    // let nothing through there.
    for (int i = 0; i < 100 * 200; ++i) leftHalf.at(i % 100, i / 100) = White;
    Sprite* stencil = spriteOf(leftHalf);
    stencil->setPosition(kMiddle);
    ClippingNode* outer = stage->add(ClippingNode::create(stencil), {});
    outer->setAlphaThreshold(1);
    outer->addChild(LayerColor::create(Blue));
    // Clips to the upper half inside a clip to the left half, so red may appear in the upper left
    // quarter only.
    outer->add(ClippingNode::create(box(White, {0, 100, 200, 100})), {})->addChild(LayerColor::create(Red));
    // A sibling drawn afterwards, in a region the first masks shut out. It shows only if they were
    // fully undone.
    stage->add(ClippingNode::create(box(White, {100, 0, 100, 100})), {})->addChild(LayerColor::create(Green));
    EXPECT_THAT(quartersShown(), ElementsAre(Red, Black, Blue, Green));
}

TEST_F(Render, ScissorsIntersectAndFollowTheViewport) {
    struct Window : Node {
        void visit(Renderer& renderer) override {
            // The bounding box is in the parent's coordinates. That is enough here, as the outer
            // window lies at the origin.
            renderer.pushScissor(getBoundingBox());
            for (Node* child : getChildren()) child->visit(renderer);
            renderer.popScissor();
        }
    };
    // A design of 50 x 100 on the 200 x 200 screen is scaled by 2 and centred, so it covers x from
    // 50 to 150. The outer window then ends at x = 100 and cuts both the inner window and the blue
    // box, which are twice its width.
    View::shared().setDesignResolutionSize({50, 100});
    Window* outer = stage->add(make<Window>(), {});
    outer->setContentSize({25, 100});
    Window* inner = outer->add(make<Window>(), {0, 50});
    inner->setContentSize({50, 50});
    inner->addChild(LayerColor::create(Red));
    outer->addChild(box(Blue, {0, 0, 50, 50}));
    EXPECT_THAT(quartersShown(), ElementsAre(Red, Black, Blue, Black));
    EXPECT_EQ(pixel(49, 150), Black);
    EXPECT_EQ(pixel(50, 150), Red);
}

TEST_F(Render, ARenderTextureTakesAnOffStageNodeInTheMiddleOfAFrame) {
    struct Photographer : Node {
        void draw(Renderer& renderer) override {
            Sprite* subject = spriteOf(quarters());
            // Puts the subject's lower left corner on the origin, so that its 40 x 40 fill the
            // render texture.
            subject->setAnchorPoint({});
            RenderTexture* picture = RenderTexture::create({40, 40});
            // Switches the drawing target while the frame is being drawn, with a node that never
            // joins the stage.
            picture->capture(*subject);
            picture->visit(renderer);
        }
    };
    stage->add(make<Photographer>(), kMiddle);
    // Drawn after the capture, so it shows that the screen is the target again with its viewport
    // restored.
    stage->addChild(box(Yellow, {190, 190, 10, 10}));
    EXPECT_THAT(quartersShown(), ElementsAre(Red, Green, Blue, White));
    EXPECT_EQ(pixel(195, 195), Yellow);
}

TEST_F(Render, ARenderTextureAddsUpUntilClearedAndSavesUpright) {
    // Creates the GL context, which is needed here before any render().
    surface();
    RenderTexture* picture = RenderTexture::create({20, 20});
    // Ten up from the bottom of a 20-pixel texture is its upper half, so the red is found at row 5
    // of the image.
    picture->capture(*box({Red, 128}, {0, 10, 10, 10}));
    // The red stays at full strength although it is half transparent, so the image is not
    // premultiplied.
    EXPECT_THAT(picture->newImage().at(5, 5), LooksLike(Color4(Red, 128)));
    // begin() without clearing keeps what was captured before.
    box(Green, {10, 0, 10, 10})->visit(picture->begin());
    picture->end();

    ASSERT_TRUE(picture->saveToFile("shot.png"));
    const Image saved = Image::decode(*fileUtils().read(folder + "writable/shot.png")).value();
    EXPECT_THAT(saved.at(5, 5), LooksLike(Color4(Red, 128)));
    EXPECT_EQ(saved.at(15, 15), Green);
    EXPECT_EQ(saved.at(15, 5).a, 0);
    EXPECT_FALSE(picture->saveToFile("no/such/folder.png"));

    // The clear wipes both boxes, so the image is uniformly blue.
    picture->beginWithClear({0, 0, 1, 1});
    picture->end();
    EXPECT_EQ(picture->newImage(), Image(20, 20, Blue));
}

TEST_F(Render, AFrameWithRenderTexturesLeavesTheRasterisingToItsEnd) {
    // A tall window of translucent layers, so that rasterising a frame takes far longer than recording it.
    constexpr Size kWindow{640, 1136};
    OffscreenSurface window(static_cast<int>(kWindow.width), static_cast<int>(kWindow.height));
    Node* scene = Node::create();
    for (int layer = 0; layer < 12; ++layer) scene->addChild(LayerColor::create({Blue, 100}, kWindow));
    for (int row = 0; row < 10; ++row) {
        scene->add(RenderTexture::create({150, 52}), {320, 60.f + 100 * row})->capture(*LayerColor::create(Red));
    }
    const auto milliseconds = [](auto&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<double> drawing, finishing;
    for (int frame = 0; frame < 15; ++frame) {
        Renderer& renderer = Renderer::shared();
        drawing.push_back(milliseconds([&] {
            // The frame is driven by hand, because the scene belongs to this window and not to the
            // stage.
            renderer.beginFrame(kWindow, {{}, kWindow}, kWindow);
            scene->visit(renderer);
            renderer.endFrame();
        }));
        // glFinish() returns when GL has done its work, so its time is what the drawing left over.
        finishing.push_back(milliseconds(glFinish));
    }
    // Index 7 of fifteen sorted times is the median, so a few slow frames do not decide the
    // result.
    std::ranges::sort(drawing);
    std::ranges::sort(finishing);
    // A frame that waits for the rasteriser halfway takes it into its drawing and leaves little to finish.
    EXPECT_LT(drawing[7], finishing[7]);
    const Image shown = Renderer::shared().readScreen();
    // The first render texture is centred 60 above the bottom, while image rows count from the
    // top.
    EXPECT_THAT(shown.at(320, static_cast<int>(kWindow.height) - 1 - 60), LooksLike(Color3(Red)));
}

TEST_F(Render, ASpriteDrawsWithItsOwnShaderAndABrokenOneIsReported) {
    addFile("plain.vsh",
            "attribute vec2 a_position;\nuniform mat4 u_projection;\n"
            "void main() { gl_Position = u_projection * vec4(a_position, 0., 1.); }");
    addFile("green.fsh", "uniform float u_green;\nvoid main() { gl_FragColor = vec4(0., u_green, 0., 1.); }");
    addFile("broken.fsh", "void main() { nonsense }");
    ShaderProgram* program = ShaderProgram::create("plain.vsh", "green.fsh");
    // A GL attribute binding takes effect when the program is linked, so it has to come first.
    program->bindAttribute("a_position", ShaderProgram::Position);
    ASSERT_TRUE(program->link());
    // A uniform the program does not have answers -1, as in GL.
    EXPECT_EQ(program->getUniformLocation("u_blue"), -1);
    // 0.4 of 255 is the 102 expected below.
    program->setUniform(program->getUniformLocation("u_green"), 0.4f);
    Sprite* sprite = stage->add(spriteOf(quarters()), kMiddle);
    sprite->setShaderProgram(program);
    render();
    EXPECT_THAT(pixel(90, 110), LooksLike(Color3(0, 102, 0)));

    sprite->setShaderProgram(ShaderProgram::create("plain.vsh", "broken.fsh"));
    sprite->getShaderProgram()->link();
    render();
    // A second frame with the broken program must not report it again: the log is expected to hold
    // one line.
    render();
    EXPECT_EQ(pixel(90, 110), Black);
    EXPECT_THAT(logged, ElementsAre(HasSubstr("broken.fsh")));
    EXPECT_FALSE(ShaderProgram::create("plain.vsh", "missing.fsh")->link());
}

TEST_F(Render, EverythingComesBackAfterALostContextOrForeignGlCalls) {
    addPicture("quarters.png", quarters());
    stage->add(Sprite::create("quarters.png"), {30, 30});
    stage->add(LabelTTF::create("Aあ", "Arial", 30), {100, 170});
    stage->add(RenderTexture::create({40, 40}), kMiddle)->capture(*LayerGradient::create(Red, Blue));
    render();
    const Image before = screen;

    // With the file gone, the picture can only come back from what the engine has kept.
    std::filesystem::remove(folder + "package/quarters.png");
    surface().replaceContext();
    render();
    EXPECT_TRUE(screen == before);

    // Leaves GL in a state that would hide nearly everything. The frame must set what it relies on
    // and not assume its own last values.
    for (const GLenum test : {GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_DEPTH_TEST, GL_CULL_FACE}) glEnable(test);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glViewport(0, 0, 1, 1);
    render();
    EXPECT_TRUE(screen == before);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Textures, MissingAndBrokenFilesAnswerNullAndAreReported) {
    addPicture("good.png", quarters());
    SDL_Surface* photo = IMG_Load((folder + "package/good.png").c_str());
    IMG_SaveJPG(photo, (folder + "package/good.jpg").c_str(), 90);
    SDL_FreeSurface(photo);
    EXPECT_EQ(Sprite::create("good.png")->getContentSize(), Size(40, 40));
    EXPECT_EQ(Sprite::create("good.jpg")->getContentSize(), Size(40, 40));

    const std::string png = *fileUtils().read("good.png");
    const std::string jpeg = *fileUtils().read("good.jpg");
    std::string damaged = png;
    // One flipped bit in the middle, which leaves the length and the start of the file intact.
    damaged[png.size() / 2] ^= 1;
    // Six unusable contents under one name: nothing at all, another kind of file, two cut
    // pictures, the damaged one and a cut JPEG. With the missing file below that makes the seven
    // log lines.
    for (const std::string& bytes : {std::string(), std::string("<html>Not found</html>"), png.substr(0, 40),
                                     png.substr(0, png.size() - 1), damaged, jpeg.substr(0, jpeg.size() - 20)}) {
        addFile("bad.png", bytes);
        EXPECT_EQ(Sprite::create("bad.png"), nullptr) << bytes.size();
    }
    EXPECT_EQ(Scale9Sprite::create("missing.png"), nullptr);
    EXPECT_THAT(logged, SizeIs(7));
    EXPECT_THAT(logged.back(), HasSubstr("missing.png"));
}

TEST_F(Textures, PixelsAreOnlyMadeForWhatIsSeen) {
    int made = 0;
    // Forty wide and centred at x = -20, it ends exactly at the screen's left edge. Moved to 0,
    // half of it shows.
    Sprite* sprite =
        stage->add(Sprite::createWithTexture(make<Texture>(
                       Size(40, 40), [&] { return ++made, quarters(); }, Texture::Producer::RenderingThread)),
                   {-20, 100});
    step(3);
    render();
    EXPECT_EQ(made, 0);
    sprite->setPositionX(0);
    render();
    // A second frame must use the pixels already made.
    render();
    EXPECT_EQ(made, 1);
}

TEST_F(Textures, APreloadIsMadeBesideTheFrameAndHandedToGlAtItsEndUnseen) {
    struct Made {
        // Atomic because the producers write on a loading thread while the test reads.
        std::atomic<int> times = 0;
        std::atomic<std::thread::id> by;
    };
    const auto texture = [](Made& made) {
        return make<Texture>(
            Size(40, 40),
            [&made] {
                made.by = std::this_thread::get_id();
                return ++made.times, quarters();
            },
            Texture::Producer::AnyThread);
    };
    // They outlive the loading thread's jobs, which the dropped texture leaves behind.
    static Made early, loaded, dropped;
    Renderer::shared().preload(*texture(early));
    render();
    EXPECT_EQ(early.times, 0) << "Until a frame has been drawn, nothing is preloaded";

    const Ref<Texture> kept = texture(loaded);
    Renderer::shared().preload(*kept);
    // Asking twice must still lead to a single decoding.
    Renderer::shared().preload(*kept);
    // Belongs to the pool alone, so the drain below destroys it while its job may still be waiting
    // or running.
    Renderer::shared().preload(*texture(dropped));
    AutoreleasePool::drain();
    // Whether a picture is opaque is known from its pixels, so this turns true once the end of a
    // frame has taken them over.
    EXPECT_FALSE(kept->isOpaque());
    BackgroundWork::waitUntilIdle(10);
    render();
    EXPECT_TRUE(kept->isOpaque());
    EXPECT_EQ(loaded.times, 1);
    EXPECT_NE(loaded.by.load(), std::this_thread::get_id());

    stage->add(Sprite::createWithTexture(kept), kMiddle);
    render();
    // Drawing the texture uses the preloaded pixels and does not produce them again.
    EXPECT_EQ(loaded.times, 1);
    EXPECT_EQ(pixel(90, 110), Red);
    EXPECT_EQ(pixel(110, 90), White);
}

TEST_F(Textures, APreloadStillBeingDecodedWaitsForALaterFrame) {
    // Nothing is preloaded until a frame has been drawn.
    render();
    Gate gate;
    const Ref<Texture> texture = gate.texture(quarters());
    Renderer::shared().preload(*texture);
    // The gate is shut, so this frame would never return if it waited for the preload.
    render();
    EXPECT_FALSE(texture->isPrepared());
    gate.open();
    BackgroundWork::waitUntilIdle(10);
    render();
    EXPECT_TRUE(texture->isPrepared());
}

TEST_F(Textures, ANewPictureShowsOnceDecodedAndTheFrameBeforeStandsMeanwhile) {
    // Fills the screen, so the middle stays blue until the new picture above it is shown.
    stage->add(spriteOf(Image(kSide, kSide, Blue)), kMiddle);
    // A label is painted at its first draw, on the rendering thread that owns the typefaces.
    stage->add(LabelTTF::create("A", "", 20), {20, 20});
    render();
    ASSERT_EQ(pixel(100, 100), Blue);

    Gate gate;
    stage->add(Sprite::createWithTexture(gate.texture(Image(40, 40, Red))), kMiddle);
    // Unlike a preload, this picture belongs to the scene. The frame that needs it is held back as
    // a whole, and the last complete one stays on the screen.
    for (int frame = 0; frame < 3; ++frame) {
        director().draw();
        EXPECT_TRUE(Renderer::shared().isShowingEarlierFrame());
        EXPECT_EQ(Renderer::shared().readScreen().at(100, 100), Blue);
    }
    gate.open();
    BackgroundWork::waitUntilIdle(10);
    director().draw();
    EXPECT_FALSE(Renderer::shared().isShowingEarlierFrame());
    EXPECT_EQ(Renderer::shared().readScreen().at(100, 100), Red);
}

TEST_F(Textures, AFrameWaitsForItsPicturesWhenNoEarlierFrameCanStand) {
    const struct {
        const char* when;
        std::function<void()> before;
    } cases[] = {
        {"after a lost context", [] { Renderer::shared().contextLost(); }},
        {"after half a second of frames",
         [] {
             // Half a second at thirty frames a second. All fifteen may show the earlier frame,
             // and the one drawn after them has to wait.
             for (int frame = 0; frame < 15; ++frame) director().draw();
             EXPECT_TRUE(Renderer::shared().isShowingEarlierFrame());
         }},
    };
    for (const auto& [when, before] : cases) {
        SCOPED_TRACE(when);
        stage->removeAllChildren();
        // Provides an earlier frame, which each case then makes unusable in its own way.
        render();
        Gate gate;
        stage->add(Sprite::createWithTexture(gate.texture(Image(40, 40, Red))), kMiddle);
        before();
        // The draw below blocks until the picture is decoded, so the gate has to be opened from
        // another thread.
        std::thread opener([&gate] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            gate.open();
        });
        director().draw();
        // The thread refers to the gate, so it must end before the gate goes out of scope.
        opener.join();
        EXPECT_FALSE(Renderer::shared().isShowingEarlierFrame());
        EXPECT_EQ(Renderer::shared().readScreen().at(100, 100), Red);
    }
}

TEST_F(Textures, ANewScreensPicturesGoToGlAMillionPixelsAFrameWhileTheFrameBeforeStands) {
    stage->add(spriteOf(Image(kSide, kSide, Blue)), kMiddle);
    render();
    // Three pictures of 360,000 pixels each: two fit in one frame's share, the third waits for the next frame.
    const auto addPictures = [this](Gate& gate) {
        RefVector<Texture> pictures;
        for (int i = 0; i < 3; ++i) {
            pictures.push_back(gate.texture(Image(600, 600, Red)));
            stage->add(Sprite::createWithTexture(pictures.back()), kMiddle);
        }
        return pictures;
    };
    const auto prepared = [](const RefVector<Texture>& pictures) {
        return std::ranges::count_if(pictures, [](const Ref<Texture>& picture) { return picture->isPrepared(); });
    };
    Gate gate;
    const RefVector<Texture> pictures = addPictures(gate);
    director().draw();
    EXPECT_TRUE(Renderer::shared().isShowingEarlierFrame());
    EXPECT_EQ(prepared(pictures), 0);
    gate.open();
    BackgroundWork::waitUntilIdle(10);
    // All three are decoded by now, but two make 720,000 pixels and the third would bring them to
    // 1,080,000. As the scene is not complete, the blue frame stays for one more draw.
    director().draw();
    EXPECT_TRUE(Renderer::shared().isShowingEarlierFrame());
    EXPECT_EQ(prepared(pictures), 2);
    EXPECT_EQ(Renderer::shared().readScreen().at(100, 100), Blue);
    director().draw();
    EXPECT_FALSE(Renderer::shared().isShowingEarlierFrame());
    EXPECT_EQ(prepared(pictures), 3);
    EXPECT_EQ(Renderer::shared().readScreen().at(100, 100), Red);

    // With no frame before to show, all of them go at once.
    stage->removeAllChildren();
    render();
    Gate open;
    open.open();
    const RefVector<Texture> more = addPictures(open);
    // Takes away the earlier frame that render() has just made, and with it the reason to spread
    // the work.
    Renderer::shared().contextLost();
    director().draw();
    EXPECT_FALSE(Renderer::shared().isShowingEarlierFrame());
    EXPECT_EQ(prepared(more), 3);
}

TEST_F(Render, ALargeRenderTextureIsDrawnBehindTheFrameBeforeAndShownInTheNext) {
    stage->add(spriteOf(Image(kSide, kSide, Blue)), kMiddle);
    render();
    // Adds a render texture filled with one colour and draws a frame, which stands behind the frame before or not and
    // shows the colour expected where the texture lies.
    const auto drawCaptured = [&](Color4 colour, float side, bool behind, Color4 seen) {
        // 600 x 600 are 360,000 pixels and count as large, while 40 x 40 are 1,600.
        RenderTexture* picture = RenderTexture::create({side, side});
        picture->capture(*LayerColor::create(colour, {side, side}));
        stage->add(picture, kMiddle);
        director().draw();
        EXPECT_EQ(Renderer::shared().isShowingEarlierFrame(), behind);
        EXPECT_EQ(Renderer::shared().readScreen().at(100, 100), seen);
    };
    // A quarter of a million pixels and more: one screen's worth of backdrop, say.
    drawCaptured(Green, 600, true, Blue);
    // Nothing new is captured in this frame, so it catches up and shows the green.
    director().draw();
    EXPECT_FALSE(Renderer::shared().isShowingEarlierFrame());
    EXPECT_EQ(Renderer::shared().readScreen().at(100, 100), Green);

    // A small one, as a stroked label is, shows in the frame that draws it.
    drawCaptured(Yellow, 40, false, Yellow);
}

TEST_F(Textures, ATreeNamesEachTextureOfItsSpritesAndParticlesOnce) {
    addPicture("dot.png", Image(4, 4, White));
    addFile("sparks.plist", toPropertyList(Dictionary{{"texture", "dot.png"}, {"maxParticles", 5}, {"life", 1}}));
    Texture* shared = Texture::createWithImage(quarters());
    Node* tree = Node::create();
    tree->addChild(Sprite::createWithTexture(shared));
    Node* inner = Node::create();
    tree->addChild(inner);
    inner->addChild(LayerColor::create(Red, {10, 10}));
    // The same texture again, deeper in the tree: it must not be listed twice. The colour layer
    // before it has none to list.
    inner->addChild(Sprite::createWithTexture(shared));
    inner->addChild(ParticleSystem::create("sparks.plist"));

    const RefVector<Texture> textures = texturesOf(*tree);
    ASSERT_THAT(textures, SizeIs(2));
    // The order is that of the tree, parents' earlier children first.
    EXPECT_EQ(textures[0], shared);
    EXPECT_EQ(textures[1], textureCache().textureForKey("dot.png"));
}

TEST_F(Textures, TheCacheGoesByTheFileFoundAndDropsWhatIsUnused) {
    addPicture("forest/road.png", quarters(10));
    addPicture("castle/road.png", quarters(20));
    // The same name now leads to different files, depending on the search path.
    fileUtils().setSearchPaths({"forest"});
    Sprite* sprite = stage->add(Sprite::create("road.png"), {});
    fileUtils().setSearchPaths({"castle", ""});
    EXPECT_EQ(textureCache().addImage("road.png")->getContentSize(), Size(20, 20));
    // Found through the empty path, this is the file the sprite was made from, so it must be the
    // same texture and not a second copy.
    EXPECT_EQ(textureCache().addImage("forest/road.png"), sprite->getTexture());

    // Lets the pool go of the castle picture, which nothing else uses. The forest one is held by
    // the sprite and survives.
    step();
    textureCache().removeUnusedTextures();
    EXPECT_EQ(textureCache().textureForKey("road.png"), nullptr);
    EXPECT_NE(textureCache().textureForKey("forest/road.png"), nullptr);

    sprite->setTexture(textureCache().addImage("road.png"));
    // A new texture leaves the rectangle alone: it is still the 10 x 10 of the first picture
    // although the new one is 20 x 20.
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 10, 10));
    // The file utilities are shared, so the paths are put back for the tests that follow.
    fileUtils().setSearchPaths({""});
}

TEST_F(Textures, AsynchronousLoadsAnswerLaterInOrderAlsoWhenTheyFail) {
    addPicture("quarters.png", quarters());
    render();
    // The missing file stands between two good ones, so its failure must neither overtake the
    // first nor hold up the third.
    for (const char* file : {"quarters.png", "missing.png", "quarters.png"}) {
        textureCache().addImageAsync(file, [this](Texture* texture) {
            events.push_back(texture ? "loaded" : "failed");
            stage->add(Sprite::createWithTexture(texture), kMiddle);
        });
    }
    // No answer may come from within the call itself, not even a quick one.
    EXPECT_EQ(happened(), "");
    // As a platform that steps time, which waits for the loading threads between frames.
    for (int frame = 0; frame < 3; ++frame) {
        step();
        BackgroundWork::waitUntilIdle(10);
    }
    EXPECT_EQ(happened(), "loaded failed loaded");
    render();
    EXPECT_EQ(pixel(90, 110), Red);
}

TEST_F(Textures, SheetFramesAnimateAndOutliveAPurge) {
    const auto frame = [](int x) { return Dictionary{{"x", x}, {"y", 0}, {"width", 20}, {"height", 20}}; };
    addPicture("sheets/walk.png", quarters());
    addFile("sheets/walk.plist",
            toPropertyList(Dictionary{{"frames", Dictionary{{"1.png", frame(0)}, {"2.png", frame(20)}}}}));
    ASSERT_TRUE(spriteFrameCache().addSpriteFramesWithFile("sheets/walk.plist"));
    // Drains the pool, so that the purge finds neither the frames nor their sheet in use.
    step();
    spriteFrameCache().removeUnusedSpriteFrames();
    textureCache().removeUnusedTextures();
    EXPECT_EQ(textureCache().textureForKey("sheets/walk.png"), nullptr);

    Sprite* sprite = stage->add(Sprite::create(), kMiddle);
    // The frames were purged but must still be found by name, with the sheet loaded again and
    // nothing logged.
    sprite->runAction(
        animate({spriteFrameCache().spriteFrameByName("1.png"), spriteFrameCache().spriteFrameByName("2.png")}, 0.2f));
    // A tenth of a second is within the first picture's 0.2 s. Twenty frames more go past the end
    // at 0.4 s, where the last picture stays.
    step(3);
    render();
    EXPECT_EQ(pixel(100, 100), Red);
    step(20);
    render();
    EXPECT_EQ(pixel(100, 100), Green);
    EXPECT_THAT(logged, IsEmpty());

    EXPECT_EQ(Sprite::createWithSpriteFrameName("3.png"), nullptr);
    EXPECT_FALSE(spriteFrameCache().addSpriteFramesWithFile("sheets/run.plist"));
    EXPECT_THAT(logged, SizeIs(2));
}

}  // namespace
}  // namespace engine
