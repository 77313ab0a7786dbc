#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/Engine.h"

class BlockShader;
class WaveFrontObj;
class WFObjDraw;

/// Shows one block mesh at a time flat in the middle of the window, and saves it as a picture with a clear
/// background, so that the block pictures can be made from the meshes.
class TestBlockViewScene : public engine::Layer {
public:
    static constexpr int kFirstBlock = 13;
    static constexpr int kBlockCount = 14;

    static engine::Scene* scene();
    static TestBlockViewScene* create() { return engine::make<TestBlockViewScene>(); }
    TestBlockViewScene();
    ~TestBlockViewScene() override;
    bool init() override;
    void update(float seconds) override;
    void draw(engine::Renderer& renderer) override;

    /// Loads the current block's mesh with its first colour.
    void CreateBlock();
    /// The next block, after the last the first.
    void ShiftBlockNo();
    /// Writes the picture to the writable folder under `getFileName()`; false when that fails.
    bool SaveScreenShot();

    int getBlockNo() const { return blockNo_; }
    const std::string& getFileName() const { return fileName_; }

private:
    void drawBlock(engine::Renderer& renderer);

    int blockNo_ = kFirstBlock;
    std::string fileName_;
    std::unique_ptr<WaveFrontObj> mesh_;
    std::unique_ptr<WFObjDraw> drawing_;
    std::unique_ptr<BlockShader> shader_;
    glm::mat4 projection_{1};
    glm::mat4 view_{1};
    engine::MenuItemLabel* nameLabel_ = nullptr;
};

/// An empty frame for drawing with the bump-mapping shader: the camera and the switches, and nothing drawn yet.
class TestDrawScene : public engine::Layer {
public:
    static engine::Scene* scene();
    static TestDrawScene* create() { return engine::make<TestDrawScene>(); }
    TestDrawScene();
    ~TestDrawScene() override;
    bool init() override;
    void update(float seconds) override;
    void draw(engine::Renderer& renderer) override;

    bool hasShader() const;

private:
    std::vector<WaveFrontObj*> meshes_;
    std::unique_ptr<BlockShader> shader_;
    glm::mat4 projection_{1};
    glm::mat4 view_{1};
};

namespace block_view {

/// The camera of both scenes: an orthographic one over the window, looking down at its middle.
glm::mat4 projection(engine::Size window);
glm::mat4 view(engine::Size window);
/// Adds the folders of the fourteen blocks to the search paths.
void addBlockFolders();

}  // namespace block_view
