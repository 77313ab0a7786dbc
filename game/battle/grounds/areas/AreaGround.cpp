/*
 * Gives the areas' grounds their fog, light, tint and moving parts, tuned by "config.cnf". Init
 * lets the base load and then writes the shading once into the lit drawables; Update only changes
 * what moves, which is the road, the sky's texture offsets and a boss's light. The traits decide
 * which of these a ground has, and the helpers build the model descriptions for an area's
 * getObjInfos. The light's position goes out through the virtual placeLight, so an area can spread
 * it differently.
 */
#include "game/battle/grounds/areas/AreaGround.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

/// How far the outdoor models' floor lies below the eye.
constexpr float kFloorY = -313.6f;
constexpr int kRoadGroups = 5;
constexpr int kPiecesPerGroup = 3;

// In the order of ElementType, as element 1 reads the first key.
constexpr const char* kFogKeys[] = {"FOG_COLOR_RED",    "FOG_COLOR_BLUE",   "FOG_COLOR_GREEN",
                                    "FOG_COLOR_YELLOW", "FOG_COLOR_PURPLE", "FOG_COLOR_WHITE"};

glm::vec4 toVector(Color4 color) {
    return glm::vec4(color.r, color.g, color.b, color.a) / 255.f;
}

glm::vec4 toVector(Color3 color) {
    return glm::vec4(color.r, color.g, color.b, 255) / 255.f;
}

}  // namespace

BattleGroundConfig AreaGround::loadConfigData() const {
    return BattleGroundConfigLoader::LoadFile("config.cnf", traits_.boss ? "BOSS" : "NORMAL");
}

BattleGroundBase::ObjInfo AreaGround::skyModel(const std::string& file, float z) {
    return {.listKind = Sky,
            .position = {0, kFloorY, z},
            .modelFile = file,
            .vertexShaderFile = groundShader::Sky,
            .fragmentShaderFile = groundShader::Plain};
}

BattleGroundBase::ObjInfo AreaGround::sceneryModel(const std::string& file, const char* vertexShader) {
    return {.listKind = Scenery,
            .position = {0, kFloorY, kHorizonZ},
            .modelFile = file,
            .vertexShaderFile = vertexShader,
            .fragmentShaderFile = groundShader::Fogged};
}

// Gives fifteen models: with "bg03_%c%d.obj" and 'a' they run a1, b1, c1, a2 and so on to c5.
void AreaGround::addRoad(std::vector<ObjInfo>& models, const char* pattern, char firstLetter) const {
    for (int group = 0; group < kRoadGroups; ++group) {
        for (int piece = 0; piece < kPiecesPerGroup; ++piece) {
            models.push_back({.roadGroup = group,
                              .position = {0, kFloorY, 0},
                              .modelFile = format(pattern, firstLetter + piece, group + 1),
                              .vertexShaderFile = litShader(),
                              .fragmentShaderFile = groundShader::Fogged});
        }
    }
}

// The sky and overlay lists are left out, so they get no fog, light or tint from here.
template <class Visit>
void AreaGround::forEachLit(Visit visit) {
    for (const GroundListKind kind : {Scenery, Road, AlphaRoad}) {
        for (GroundObj& object : lists_[kind]) visit(object);
    }
}

void AreaGround::Init(int folderIndex, int element) {
    // Must come first: the shading and the values below need config_ and the filled lists.
    BattleGroundBase::Init(folderIndex, element);
    applyShading(element);
    if (traits_.driftingSky) {
        skySpeed = {config_.FloatValue("SKY_SCROLL_1"), config_.FloatValue("SKY_SCROLL_2"),
                    config_.FloatValue("SKY_SCROLL_3")};
    }
    if (traits_.boss) {
        lightZMax = config_.IntValue("PLIGHT_Z_MAX");
        lightZMin = config_.IntValue(traits_.lightStartKey);
        lightSpeed = config_.IntValue("PLIGHT_SPEED");
    }
}

void AreaGround::applyShading(int element) {
    const char* elementFog = kFogKeys[std::clamp<int>(element, 1, std::ssize(kFogKeys)) - 1];
    const glm::vec4 fogColor =
        traits_.outdoors ? toVector(config_.GetColore3B(elementFog)) : toVector(config_.GetColore4B("FOG_COLOR"));
    const glm::vec2 fogParam(config_.FloatValue("FOG_BEGIN"), config_.FloatValue("FOG_DISTANCE"));
    const glm::vec4 light = toVector(config_.GetColore3B("PLIGHT_COLOR")) * config_.FloatValue("PLIGHT_INTENSITY");
    const glm::vec4 tint =
        traits_.boss && traits_.outdoors ? toVector(config_.GetColore4B("MODEL_COLOR")) : glm::vec4(1);

    forEachLit([&](GroundObj& object) {
        object.drawable.fogColor = fogColor;
        object.drawable.fogParam = fogParam;
        object.drawable.plightCol = light;
        object.drawable.diffuse = tint;
        if (traits_.strips && object.roadGroup == kStripGroup) {
            // Copy 4 starts at 0.8 of the texture's height, copy 0 at 0 and copy -1 at -0.2.
            object.drawable.uvOffset = {0, kStripHeight * static_cast<float>(object.copyIndex), 1, kStripHeight};
        }
    });
}

void AreaGround::Update() {
    BattleGroundBase::Update();
    if (traits_.driftingSky) driftSky();
    if (traits_.boss) {
        lightZ += static_cast<float>(lightSpeed);
        // The light may stand at the maximum itself and jumps only past it. It begins at 2000, so
        // with a lower maximum and a speed that is not negative, the first update already sends it
        // to its start depth.
        if (lightZ > static_cast<float>(lightZMax)) lightZ = static_cast<float>(lightZMin);
        placeLight({winSize().width / 2, winSize().height / 2, lightZ});
    }
}

void AreaGround::driftSky() {
    for (size_t i = 0; i < std::min(kDriftingSkies, lists_[Sky].size()); ++i) {
        const float offset = skyOffset[i] + skySpeed[i];
        lists_[Sky][i].drawable.uvOffset.x = offset;
        // Only the stored offset wraps: with a speed of -0.01 the first update draws at -0.01 and
        // keeps 0.99 for the next.
        skyOffset[i] = offset < 0 ? offset + 1 : offset;
    }
}

void AreaGround::placeLight(glm::vec3 position) {
    forEachLit([position](GroundObj& object) { object.drawable.plightPos = position; });
}
