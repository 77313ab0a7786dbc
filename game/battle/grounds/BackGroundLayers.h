#pragma once

#include "engine/Engine.h"

// Exactly one of these two layers shows the ground in every frame. Each takes over one frame after the battle's state
// has changed.

/// Shows a snapshot of the ground while the player cuts, when the physics needs the time and the ground stands still.
class BackGround2DLayer : public engine::Layer {
public:
    static BackGround2DLayer* create() { return engine::make<BackGround2DLayer>(); }
    bool init() override;

    bool CheckVisible() const;
    /// Null outside the cutting phases.
    engine::RenderTexture* getSnapshot() const { return snapshot; }

    void update(float dt) override;
    void visit(engine::Renderer& renderer) override;

    /// Both centre the snapshot: it keeps the size of the orientation in which it was taken.
    void PortraitLayout();
    void LandScapeLayout() { PortraitLayout(); }

private:
    engine::RenderTexture* snapshot = nullptr;
};

/// Draws the live ground outside the cutting phases.
class BackGround3DLayer : public engine::Layer {
public:
    static BackGround3DLayer* create() { return engine::make<BackGround3DLayer>(); }

    bool CheckVisible() const;

    void draw(engine::Renderer& renderer) override;

private:
    bool drawThisFrame = true;
};
