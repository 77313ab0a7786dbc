#pragma once

#include <span>
#include <string>

#include "engine/Engine.h"
#include "game/ui/graphics/Primitive.h"
#include "game/ui/graphics/Resource.h"
#include "game/ui/graphics/WaveFrontObj.h"

/// The owner of the 3-D resources. It loads each once per name and hands the same object to every later request, also
/// when the loading failed, until the battle ends. Rendering thread only.
class GraphicManager {
public:
    static GraphicManager* GetInstance();

    /// Resources are loaded on request, so there is nothing to set up or to step.
    bool Initialize(engine::Layer*) { return true; }
    void Update() {}
    void Finalize() { DestroyAllResource(); }

    WaveFrontObj* CreateWaveFrontObj(const std::string& file);
    WaveFrontObjMaterial* CreateWaveFrontObjMaterial(const std::string& file);
    /// Not yet linked at the first request. The key is the two names joined.
    engine::ShaderProgram* CreateShader(const std::string& vertexFile, const std::string& fragmentFile);
    /// Null for a missing picture.
    engine::Texture* CreatePreTexture(const std::string& file);
    /// The key is the name followed by the number; the arrays are ignored for a known one.
    Primitive* CreatePrimitive(const std::string& name, int number, std::span<const PrimitiveVertex> vertices,
                               std::span<const uint16_t> indices);

    void DestroyPrimitive() { primitives_.deleteAll(); }
    void DestroyWaveFrontObj() { meshes_.deleteAll(); }
    /// No mesh that uses one of the libraries may be drawn afterwards.
    void DestroyWaveFrontObjMaterial() { materials_.deleteAll(); }
    void DestroyCCGLProgram() { programs_.releaseAll(); }
    void ReleaseCCTexture2D() { textures_.releaseAll(); }
    void DestroyAllResource();

private:
    GraphicManager() = default;

    Resource<Primitive> primitives_;
    Resource<WaveFrontObj> meshes_;
    Resource<WaveFrontObjMaterial> materials_;
    Resource<engine::ShaderProgram> programs_;
    Resource<engine::Texture> textures_;
};
