/*
 * Keeps a shader's source and its uniform values on the CPU, and turns them into a GL program only
 * when `use` needs one. The constructor scans both sources for uniforms and gives each a place in
 * one flat array of floats. Callers write into that array, or into a copy of it, by an index into
 * `uniforms_`; `build` looks up GL's own locations separately. Attributes are bound first, then
 * `link` closes the program to further bindings, and only after that can `use` build it and upload
 * a set of values.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

// `count` is how many floats the type takes in the value array. Integral types are stored as
// floats too, and `integral` makes `use` convert them back for GL.
struct UniformType {
    std::string_view name;
    size_t count;
    bool integral = false;
};

constexpr UniformType kUniformTypes[] = {{"float", 1}, {"vec2", 2},      {"vec3", 3},           {"vec4", 4},
                                         {"mat4", 16}, {"int", 1, true}, {"sampler2D", 1, true}};

// A missing file becomes an empty source, which the constructor takes as a failed program.
std::string readSource(const std::string& file) {
    std::optional<std::string> source = fileUtils().read(file);
    if (!source) logMissing("shader", file);
    return std::move(source).value_or("");
}

bool attachShader(GLuint program, GLenum kind, const std::string& source, const std::string& programName) {
    // GLSL ES gives floats in a fragment shader no default precision, so a source that declares
    // none would not compile without this prefix. Vertex shaders have a default and get an empty
    // part.
    const char* parts[] = {kind == GL_FRAGMENT_SHADER ? "precision mediump float;" : "", source.c_str()};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, shader);
    } else {
        char reason[512] = "";
        glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
        logError("The shader %s does not compile: %s", programName, reason);
    }
    // An attached shader is only marked here and lives on until the program lets go of it; one
    // that did not compile is freed at once.
    glDeleteShader(shader);
    return compiled;
}

}  // namespace

// `failed_` looks at the members because the parameters have been moved from by then. This relies
// on the sources being declared before `failed_` in the class.
ShaderProgram::ShaderProgram(std::string name, std::string vertexSource, std::string fragmentSource)
    : name_(std::move(name)),
      vertexSource_(std::move(vertexSource)),
      fragmentSource_(std::move(fragmentSource)),
      failed_(vertexSource_.empty() || fragmentSource_.empty()) {
    collectUniforms(vertexSource_);
    collectUniforms(fragmentSource_);
}

ShaderProgram* ShaderProgram::create(const std::string& vertexFile, const std::string& fragmentFile) {
    return make<ShaderProgram>(vertexFile + " + " + fragmentFile, readSource(vertexFile), readSource(fragmentFile));
}

/// The declarations are read from the source, one to a line, so that locations are known without a GL context.
void ShaderProgram::collectUniforms(const std::string& source) {
    // From `uniform mediump vec4 tint;` the words are the keyword, a precision that is skipped,
    // the type `vec4` and the name `tint`. Cutting at the semicolon keeps it out of the name.
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line.substr(0, line.find(';')));
        std::string keyword, typeName, name;
        words >> keyword >> typeName;
        if (typeName == "lowp" || typeName == "mediump" || typeName == "highp") words >> typeName;
        words >> name;
        // A uniform declared in both shaders is one uniform to GL, so the second declaration adds
        // nothing.
        if (keyword != "uniform" || getUniformLocation(name) >= 0) continue;

        const auto* type = std::find_if(std::begin(kUniformTypes), std::end(kUniformTypes),
                                        [&](const UniformType& known) { return known.name == typeName; });
        if (type == std::end(kUniformTypes)) {
            logError("The shader %s has a uniform of the unsupported type %s", name_, typeName);
            // The name stays unknown, so its location is -1 and writes to it are ignored.
            continue;
        }
        // The offset is the array's size before it grows, so this must come before the resize. A
        // `mat4` followed by a `vec4` get offsets 0 and 16, and the array ends with 20 numbers,
        // all zero at first.
        uniforms_.push_back({name, type->count, values_.size(), type->integral});
        values_.resize(values_.size() + type->count);
    }
}

// GL applies bindings only when it links, so they are kept here and repeated in each `build`.
void ShaderProgram::bindAttribute(const std::string& name, int location) {
    if (!linked_) attributes_.emplace_back(name, location);
}

// Makes no GL call, so true says only that both sources were there; a compile error shows later,
// in `use`.
bool ShaderProgram::link() {
    linked_ = true;
    return !failed_;
}

// The result is an index into `uniforms_`, not a GL location. It stays valid because the list
// grows only in the constructor.
int ShaderProgram::getUniformLocation(std::string_view name) const {
    const auto found =
        std::find_if(uniforms_.begin(), uniforms_.end(), [&](const Uniform& uniform) { return uniform.name == name; });
    return found == uniforms_.end() ? -1 : static_cast<int>(found - uniforms_.begin());
}

void ShaderProgram::writeUniform(std::span<float> values, std::string_view name, std::span<const float> numbers) const {
    write(values, getUniformLocation(name), numbers);
}

void ShaderProgram::write(std::span<float> values, int location, std::span<const float> numbers) const {
    if (location < 0) return;
    const Uniform& uniform = uniforms_.at(location);
    // Surplus numbers are dropped, and with too few the rest keep their values: three numbers for
    // a `vec4` leave the fourth as it was.
    std::copy_n(numbers.begin(), std::min(numbers.size(), uniform.count), &values[uniform.offset]);
}

bool ShaderProgram::build() {
    handle_.create();
    const GLuint program = handle_.name();
    if (!attachShader(program, GL_VERTEX_SHADER, vertexSource_, name_) ||
        !attachShader(program, GL_FRAGMENT_SHADER, fragmentSource_, name_)) {
        return false;
    }
    // Must precede `glLinkProgram`, since a binding made later has no effect until the next link.
    for (const auto& [name, location] : attributes_) glBindAttribLocation(program, location, name.c_str());
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        logError("The shader %s does not link: %s", name_, reason);
        return false;
    }
    // Fetched after every link, as a new program may number them differently. GL answers -1 for a
    // uniform that the shaders do not really use, and ignores uploads to it.
    for (Uniform& uniform : uniforms_) uniform.glLocation = glGetUniformLocation(program, uniform.name.c_str());
    return true;
}

bool ShaderProgram::use(std::span<const float> values) {
    // Builds on the first use and whenever the GL object is gone. A failure is remembered, so a
    // broken shader is compiled and logged once rather than at each draw.
    if (isUsable() && !handle_.exists()) failed_ = !build();
    if (!isUsable()) return false;

    glUseProgram(handle_.name());
    // `values` must be laid out like `values_`, since the same offsets index it.
    for (const Uniform& uniform : uniforms_) {
        const float* numbers = &values[uniform.offset];
        if (uniform.integral) {
            glUniform1i(uniform.glLocation, static_cast<GLint>(*numbers));
            continue;
        }
        switch (uniform.count) {
            case 1: glUniform1fv(uniform.glLocation, 1, numbers); break;
            case 2: glUniform2fv(uniform.glLocation, 1, numbers); break;
            case 3: glUniform3fv(uniform.glLocation, 1, numbers); break;
            case 4: glUniform4fv(uniform.glLocation, 1, numbers); break;
            // Only `mat4` gets here, with its 16 numbers. OpenGL ES 2.0 demands `GL_FALSE`, so the
            // numbers must already be in column order.
            default: glUniformMatrix4fv(uniform.glLocation, 1, GL_FALSE, numbers); break;
        }
    }
    return true;
}

}  // namespace engine
