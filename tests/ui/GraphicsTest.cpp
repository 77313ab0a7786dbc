/*
 * Tests the mesh pipeline from text to pixels: parsing OBJ and MTL files, copying and reading them
 * ahead, the manager's caches, and drawing with the game's shaders, followed by the streak ribbon.
 * Meshes writes small files and loads them, MeshDrawing adds a camera and a node that paints, and
 * Ribbon leads a streak about. The manager is shared by the whole process, so the fixture
 * finalizes it after each test; otherwise a mesh cached by name would reach the next one.
 */
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "game/ui/graphics/BlockShader.h"
#include "game/ui/graphics/CCMotionStreak2.h"
#include "game/ui/graphics/GraphicManager.h"
#include "game/ui/graphics/TextAsset.h"
#include "game/ui/graphics/WFObjDraw.h"
#include "tests/engine/DrawingTest.h"
#include "tests/support/Disk.h"

using namespace engine;
using namespace engine::color;
namespace disk = support::disk;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

/// A square that faces the camera, two model units wide, less its faces.
const std::string kCorners =
    "v -1 -1 0\nv 1 -1 0\nv 1 1 0\nv -1 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvt 0.25 0.25\nvn 0 0 1\n";
// The two faces share the diagonal and together fill the square. Both run counterclockwise as seen
// from the camera, so culling back faces leaves them visible.
const std::string kLowerFace = "f 1/1/1 2/2/1 3/3/1\n";
const std::string kUpperFace = "f 1/1/1 3/3/1 4/4/1\n";

class Meshes : public DrawingTest {
protected:
    Meshes() {
        addPicture("quarters.png", quarters());
        addPicture("white.png", Image(4, 4, White));
        // Sets several traps: a colour before any material, a picture path with a foreign folder,
        // and a material name that comes twice.
        addFile("two.mtl",
                "Kd 9 9 9\nnewmtl painted\nKd 1 0.5 0\nmap_Kd C:/art/quarters.png\nnewmtl bare\n"
                "newmtl painted\nKa 0.25 0 0\n");
        // Has the same number of materials as two.mtl, which lets it take that library's place on
        // a mesh.
        addFile("white.mtl", "newmtl painted\nmap_Kd white.png\nnewmtl bare\n");
        addFile("square.obj", "mtllib two.mtl\n" + kCorners + "usemtl painted\n" + kLowerFace + kUpperFace);
    }
    ~Meshes() override { manager.Finalize(); }

    // Builds the mesh directly and not through the manager, whose cache by name would return the
    // first mesh.obj again. Loading must succeed even when faces are bad.
    WaveFrontObj load(const std::string& faces, const std::string& library = "two.mtl") {
        addFile("mesh.obj", "mtllib " + library + "\n" + kCorners + faces);
        WaveFrontObj mesh;
        EXPECT_TRUE(mesh.CreateMeshFromOBJ("mesh.obj"));
        return mesh;
    }

    GraphicManager& manager = *GraphicManager::GetInstance();
};

TEST_F(Meshes, FacesGatherByMaterialInFileOrder) {
    // Of the five faces, the one before any usemtl and the one under an unknown material are
    // dropped. The painted group gets two, 6 vertices in all, and the bare group one.
    const WaveFrontObj mesh =
        load(kLowerFace + "# a v in a comment\ng top\nusemtl painted\nf 3/5/1 2/2/1 1/1/1\n" +
             "usemtl bare\nf 1//1 2//1 3//1\nusemtl unknown\n" + kLowerFace + "usemtl painted\n" + kUpperFace);
    ASSERT_EQ(mesh.GetMaterialCount(), 2u);
    const auto painted = mesh.GetPrimitive(0)->getVertices();
    // Vertices are not shared between faces, so the indices simply count up.
    EXPECT_THAT(mesh.GetPrimitive(0)->getIndices(), ElementsAre(0, 1, 2, 3, 4, 5));
    // Corner 3 comes first, as the face lists it. One model unit becomes 78.4, and v is flipped: 1
    // - 0.25 = 0.75.
    EXPECT_THAT(painted[0].position, ElementsAre(78.4f, 78.4f, 0));
    EXPECT_THAT(painted[0].normal, ElementsAre(0, 0, 1));
    EXPECT_THAT(painted[0].uv, ElementsAre(0.25f, 0.75f));
    EXPECT_THAT(painted[5].position, ElementsAre(-78.4f, 78.4f, 0));
    EXPECT_THAT(mesh.GetPrimitive(1)->getVertices()[2].uv, ElementsAre(0, 0));

    const auto& records = mesh.GetMaterial()->records();
    // The colour written before the first newmtl has no effect.
    EXPECT_THAT(records[0].diffuse, ElementsAre(1, 0.5f, 0));
    EXPECT_EQ(records[0].textures[0], textureCache().textureForKey("quarters.png"));
    // The repeated name opens no third record, and the ambient line after it goes to the record
    // opened last.
    EXPECT_THAT(records[1].ambient, ElementsAre(0.25f, 0, 0));
    EXPECT_TRUE(fileUtils().exists(folder + "writable/mesh.obj"));
}

