#pragma once

#include <string>

#include "engine/Engine.h"
#include "game/ui/graphics/WFObjDraw.h"

/// One mesh of a block or of its debris, with its texture. Meshes are shared, so each draw lends them its own.
class BlockMesh {
public:
    enum class Look {
        Solid,
        Rainbow,  ///< Solid, with the colours of the rainbow running through it.
        Glow,     ///< Unlit and added to what is behind.
    };

    struct Pose {
        engine::Point position;  ///< on the block layer
        float z = 0;
        float angle = 0;
        float scale = 1;
        int opacity = 255;
    };

    /// The meshes are two halves of this deep, so a centre this far back puts their faces in the plane of the screen.
    static constexpr float kHalfDepth = 39;

    static Look lookOf(int color);
    /// The picture that a block of that shape and colour is painted with.
    static std::string textureName(int shape, int color);

    BlockMesh(const std::string& meshFile, const std::string& textureFile, Look look);

    void setVisible(bool visible) { meshDraw.visible = visible; }
    void draw(const Pose& pose);

private:
    WFObjDraw meshDraw;
    Look look_;
    engine::Ref<engine::Texture> colorTexture;
    engine::Ref<engine::Texture> rainbowTexture;
};
