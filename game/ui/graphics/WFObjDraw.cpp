/*
 * Hands a drawable's matrices, colours and light to the block shader as uniforms, then draws its
 * meshes one after another with that shader. The uniforms are set once, ahead of the loop, so the
 * meshes of one instance share its transform and colour.
 */
#include "game/ui/graphics/WFObjDraw.h"

#include <glm/gtc/type_ptr.hpp>

#include "game/ui/graphics/BlockShader.h"
#include "game/ui/graphics/WaveFrontObj.h"

namespace {

/// A vector or a matrix as its numbers.
template <class T>
std::span<const float> numbersOf(const T& value) {
    // A mat4 gives 64 / 4 = 16 floats, a vec3 gives 12 / 4 = 3. The span points into the value, so
    // one made from a temporary holds only until the end of the calling statement.
    return {glm::value_ptr(value), sizeof(T) / sizeof(float)};
}

}  // namespace

void WFObjDraw::Draw(BlockShader& shader, const glm::mat4& projection, const glm::mat4& view) {
    if (!visible || diffuse.a <= 0 || !shader.GetProgram()) return;
    TransformMatrix();
    const glm::mat4 worldView = view * world;

    shader.SetUniform(BlockShader::WorldViewProjection, numbersOf(projection * worldView));
    shader.SetUniform(BlockShader::WorldView, numbersOf(worldView));
    shader.SetUniform(BlockShader::World, numbersOf(world));
    shader.SetUniform(BlockShader::Diffuse, numbersOf(diffuse));
    shader.SetUniform(BlockShader::FogColor, numbersOf(fogColor));
    shader.SetUniform(BlockShader::FogParam, numbersOf(fogParam));
    shader.SetUniform(BlockShader::Sampler0, std::array{0.f});
    shader.SetUniform(BlockShader::Sampler1, std::array{1.f});
    shader.SetUniform(BlockShader::UvOffset, numbersOf(uvOffset));
    // The fourth component carries colorRefPoint.x beside the light's position.
    shader.SetUniform(BlockShader::PointLightPosition, numbersOf(glm::vec4(plightPos, colorRefPoint.x)));
    shader.SetUniform(BlockShader::ColorRefPoint, numbersOf(colorRefPoint));
    shader.SetUniform(BlockShader::PointLightColor, numbersOf(glm::vec3(plightCol)));

    for (const WaveFrontObj* mesh : meshes_) {
        if (mesh) mesh->Draw(*shader.GetProgram(), GetBlendFunc());
    }
}
