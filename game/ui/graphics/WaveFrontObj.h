#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ui/graphics/Primitive.h"
#include "game/ui/graphics/WaveFrontObjMaterial.h"

/// The model of one OBJ file: a primitive for each material of its library that has faces.
///
/// It reads "mtllib", "usemtl", "v", "vt", "vn" and triangular "f" lines with normals, and skips everything else.
class WaveFrontObj {
public:
    /// World units to one unit of the file.
    static constexpr double kScale = 78.4;
    /// What 16-bit indices reach. Further faces of a material are left out.
    static constexpr size_t kMostFaces = 21845;

    bool CreateMeshFromOBJ(const std::string& file) { return LoadMeshFromOBJ(file); }
    /// False, leaving the mesh empty, when the file cannot be read.
    bool LoadMeshFromOBJ(const std::string& file);

    /// Draws each material's faces with its textures, which repeat.
    void Draw(engine::ShaderProgram& program, engine::BlendFunc blend) const;

    /// Ignored unless the library has as many materials as the present one.
    void SetMaterial(WaveFrontObjMaterial* library);
    WaveFrontObjMaterial* GetMaterial() const { return library_; }
    /// Sets the texture of unit 0 or 1 in every material, and so for every mesh that shares the library.
    void SetInterceptTexture(int unit, engine::Texture* texture);
    void SetInterceptTexture(engine::Texture* texture) { SetInterceptTexture(0, texture); }

    size_t GetMaterialCount() const { return primitives_.size(); }
    /// Null for a material without faces.
    const Primitive* GetPrimitive(size_t material) const { return primitives_.at(material).get(); }

private:
    std::vector<std::unique_ptr<Primitive>> primitives_;
    WaveFrontObjMaterial* library_ = nullptr;  ///< owned by the graphic manager
};
