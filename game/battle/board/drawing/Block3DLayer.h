#pragma once

#include "engine/Engine.h"

/// Draws the board's meshes, at its own place among the battle's flat layers.
class Block3DLayer : public engine::Layer {
public:
    static Block3DLayer* create() { return engine::make<Block3DLayer>(); }

    void draw(engine::Renderer& renderer) override;
};