TEST_F(Meshes, BadFacesAreSkippedAndTheRestIsKept) {
    // Covers numbers past the end, zero, negative and too large to hold, and corners that are too
    // few or lack a normal. The normal is required, whereas 1//1 without a texture coordinate is
    // accepted above.
    for (const char* bad : {"f 1/1/1 2/2/1 5/3/1", "f 0/1/1 2/2/1 3/3/1", "f 1/6/1 2/2/1 3/3/1", "f 1/1/2 2/2/1 3/3/1",
                            "f -1/1/1 2/2/1 3/3/1", "f 1 2 3", "f 1/1 2/2 3/3", "f 1/1/1 2/2/1", "f",
                            "f 99999999999999999999999/1/1 2/2/1 3/3/1"}) {
        const WaveFrontObj mesh = load("usemtl painted\n" + std::string(bad) + "\n" + kUpperFace);
        // The good face after the bad one still arrives with its 3 vertices.
        EXPECT_EQ(mesh.GetPrimitive(0)->getVertices().size(), 3u) << bad;
        EXPECT_EQ(mesh.GetPrimitive(1), nullptr);
    }
}

TEST_F(Meshes, AGroupStopsAtTheLargestIndex) {
    std::string faces = "usemtl painted\n";
    // 21850 faces ask for 65550 vertices. The group stops after 21845 of them, 65535 vertices
    // numbered 0 to 65534, which 16 bits can hold.
    for (int i = 0; i < 21850; ++i) faces += kLowerFace;
    const WaveFrontObj mesh = load(faces);
    EXPECT_EQ(mesh.GetPrimitive(0)->getIndices().size(), 65535u);
    EXPECT_EQ(mesh.GetPrimitive(0)->getIndices().back(), 65534);
}

TEST_F(Meshes, MissingFilesFailAndNamesCannotLeaveTheirFolder) {
    EXPECT_FALSE(WaveFrontObj().CreateMeshFromOBJ("missing.obj"));
    EXPECT_THAT(logged, ElementsAre(HasSubstr("missing.obj")));
    EXPECT_FALSE(fileUtils().exists(folder + "writable/missing.obj"));

    // One name climbs out of the folder and the other is absolute. The mesh itself still loads,
    // but without materials.
    for (const std::string& name : {std::string("../package/two.mtl"), folder + "package/two.mtl"}) {
        EXPECT_EQ(load("usemtl painted\n" + kLowerFace, name).GetMaterialCount(), 0u);
        EXPECT_FALSE(AssetToCasheFromTextFile(name));
    }
}

