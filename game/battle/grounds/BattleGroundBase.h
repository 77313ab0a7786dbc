#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/grounds/BattleGroundConfig.h"
#include "game/ui/graphics/BlockShader.h"
#include "game/ui/graphics/WFObjDraw.h"

/// A 3-D ground behind a battle. An area supplies the models; this class loads, places and draws them, moves the
/// camera, and scrolls the road while the party walks. The camera looks along negative z. It needs a running battle.
class BattleGroundBase {
public:
    /// The length of one road piece: eight units of a model file.
    static constexpr float kSegment = 627.2f;
    static constexpr int kRoadCopies = 6;
    /// A road piece that comes this near goes back by the road's whole length.
    static constexpr float kRoadEnd = 940.8f;
    static constexpr float kRoadLength = 3763.2f;

    /// The drawing lists, in drawing order.
    enum GroundListKind { Sky, Scenery, Road, AlphaRoad, Overlay, ListCount };
    enum class AlphaKind { Opaque, Alpha, Additive };

    /// One model of an area.
    struct ObjInfo {
        GroundListKind listKind = Road;
        AlphaKind alphaKind = AlphaKind::Opaque;
        /// The road models of one group take turns along the road.
        int roadGroup = 0;
        /// From a point 150 above the window's centre.
        glm::vec3 position{0};
        std::string modelFile;
        /// Empty keeps the mesh's own materials.
        std::string materialFile;
        std::string vertexShaderFile;
        std::string fragmentShaderFile;
    };

    /// One placed copy of a model.
    struct GroundObj {
        glm::vec3 basePosition;
        /// How many segments down the road it starts, from 4 to -1; 0 off the road.
        int copyIndex;
        int roadGroup;
        BlockShader* shader;
        WFObjDraw drawable;
    };

    virtual ~BattleGroundBase() = default;

    /// `folderIndex` is the area's, from 0; `element`, from 1 to 6, chooses the textures.
    virtual void Init(int folderIndex, int element);
    /// Everything moves by a fixed amount per update, however long that took.
    virtual void Update() { GroundMove(); }
    virtual void Draw();
    /// Fits the projection to the window and puts every model where it starts.
    virtual void SetPos();

    const std::vector<GroundObj>& getList(GroundListKind kind) const { return lists_[kind]; }
    glm::vec3 getEye() const;

protected:
    virtual std::vector<ObjInfo> getObjInfos() const = 0;
    virtual BattleGroundConfig loadConfigData() const = 0;
    virtual bool CheckAlpha(const std::string& modelFile) const = 0;
    virtual float getNearPlane() const { return 1; }

    void GroundMove(float roadEnd = kRoadEnd);

    BattleGroundConfig config_;
    std::array<std::vector<GroundObj>, ListCount> lists_;

private:
    static bool RoadAlphaPredicate(const GroundObj& a, const GroundObj& b) {
        return a.drawable.position.z < b.drawable.position.z;
    }

    void createObjects();
    BlockShader* createShader(const ObjInfo& info);

    std::vector<std::unique_ptr<BlockShader>> shaders_;
    glm::mat4 projection_{1};
    float bobAngle = 0;
    glm::vec3 eyeOffset{0};
    glm::vec3 targetOffset{0};
};
