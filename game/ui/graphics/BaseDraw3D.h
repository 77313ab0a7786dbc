#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Blend.h"

/// Where a 3-D object stands and how it is shaded. The shading values bear the names of the uniforms they feed.
struct Draw3DSettings {
    bool visible = true;
    glm::mat4 world{1};  ///< the result of `TransformMatrix`
    glm::vec3 scale{1};
    glm::vec3 position{0};
    glm::vec3 rotation{0};  ///< pitch, yaw and roll: radians about x, y and z, applied in that order

    glm::vec4 diffuse{1};
    glm::vec4 fogColor{0, 0, 0, 1};
    glm::vec2 fogParam{1500, 2000};  ///< where the fog begins, and its depth
    glm::vec4 uvOffset{0, 0, 1, 1};  ///< offset, then scale
    glm::vec3 plightPos{0};
    glm::vec2 colorRefPoint{0, 0.5f};
    glm::vec4 plightCol{1};

    bool additive = false;
    bool straightAlpha = false;  ///< otherwise the shader's colours count as premultiplied
};

/// The base of what is drawn in three dimensions. Its owner writes the settings directly.
class BaseDraw3D : public Draw3DSettings {
public:
    virtual ~BaseDraw3D() = default;

    /// Returns every setting to its default.
    virtual void Initialize() { static_cast<Draw3DSettings&>(*this) = {}; }
    virtual void Finalize() {}
    virtual void Draw() = 0;

    /// Sets `world`: scale first, then rotation, then translation.
    void TransformMatrix();
    engine::BlendFunc GetBlendFunc() const;
};
