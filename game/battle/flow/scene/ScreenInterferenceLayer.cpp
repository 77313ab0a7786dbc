/*
 * Renders holes and smoke into one picture and fades that picture through a shader uniform. Start
 * scatters the holes, redraws the picture and begins the fade in, and update then moves
 * alphaShift_ until it reaches its limit and the fade goes idle. ChageRotation rebuilds the smoke
 * and the picture at the window's size, while the holes and the shader are kept.
 */
#include "game/battle/flow/scene/ScreenInterferenceLayer.h"

#include <numeric>

using namespace engine;

namespace {

/// How far a hole strays from the middle of its cell.
constexpr float kStray = 50;

}  // namespace

bool ScreenInterferenceLayer::init(int holeCount) {
    // The cap of 4 * 6 = 24 guarantees scatterHoles a free cell for every hole. If the picture
    // cannot be loaded, the layer simply has fewer holes.
    for (int i = 0; i < std::min(holeCount, kColumns * kRows); ++i) {
        Sprite* hole = Sprite::create("battle/texture/hole.jpg");
        if (!hole) break;
        hole->setBlendFunc(BlendFunc::additive());
        holes_.push_back(hole);
    }

    shader_ = ShaderProgram::create("shaders/shader_ScreenInterference.vsh", "shaders/shader_ScreenInterference.fsh");
    // Attribute bindings take effect only at linking, so they come before it.
    shader_->bindAttribute("a_position", ShaderProgram::Position);
    shader_->bindAttribute("a_color", ShaderProgram::Color);
    shader_->bindAttribute("a_texCoord", ShaderProgram::TexCoord);
    shader_->link();

    ChageRotation();
    setAlphaShift(1);
    scheduleUpdate();
    return true;
}

void ScreenInterferenceLayer::ChageRotation() {
    // The sprite's rectangle is as large as the window; with the Repeat wrap set below, the
    // texture tiles wherever it is smaller.
    smoke_ = Sprite::create("battle/texture/smoke_loop.jpg", {{}, winSize()});
    if (smoke_) {
        smoke_->getTexture()->setFilter(TextureFilter::Nearest);
        smoke_->getTexture()->setWrap(TextureWrap::Repeat);
        smoke_->setBlendFunc(BlendFunc::additive());
        smoke_->setPosition(winCenter());
    }

    if (picture_) picture_->removeFromParent();
    picture_ = add(RenderTexture::create(winSize()), winCenter(), 0);
    picture_->getSprite()->setShaderProgram(shader_);
    picture_->getSprite()->setBlendFunc(BlendFunc::normal());
}

void ScreenInterferenceLayer::Start() {
    srand48(Clock::seed());
    scatterHoles();

    // The holes and the smoke are added onto opaque black, so their order does not change the
    // result.
    Renderer& renderer = picture_->beginWithClear({0, 0, 0, 1});
    for (Sprite* hole : holes_) hole->visit(renderer);
    if (smoke_) smoke_->visit(renderer);
    picture_->end();
    fade_ = Fade::Appearing;
}

void ScreenInterferenceLayer::scatterHoles() {
    const Size cellSize(winSize().width / kColumns, winSize().height / kRows);
    std::vector<int> freeCells(std::size_t{kColumns} * kRows);
    std::iota(freeCells.begin(), freeCells.end(), 0);

    for (Sprite* hole : holes_) {
        const int count = static_cast<int>(freeCells.size());
        // The index is held to count - 1 in case the draw gives count itself, which would be past
        // the end. Erasing the cell afterwards keeps two holes from sharing it.
        const auto chosen = freeCells.begin() + std::min(RandomI(0, count), count - 1);
        // Cell 14 is column 14 % 4 = 2 and row 14 / 4 = 3, so its middle lies 2.5 cells across and
        // 3.5 cells up.
        const int column = *chosen % kColumns, row = *chosen / kColumns;
        const Point middle = cellSize.at(column + 0.5f, row + 0.5f);
        freeCells.erase(chosen);

        hole->setPositionX(middle.x + kStray * RandomF(-1, 1));
        hole->setPositionY(middle.y + kStray * RandomF(-1, 1));
        hole->setScale(RandomF(1.5f, 3));
        hole->setRotation(RandomF(0, 360));
    }
}

void ScreenInterferenceLayer::update(float dt) {
    if (fade_ == Fade::Idle) return;
    // The whole time so far counts in every frame, so the fade gathers speed.
    elapsed_ += dt;
    const bool appearing = fade_ == Fade::Appearing;
    // With frames of 0.25 s, a fade in from 1 goes to 0.75, then 0.25, then is clamped to 0 in the
    // third frame.
    setAlphaShift(alphaShift_ + (appearing ? -elapsed_ : elapsed_));
    // The exact comparison is reached because setAlphaShift clamps to exactly 0 and 1.
    if (alphaShift_ == (appearing ? 0 : 1)) {
        fade_ = Fade::Idle;
        elapsed_ = 0;
    }
}

void ScreenInterferenceLayer::setAlphaShift(float shift) {
    alphaShift_ = std::clamp(shift, 0.0f, 1.0f);
    shader_->setUniform(shader_->getUniformLocation("u_alphaShift"), alphaShift_);
}
