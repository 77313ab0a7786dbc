/*
 * Hands out shared meshes, material libraries, shader programs and primitives: a request looks up
 * its key and makes the object only when the key is unknown. Textures differ, as the texture cache
 * is asked at each request. Meshes, libraries and primitives are owned here, so their pointers
 * must not be used once they have been destroyed.
 */
#include "game/ui/graphics/GraphicManager.h"

using namespace engine;

GraphicManager* GraphicManager::GetInstance() {
    static auto* manager = new GraphicManager;
    return manager;
}

WaveFrontObj* GraphicManager::CreateWaveFrontObj(const std::string& file) {
    if (WaveFrontObj* known = meshes_.find(file)) return known;
    // Stored before it is loaded, so that a file that fails is not tried again.
    WaveFrontObj* mesh = meshes_.insert(file, std::make_unique<WaveFrontObj>());
    mesh->CreateMeshFromOBJ(file);
    return mesh;
}

WaveFrontObjMaterial* GraphicManager::CreateWaveFrontObjMaterial(const std::string& file) {
    if (WaveFrontObjMaterial* known = materials_.find(file)) return known;
    WaveFrontObjMaterial* library = materials_.insert(file, std::make_unique<WaveFrontObjMaterial>());
    library->LoadMaterialFromFile(file);
    return library;
}

ShaderProgram* GraphicManager::CreateShader(const std::string& vertexFile, const std::string& fragmentFile) {
    const std::string key = vertexFile + fragmentFile;
    if (ShaderProgram* known = programs_.find(key)) return known;
    return programs_.insert(key, ShaderProgram::create(vertexFile, fragmentFile));
}

Texture* GraphicManager::CreatePreTexture(const std::string& file) {
    // The name alone does not say which picture is meant: every ground has the same names under its own search paths.
    Texture* texture = textureCache().addImage(file);
    // `textures_` does not supply the result; it records the first picture under each name until
    // `ReleaseCCTexture2D`.
    if (texture && !textures_.find(file)) textures_.insert(file, texture);
    return texture;
}

Primitive* GraphicManager::CreatePrimitive(const std::string& name, int number,
                                           std::span<const PrimitiveVertex> vertices,
                                           std::span<const uint16_t> indices) {
    // The name `ring` with the number 3 has the key `ring3`.
    const std::string key = name + std::to_string(number);
    if (Primitive* known = primitives_.find(key)) return known;
    return primitives_.insert(key, std::make_unique<Primitive>(vertices, indices));
}

void GraphicManager::DestroyAllResource() {
    // Meshes go before the material libraries that they may use.
    DestroyWaveFrontObj();
    DestroyWaveFrontObjMaterial();
    DestroyCCGLProgram();
    DestroyPrimitive();
    ReleaseCCTexture2D();
}
