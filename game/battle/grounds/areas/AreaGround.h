#pragma once

#include "game/battle/grounds/BattleGroundBase.h"

/// The shader files that the areas choose from.
namespace groundShader {

inline constexpr char Sky[] = "shaders/shader_nolit_uvscroll.vsh";
inline constexpr char Lantern[] = "shaders/shader_fog_splight.vsh";
inline constexpr char MovingLight[] = "shaders/shader_fog_plight.vsh";
inline constexpr char Glow[] = "shaders/shader_fog_uvscroll.vsh";
inline constexpr char Plain[] = "shaders/shader.fsh";
inline constexpr char Fogged[] = "shaders/shader_fog.fsh";

}  // namespace groundShader

/// What the areas' grounds share: their shading from "config.cnf", drifting skies, and a boss's travelling light.
class AreaGround : public BattleGroundBase {
public:
    /// How one ground differs from the others, apart from its models.
    struct Traits {
        /// Reads the section "BOSS" instead of "NORMAL", and has the travelling light.
        bool boss = false;
        /// Outdoors, the element colours the fog, and a boss's models are tinted.
        bool outdoors = true;
        bool driftingSky = false;
        /// The key of the depth at which the light starts again.
        const char* lightStartKey = "PLIGHT_Z_MIN";
        /// Each copy of the road's second group shows another strip of its texture.
        bool strips = false;
    };

    void Init(int folderIndex, int element) override;
    void Update() override;

protected:
    static constexpr int kStripGroup = 1;
    static constexpr float kStripHeight = 0.2f;
    /// Where the outdoor areas' far models stand.
    static constexpr float kHorizonZ = -2822.4f;

    explicit AreaGround(const Traits& traits) : traits_(traits) {}

    BattleGroundConfig loadConfigData() const override;
    /// Brings the travelling light to the models that it shines on.
    virtual void placeLight(glm::vec3 position);

    /// The vertex shader of what this ground's light shines on.
    const char* litShader() const { return traits_.boss ? groundShader::MovingLight : groundShader::Lantern; }
    static ObjInfo skyModel(const std::string& file, float z = kHorizonZ);
    static ObjInfo sceneryModel(const std::string& file, const char* vertexShader);
    /// Appends five groups of three pieces; `pattern` takes a piece's letter, from `firstLetter` on, and its group
    /// from 1.
    void addRoad(std::vector<ObjInfo>& models, const char* pattern, char firstLetter) const;

private:
    static constexpr size_t kDriftingSkies = 3;

    template <class Visit>
    void forEachLit(Visit visit);
    void applyShading(int element);
    void driftSky();

    Traits traits_;
    std::array<float, kDriftingSkies> skyOffset{};
    std::array<float, kDriftingSkies> skySpeed{};
    int lightZMax = 0;
    int lightZMin = 0;
    int lightSpeed = 0;
    float lightZ = 2000;
};
