#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/GlHandle.h"

namespace engine {

/// A vertex and a fragment shader with the values of their uniforms. GL compiles it when it is first drawn with, and
/// again after a lost context; a program that does not compile logs why and draws nothing.
class ShaderProgram : public Object {
public:
    /// The attribute locations at which a shader for sprites finds the parts of a vertex.
    enum Attribute { Position = 0, Color = 1, TexCoord = 2 };

    ShaderProgram(std::string name, std::string vertexSource, std::string fragmentSource);

    /// Never null: a missing file is reported and leaves the program failed.
    static ShaderProgram* create(const std::string& vertexFile, const std::string& fragmentFile);

    /// Before `link`.
    void bindAttribute(const std::string& name, int location);
    /// Completes the program; false when it has failed. Linking it again changes nothing.
    bool link();
    bool isUsable() const { return linked_ && !failed_; }

    /// -1 for a name that neither shader declares. A location stays valid for the program's life.
    int getUniformLocation(std::string_view name) const;
    /// Takes as many numbers as the uniform's declared type has; a matrix goes column by column, a sampler takes its
    /// texture unit. Location -1 is ignored.
    void setUniform(int location, std::span<const float> numbers) { write(values_, location, numbers); }
    void setUniform(int location, float number) { setUniform(location, {&number, 1}); }
    /// The numbers of all uniforms, which the renderer records with a draw.
    const std::vector<float>& getUniformValues() const { return values_; }

    /// For the renderer: changes one uniform, where it exists, in a recorded copy of the values.
    void writeUniform(std::span<float> values, std::string_view name, std::span<const float> numbers) const;
    /// For the renderer: makes this the current GL program with those values; false when it cannot be used.
    bool use(std::span<const float> values);

private:
    struct Uniform {
        std::string name;
        size_t count;   ///< of its numbers
        size_t offset;  ///< in `values_`
        bool integral;
        int glLocation = -1;
    };

    void collectUniforms(const std::string& source);
    void write(std::span<float> values, int location, std::span<const float> numbers) const;
    bool build();

    std::string name_;
    std::string vertexSource_;
    std::string fragmentSource_;
    std::vector<std::pair<std::string, int>> attributes_;
    std::vector<Uniform> uniforms_;
    std::vector<float> values_;
    GlHandle handle_{GlHandle::Kind::Program};
    bool linked_ = false;
    bool failed_ = false;
};

}  // namespace engine
