#pragma once

#include "engine/Engine.h"

/// The smoke that hides the board while the party suffers screen interference. It has a few holes, which move with
/// every shot.
class ScreenInterferenceLayer : public engine::Layer {
public:
    /// The holes take one cell each of this grid, so there are no more holes than cells.
    static constexpr int kColumns = 4;
    static constexpr int kRows = 6;

    static ScreenInterferenceLayer* create(int holeCount) { return engine::make<ScreenInterferenceLayer>(holeCount); }
    using engine::Layer::init;
    bool init(int holeCount);
    void update(float dt) override;

    /// Scatters the holes and fades in.
    void Start();
    void End() { fade_ = Fade::Vanishing; }
    /// Follows the window's size. The picture is empty until the next `Start`.
    void ChageRotation();

    static int RandomI(int low, int high) { return static_cast<int>(RandomF(low, high)); }
    static float RandomF(float low, float high) { return engine::randomBetween(low, high); }

private:
    enum class Fade { Idle, Appearing, Vanishing };

    void scatterHoles();
    void setAlphaShift(float shift);

    engine::RefVector<engine::Sprite> holes_;
    engine::Ref<engine::Sprite> smoke_;
    engine::Ref<engine::ShaderProgram> shader_;
    engine::RenderTexture* picture_ = nullptr;
    Fade fade_ = Fade::Idle;
    float elapsed_ = 0;
    /// 0 shows the smoke and 1 hides it.
    float alphaShift_ = 1;
};
