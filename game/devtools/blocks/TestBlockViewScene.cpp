/*
 * Draws one textured block mesh in the middle of the window, with a label that steps to the next
 * block and another that saves the picture to a file. A second scene sets up the same camera with
 * another shader and draws an empty frame. Both recompute their matrices in update(), and draw()
 * only uses them. The camera maps one world unit to one window unit, so positions are given in
 * window coordinates.
 */
#include "game/devtools/blocks/TestBlockViewScene.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "game/ui/graphics/BlockShader.h"
#include "game/ui/graphics/WFObjDraw.h"
#include "game/ui/graphics/WaveFrontObj.h"

using namespace engine;

namespace {

constexpr char kFont[] = "Thonburi";
constexpr float kFontSize = 20;
/// As the game's own labels of this kind have it.
constexpr Point kLabelAnchor{-1, 0};
// Sets the eye's distance from the window's height: a window 960 high puts it about 830 units
// before the centre, within kDepth. Under the orthographic projection this distance affects depth
// only, not size.
constexpr float kHeightPerDistance = 1.1566f;
constexpr float kDepth = 1024;

MenuItemLabel* labelButton(Menu* menu, const std::string& text, Point position, MenuCallback tapped) {
    MenuItemLabel* item = menu->add(MenuItemLabel::create(text, kFont, kFontSize, std::move(tapped)), position);
    item->setAnchorPoint(kLabelAnchor);
    return item;
}

/// Both scenes draw with the depth test and back faces culled, and leave both switched off.
template <class Draw>
void drawSolid(Renderer& renderer, Draw draw) {
    renderer.setBackFaceCulling(true);
    renderer.setDepthTest(true);
    // Depth left by earlier drawing could otherwise hide parts of the mesh.
    renderer.clearDepth();
    draw();
    renderer.setDepthTest(false);
    renderer.setBackFaceCulling(false);
}

}  // namespace

namespace block_view {

// The origin is in the middle because view() looks straight at the window's centre. The near plane
// is negative, so points up to kDepth behind the eye are kept too.
glm::mat4 projection(Size window) {
    return glm::ortho(-window.width / 2, window.width / 2, -window.height / 2, window.height / 2, -kDepth, kDepth);
}

glm::mat4 view(Size window) {
    const glm::vec3 centre(window.width / 2, window.height / 2, 0);
    return glm::lookAt(centre + glm::vec3(0, 0, window.height / kHeightPerDistance), centre, {0, 1, 0});
}

// With every block's folder on the search path, the scenes can open files by bare name, such as
// block3.obj.
void addBlockFolders() {
    for (int block = 1; block <= TestBlockViewScene::kBlockCount; ++block) {
        fileUtils().addSearchPath(format("blocks/block%d", block));
    }
}

}  // namespace block_view

// The block viewer

Scene* TestBlockViewScene::scene() {
    return Scene::createWith(create());
}

// Defined here, where the includes make the shader, mesh and drawing classes complete, as a
// std::unique_ptr needs to delete what it owns.
TestBlockViewScene::TestBlockViewScene() = default;
TestBlockViewScene::~TestBlockViewScene() = default;

bool TestBlockViewScene::init() {
    if (!Layer::init()) return false;
    // The folders must be known before CreateBlock() looks for its mesh and texture.
    block_view::addBlockFolders();
    fileName_ = format("block%d.png", blockNo_);
    shader_ = std::make_unique<BlockShader>("shaders/shader4.vsh", "shaders/shader4.fsh");
    CreateBlock();
    Menu* menu = Menu::create();
    menu->setPosition({});
    addChild(menu);
    labelButton(menu, "screen shot", {50, 100}, bind(this, [this] { SaveScreenShot(); }));
    nameLabel_ = labelButton(menu, fileName_, {50, 200}, bind(this, &TestBlockViewScene::ShiftBlockNo));
    scheduleUpdate();
    // Fills the matrices and the position at once, so that a draw or screenshot before the first
    // scheduled update has valid ones.
    update(0);
    return true;
}

void TestBlockViewScene::CreateBlock() {
    // The drawing holds a bare pointer to the mesh, so it goes first, before the mesh is replaced.
    // The new drawing gets its position from the next update().
    drawing_.reset();
    mesh_ = std::make_unique<WaveFrontObj>();
    mesh_->CreateMeshFromOBJ(format("block%d.obj", blockNo_));
    drawing_ = std::make_unique<WFObjDraw>(mesh_.get());
    drawing_->straightAlpha = true;
    // When the colour picture cannot be loaded, the mesh keeps the textures it has.
    if (Texture* colour = textureCache().addImage(format("block%d_color1.png", blockNo_))) {
        mesh_->SetInterceptTexture(colour);
    }
}

void TestBlockViewScene::ShiftBlockNo() {
    // Block numbers run from 1 to kBlockCount, and the last is followed by 1. The name built from
    // the number is both the label's text and the file a screenshot is saved to.
    blockNo_ = blockNo_ >= kBlockCount ? 1 : blockNo_ + 1;
    fileName_ = format("block%d.png", blockNo_);
    nameLabel_->setString(fileName_);
    CreateBlock();
}

void TestBlockViewScene::update(float /*seconds*/) {
    const Size window = winSize();
    projection_ = block_view::projection(window);
    view_ = block_view::view(window);
    drawing_->position = {window.width / 2, window.height / 2, 0};
}

// Shared by the window and the screenshot, so both show the block with the same camera and state.
void TestBlockViewScene::drawBlock(Renderer& renderer) {
    drawSolid(renderer, [this] { drawing_->Draw(*shader_, projection_, view_); });
}

void TestBlockViewScene::draw(Renderer& renderer) {
    drawBlock(renderer);
}

// Renders into a texture of the window's size, cleared to transparent, so the file holds the block
// without background or labels. Drawing must end before the save, whose success is returned.
bool TestBlockViewScene::SaveScreenShot() {
    const Ref<RenderTexture> picture(RenderTexture::create(winSize()));
    drawBlock(picture->beginWithClear({0, 0, 0, 0}));
    picture->end();
    return picture->saveToFile(fileName_);
}

// The drawing frame

Scene* TestDrawScene::scene() {
    return Scene::createWith(create());
}

TestDrawScene::TestDrawScene() = default;
TestDrawScene::~TestDrawScene() = default;

bool TestDrawScene::init() {
    if (!Layer::init()) return false;
    block_view::addBlockFolders();
    shader_ = std::make_unique<BlockShader>("shaders/bump.vsh", "shaders/bump.fsh");
    scheduleUpdate();
    return true;
}

// Valid only after init(), which creates the shader object.
bool TestDrawScene::hasShader() const {
    return shader_->GetProgram() != nullptr;
}

void TestDrawScene::update(float /*seconds*/) {
    projection_ = block_view::projection(winSize());
    view_ = block_view::view(winSize());
}

void TestDrawScene::draw(Renderer& renderer) {
    // The empty callback leaves only the switching of the state and the clearing of the depth.
    drawSolid(renderer, [] {});
}