TEST_F(Meshes, MeshesAndTheirLibrariesAreCopiedAndReadAheadOnAThreadOfTheirOwn) {
    // Must come before the prefetch, since the writing starts on another thread.
    disk::noteWritersBelow(folder + "writable");
    prefetchMeshTexts({"square.obj", "missing.obj"});
    const WaveFrontObj* square = manager.CreateWaveFrontObj("square.obj");
    EXPECT_EQ(square->GetMaterialCount(), 2u);
    EXPECT_EQ(square->GetPrimitive(0)->getVertices().size(), 6u);
    // Only the mesh was asked for; its library is found through the mtllib line and copied along.
    for (const char* copy : {"square.obj", "two.mtl"}) EXPECT_TRUE(fileUtils().exists(folder + "writable/" + copy));
    EXPECT_FALSE(fileUtils().exists(folder + "writable/missing.obj"));
    EXPECT_THAT(disk::writers(), Not(IsEmpty()));
    EXPECT_THAT(disk::writers(), Not(Contains(std::this_thread::get_id())));

    // Search paths changed since may find another file of the name, which the reader then copies itself.
    addFile("mesh.obj", "from the package");
    prefetchMeshTexts({"mesh.obj"});
    // The copy is made in the background, so reading it back has to wait for that work to end.
    ASSERT_TRUE(BackgroundWork::waitUntilIdle(30));
    EXPECT_EQ(fileUtils().read(folder + "writable/mesh.obj"), "from the package");
    addFile("elsewhere/mesh.obj", "from elsewhere");
    fileUtils().setSearchPaths({"elsewhere/", ""});
    EXPECT_EQ(readCachedTextAsset("mesh.obj"), "from elsewhere");
    EXPECT_EQ(fileUtils().read(folder + "writable/mesh.obj"), "from elsewhere");
}

TEST_F(Meshes, TheManagerLoadsEachNameOnceUntilItIsFinalized) {
    WaveFrontObj* square = manager.CreateWaveFrontObj("square.obj");
    // With the file changed on disk, the checks below can tell a cached mesh from one that is read
    // again.
    addFile("square.obj", "mtllib two.mtl\n");
    EXPECT_EQ(manager.CreateWaveFrontObj("square.obj"), square);
    EXPECT_NE(square->GetPrimitive(0), nullptr);
    EXPECT_EQ(manager.CreateWaveFrontObjMaterial("two.mtl"), square->GetMaterial());
    // A missing file gives an empty mesh, not null.
    EXPECT_EQ(manager.CreateWaveFrontObj("missing.obj")->GetMaterialCount(), 0u);
    // The two names count joined together: both pairs make abc and share one shader.
    EXPECT_EQ(manager.CreateShader("a", "bc"), manager.CreateShader("ab", "c"));

    const Primitive& shape = *square->GetPrimitive(0);
    Primitive* first = manager.CreatePrimitive("piece", 11, shape.getVertices(), shape.getIndices());
    // Name and number are joined too: piece with 11 and piece1 with 1 are both piece11, so the
    // first shape comes back and the empty lists are ignored.
    EXPECT_EQ(manager.CreatePrimitive("piece1", 1, {}, {}), first);

    Texture* white = manager.CreatePreTexture("white.png");
    manager.CreatePreTexture("white.png");
    step();
    // Asking twice for the same picture adds just one reference, which Finalize gives back.
    EXPECT_EQ(white->referenceCount(), 2);
    manager.Finalize();
    EXPECT_EQ(white->referenceCount(), 1);
    // The file is read again now, and its new text has no faces.
    EXPECT_EQ(manager.CreateWaveFrontObj("square.obj")->GetPrimitive(0), nullptr);
}

TEST_F(Meshes, TheWorldMatrixScalesThenTurnsThenMoves) {
    WFObjDraw drawable(nullptr);
    drawable.scale = {2, 1, 1};
    drawable.rotation = {0, 0, kPi / 2};
    drawable.position = {10, 20, 30};
    drawable.TransformMatrix();
    // Scaling gives (2, 0), the quarter turn (0, 2) and the move (10, 22). Turning before scaling
    // would end at (10, 21).
    const glm::vec4 moved = drawable.world * glm::vec4(1, 0, 0, 1);
    EXPECT_THAT(Point(moved.x, moved.y), IsNear(10, 22));
}

/// Draws with the game's own shaders, from 500 units in front of the plane z = 0, which fills the screen.
class MeshDrawing : public Meshes {
protected:
    // Lets a test run its own drawing code at the node's place in the stage's pass. The function
    // must be set before the stage is rendered.
    struct Painter : Node {
        void draw(Renderer& renderer) override { paint(renderer); }
        std::function<void(Renderer&)> paint;
    };

