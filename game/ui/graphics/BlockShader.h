#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/ShaderProgram.h"

/// A shader program of the graphic manager together with the locations of the uniforms that a subclass cares for.
class BaseShader {
public:
    virtual ~BaseShader() = default;

    /// Takes the program for the pair, binds its attributes, links it and looks up its uniforms.
    void CreateShader(const std::string& vertexFile, const std::string& fragmentFile);
    /// Null before `CreateShader`.
    engine::ShaderProgram* GetProgram() const { return program_; }

protected:
    virtual void UniformUpdate() = 0;
    virtual void InitAttribute() = 0;

    std::vector<int> uniformLocations_;
    engine::Ref<engine::ShaderProgram> program_;
};

/// The shader wrapper of the board's blocks and of the grounds. A program need not have every uniform.
class BlockShader : public BaseShader {
public:
    enum Uniform {
        World,
        WorldViewProjection,
        WorldView,
        Diffuse,
        FogColor,
        FogParam,
        Sampler0,
        Sampler1,
        UvOffset,
        PointLightPosition,
        ColorRefPoint,
        PointLightColor,
        UniformCount,
    };

    BlockShader();
    BlockShader(const std::string& vertexFile, const std::string& fragmentFile);

    /// Does nothing for a uniform that the program lacks.
    void SetUniform(Uniform uniform, std::span<const float> numbers);

protected:
    void UniformUpdate() override;
    void InitAttribute() override;
};
