/*
 * Links a shader pair and caches where its uniforms are, so that they can be set by enum value.
 * `CreateShader` fixes the order of the steps, and the subclass supplies those for attributes and
 * uniforms.
 */
#include "game/ui/graphics/BlockShader.h"

#include "game/ui/graphics/GraphicManager.h"

using namespace engine;

namespace {

// Stands in the order of `Uniform`, whose values index it.
constexpr const char* kUniformNames[BlockShader::UniformCount] = {
    "world",    "WVP",      "WV",       "diffuse",   "fogColor",      "fogParam",
    "sampler0", "sampler1", "uvOffset", "plightPos", "colorRefPoint", "plightCol"};

}  // namespace

void BaseShader::CreateShader(const std::string& vertexFile, const std::string& fragmentFile) {
    program_ = GraphicManager::GetInstance()->CreateShader(vertexFile, fragmentFile);
    // Attribute bindings take effect only at linking, and uniform locations can be asked for only
    // after it.
    InitAttribute();
    program_->link();
    UniformUpdate();
}

BlockShader::BlockShader() {
    // -1 marks a uniform as absent, so `SetUniform` skips it.
    uniformLocations_.assign(UniformCount, -1);
}

BlockShader::BlockShader(const std::string& vertexFile, const std::string& fragmentFile) : BlockShader() {
    CreateShader(vertexFile, fragmentFile);
}

void BlockShader::InitAttribute() {
    program_->bindAttribute("pos", Mesh::Position);
    program_->bindAttribute("normal", Mesh::Normal);
    program_->bindAttribute("uv", Mesh::TexCoord);
}

void BlockShader::UniformUpdate() {
    for (int i = 0; i < UniformCount; ++i) uniformLocations_[i] = program_->getUniformLocation(kUniformNames[i]);
}

void BlockShader::SetUniform(Uniform uniform, std::span<const float> numbers) {
    if (uniformLocations_[uniform] >= 0) program_->setUniform(uniformLocations_[uniform], numbers);
}