    MeshDrawing() {
        // The empty path comes first, so the test's own files win over the package, which supplies
        // the shaders.
        fileUtils().setSearchPaths({"", ZARKENFALL_CONTENT_DIR "/package"});
        painter = stage->add(make<Painter>(), {});
    }
    ~MeshDrawing() override { fileUtils().setSearchPaths({""}); }

    void show(std::vector<WFObjDraw*> drawables, const std::string& vertex, const std::string& fragment) {
        BlockShader shader("shaders/" + vertex + ".vsh", "shaders/" + fragment + ".fsh");
        // The function refers to the shader and the list in this call, so it is good only for the
        // render below. A test that renders by itself afterwards has to remove the painter first.
        painter->paint = [&](Renderer& renderer) {
            renderer.setDepthTest(true);
            renderer.setBackFaceCulling(true);
            for (WFObjDraw* drawable : drawables) drawable->Draw(shader, projection, view);
            // Both settings belong to the renderer and would otherwise affect the nodes drawn
            // next.
            renderer.setBackFaceCulling(false);
            renderer.setDepthTest(false);
        };
        render();
    }

    // At 500 units the view reaches 2 * 500 / 10 = 100 units to each side. The square reaches
    // 78.4, so a dark border stays around it.
    const glm::mat4 projection = glm::frustum(-2.f, 2.f, -2.f, 2.f, 10.f, 5000.f);
    const glm::mat4 view = glm::lookAt(glm::vec3(0, 0, 500), glm::vec3(0), glm::vec3(0, 1, 0));
    WFObjDraw square{manager.CreateWaveFrontObj("square.obj")};
    Painter* painter;
};

TEST_F(MeshDrawing, EveryShaderPairShowsTheTextureUpright) {
    square.GetMeshes()[0]->SetInterceptTexture(1, manager.CreatePreTexture("white.png"));
    square.plightCol = glm::vec4(2);
    const std::pair<const char*, const char*> pairs[] = {{"shader4", "shader4"},
                                                         {"shader4_colorTable", "shader4_colorTable"},
                                                         {"shader_color_one", "shader"},
                                                         {"shader_nolit_uvscroll", "shader"},
                                                         {"shader_fog", "shader_fog"},
                                                         {"shader_fog_splight", "shader_fog"},
                                                         {"shader_fog_plight", "shader_fog"},
                                                         {"shader_fog_uvscroll", "shader_fog"},
                                                         {"bump", "bump"}};
    for (const auto& [vertex, fragment] : pairs) {
        show({&square}, vertex, fragment);
        // Pixels count y from the bottom, so red above blue means that the picture stands upright.
        EXPECT_THAT(pixel(60, 140), LooksLike(Red)) << vertex;
        EXPECT_THAT(pixel(60, 60), LooksLike(Blue)) << vertex;
        EXPECT_EQ(pixel(15, 100), Black) << vertex;
    }
    // Shaders that fail to build would be expected to leave a message here.
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(MeshDrawing, FogLightAndScrollingReachTheShader) {
    square.fogColor = {0, 1, 0, 1};
    square.fogParam = {400, 200};
    show({&square}, "shader_fog", "shader_fog");
    // Equal parts of the red texture and the green fog.
    EXPECT_THAT(pixel(60, 140), LooksLike(Color3(128, 128, 0)));

    // Puts the drawing values back, so the fog does not reach the light checks.
    square.Initialize();
    square.plightPos = {0, 0, 4000};
    show({&square}, "shader_fog_plight", "shader_fog");
    // The distant light adds nothing, which leaves the base brightness: 0.6 * 255 = 153. A near
    // red light then raises the red channel alone.
    EXPECT_THAT(pixel(140, 60), LooksLike(Color3(153, 153, 153)));
    square.plightPos = {0, 0, 200};
    square.plightCol = {1, 0, 0, 1};
    show({&square}, "shader_fog_plight", "shader_fog");
    EXPECT_THAT(pixel(140, 60), LooksLike(Color3(255, 153, 153)));

    // An offset of one and a half pictures wraps around to a half, so the right side shows what
    // was on the left.
    square.uvOffset.x = 1.5f;
    show({&square}, "shader_nolit_uvscroll", "shader");
    EXPECT_THAT(pixel(140, 140), LooksLike(Red));
}

TEST_F(MeshDrawing, DepthCullingAndBlendingDecideWhatShows) {
    WFObjDraw other(square.GetMeshes());
    other.diffuse = {0, 1, 0, 0.5f};
    // The texture is white at this corner, so the pixel shows the two diffuse colours alone. The
    // settings below add up from one check to the next.
    const auto whiteCorner = [&] {
        square.diffuse = {1, 0, 0, 1};
        show({&square, &other}, "shader_color_one", "shader");
        return pixel(140, 60);
    };
    // Behind the red square, the green one fails the depth test although it is drawn later.
    other.position.z = -10;
    EXPECT_EQ(whiteCorner(), Red);
    other.position.z = 10;
    // By default the colour counts as already multiplied by alpha: half the red remains and green
    // is added in full.
    EXPECT_THAT(whiteCorner(), LooksLike(Color3(128, 255, 0)));
    other.straightAlpha = true;
    // Now green is halved as well before it is added.
    EXPECT_THAT(whiteCorner(), LooksLike(Color3(128, 128, 0)));
    other.additive = true;
    // Additive blending keeps all of the red and adds half of the green.
    EXPECT_THAT(whiteCorner(), LooksLike(Color3(255, 128, 0)));
    // Half a turn shows the camera the back of the square, which is culled.
    other.rotation.y = kPi;
    EXPECT_EQ(whiteCorner(), Red);

    // A drawable with no opacity is skipped altogether, which leaves one draw call.
    other.diffuse.a = 0;
    whiteCorner();
    EXPECT_EQ(Renderer::shared().getDrawCalls(), 1);
}

TEST_F(MeshDrawing, AMaterialOfTheSameSizeReplacesTheMeshsOwn) {
    // Has one material where the mesh's library has two, so it is refused and the old red stays.
    addFile("one.mtl", "newmtl painted\nmap_Kd white.png\n");
    WaveFrontObj* mesh = square.GetMeshes()[0];
    mesh->SetMaterial(manager.CreateWaveFrontObjMaterial("one.mtl"));
    show({&square}, "shader_color_one", "shader");
    EXPECT_EQ(pixel(60, 140), Red);
    mesh->SetMaterial(manager.CreateWaveFrontObjMaterial("white.mtl"));
    show({&square}, "shader_color_one", "shader");
    EXPECT_EQ(pixel(60, 140), White);
}

TEST_F(MeshDrawing, ASnapshotKeepsItsMeshesThroughFinalizeAndALostContext) {
    show({&square}, "shader4", "shader4");
    // A copy, because the next render overwrites the screen.
    const Image live = screen;
    surface().replaceContext();
    show({&square}, "shader4", "shader4");
    EXPECT_TRUE(screen == live);

    BlockShader shader("shaders/shader4.vsh", "shaders/shader4.fsh");
    RenderTexture* snapshot = stage->add(RenderTexture::create({kSide, kSide}), {100, 100});
    snapshot->beginWithClear();
    square.Draw(shader, projection, view);
    snapshot->end();
    // Leaves the snapshot as the only thing on the stage, so the pixel below must come from it.
    painter->removeFromParent();
    // The manager lets go of its meshes and the context loses its contents, so the snapshot can be
    // redrawn only from meshes that it holds itself.
    manager.Finalize();
    surface().replaceContext();
    render();
    // Image rows count from the top and pixels from the bottom, hence the flipped row.
    EXPECT_EQ(pixel(60, 140), live.at(60, kSide - 1 - 140));
}

TEST_F(MeshDrawing, TheInterferenceShaderHidesAllButItsHolesUntilShifted) {
    ShaderProgram* program =
        ShaderProgram::create("shaders/shader_ScreenInterference.vsh", "shaders/shader_ScreenInterference.fsh");
    // Attribute places take effect when the program is linked, so they must be bound before that.
    program->bindAttribute("a_position", ShaderProgram::Position);
    program->bindAttribute("a_texCoord", ShaderProgram::TexCoord);
    program->link();
    // The painter has no function in this test, and calling an empty one would throw.
    painter->removeFromParent();
    stage->addChild(LayerColor::create(Yellow));
    stage->add(Sprite::create("quarters.png"), {100, 100})->setShaderProgram(program);
    render();
    EXPECT_EQ(pixel(90, 90).r, 0);
    // Over the white quarter of the picture the yellow layer shows through; elsewhere it stays
    // hidden until the shift.
    EXPECT_EQ(pixel(110, 90), Yellow);
    program->setUniform(program->getUniformLocation("u_alphaShift"), 1);
    render();
    EXPECT_EQ(pixel(90, 90), Yellow);
}

class Ribbon : public DrawingTest {
protected:
    CCMotionStreak2* trail(float fade, float minSegment) {
        Texture* texture = Texture::createWithImage(quarters());
        texture->setWrap(TextureWrap::Repeat);
        auto* ribbon = CCMotionStreak2::create(fade, minSegment, 20, White, texture);
        stage->addChild(ribbon);
        return ribbon;
    }

    // Takes one step per position, because the ribbon looks at its head when it is updated. Two
    // moves without a step between them would count as one.
    static void lead(CCMotionStreak2* ribbon, std::initializer_list<float> xs) {
        for (const float x : xs) {
            ribbon->setPosition(x, 100);
            step();
        }
    }
};

TEST_F(Ribbon, TilesItsTextureByLength) {
    // Fading over 999 seconds keeps age out of this test.
    CCMotionStreak2* ribbon = trail(999, 5);
    // Room for 60 points a second over the fading time, and two more: 999 * 60 + 2.
    EXPECT_EQ(ribbon->getMaxPoints(), 59942u);
    lead(ribbon, {100, 110, 160});
    // Setting the position moves the head and not the node, so the trail already laid stays where
    // it is.
    EXPECT_EQ(ribbon->getPosition(), Point());
    // A tile is as long as the ribbon is wide, so 60 units of length at width 20 make 3 tiles.
    EXPECT_THAT(ribbon->getStrip().back().uv, IsNear(1, 3));
    render();
    for (const int x : {105, 125, 145}) {
        EXPECT_THAT(pixel(x, 105), LooksLike(Red)) << x;
        EXPECT_THAT(pixel(x + 10, 95), LooksLike(White)) << x;
    }
    // The ribbon reaches 10 units to each side of y = 100, so 111 lies just outside.
    EXPECT_EQ(pixel(130, 111), Black);

    ribbon->tintWithColor(Green);
    render();
    EXPECT_THAT(pixel(115, 95), LooksLike(Green));
}

TEST_F(Ribbon, GainsPointsOnlyWhenItsHeadMovesOnAndLosesThemWithAge) {
    CCMotionStreak2* ribbon = trail(0.5f, CCMotionStreak2::kAutomaticSegment);
    // Without a position there is no head yet, and updating adds nothing.
    step(2);
    EXPECT_EQ(ribbon->getPointCount(), 0u);
    // The step from 10 to 13 is too short for a second point.
    lead(ribbon, {10, 13});
    EXPECT_EQ(ribbon->getPointCount(), 1u);
    lead(ribbon, {20, 15});  // back within reach of the last point but one
    EXPECT_EQ(ribbon->getPointCount(), 2u);
    // 204 is 0.8 * 255: the oldest point has lost a fifth of its half second in the three steps
    // since it was laid.
    EXPECT_NEAR(ribbon->getStrip()[0].color.a, 204, 1);

    lead(ribbon, {20});
    // Long enough for the first point to expire but not for the second, laid two steps later. One
    // point alone makes no ribbon, so nothing is drawn.
    step(12);
    EXPECT_EQ(ribbon->getPointCount(), 1u);
    render();
    EXPECT_EQ(Renderer::shared().getDrawCalls(), 0);

    lead(ribbon, {50, 80});
    // Drops the points but remembers the head, so the next step begins a new trail at 80.
    ribbon->reset();
    EXPECT_EQ(ribbon->getPointCount(), 0u);
    step();
    EXPECT_THAT(ribbon->getStrip()[0].position, IsNear(80, 100));
    EXPECT_EQ(CCMotionStreak2::create(1, 1, 1, White, "missing.png"), nullptr);
}

}  // namespace
