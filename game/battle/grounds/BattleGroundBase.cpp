/*
 * Builds a ground from object descriptions, scrolls its road and draws it through a perspective
 * camera. Init loads the objects and the configuration and ends in SetPos, which computes the
 * projection and the starting positions from the window's size. GroundMove then updates the camera
 * offsets and slides the road pieces, and Draw builds the view from those offsets and paints the
 * lists in order of kind.
 */
#include "game/battle/grounds/BattleGroundBase.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "game/battle/flow/BattleManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/data/files/DirectoryPath.h"
#include "game/ui/graphics/GraphicManager.h"

using namespace engine;

namespace {

constexpr float kEyeHeight = 150;
/// The window's height over the eye's distance from the plane z = 0.
constexpr float kHeightPerDistance = 1.1566f;
constexpr float kFarPlane = 6272;
constexpr float kPortraitFieldOfView = 60;
constexpr float kLandscapeFieldOfView = 45;

constexpr int kFarthestCopy = 4;
constexpr float kWalkSpeed = 4;
constexpr float kBobStep = 0.1f;
constexpr float kBobHeight = 20;
constexpr int kShakeRange = 60;

glm::vec3 windowCentre() {
    return {winSize().width / 2, winSize().height / 2, 0};
}

float shake() {
    // lrand48 is never negative, so the remainder is 0 to 59 and the result a whole number from
    // -30 to 29.
    const long offset = lrand48() % kShakeRange - kShakeRange / 2;
    return static_cast<float>(offset);
}

WaveFrontObj* loadMesh(const BattleGroundBase::ObjInfo& info) {
    GraphicManager& graphics = *GraphicManager::GetInstance();
    WaveFrontObj* mesh = graphics.CreateWaveFrontObj(info.modelFile);
    if (!info.materialFile.empty()) mesh->SetMaterial(graphics.CreateWaveFrontObjMaterial(info.materialFile));
    return mesh;
}

}  // namespace

void BattleGroundBase::Init(int folderIndex, int element) {
    // The area's folders are searched only while its objects and configuration load. Restoring the
    // saved list keeps them from answering for equally named files elsewhere.
    const std::vector<std::string> searchPaths = fileUtils().getSearchPaths();
    for (const std::string& root : {DirectoryPath::getBattleGroundDirPath(), std::string("battle/battle_ground/")}) {
        // Folder 3 with element 2 adds bg03 and bg03/tex02 under each root.
        const std::string area = root + format("bg%02d", folderIndex);
        fileUtils().addSearchPath(area);
        fileUtils().addSearchPath(area + format("/tex%02d", element));
    }
    createObjects();
    config_ = loadConfigData();
    fileUtils().setSearchPaths(searchPaths);
    SetPos();
}

BlockShader* BattleGroundBase::createShader(const ObjInfo& info) {
    // shaders_ owns the shader. The returned pointer stays valid as the list grows, because only
    // the unique_ptr moves.
    return shaders_.emplace_back(std::make_unique<BlockShader>(info.vertexShaderFile, info.fragmentShaderFile)).get();
}

void BattleGroundBase::createObjects() {
    std::vector<std::pair<GroundListKind, GroundObj>> roadPieces;
    for (const ObjInfo& info : getObjInfos()) {
        // A model that passes CheckAlpha counts as Alpha whatever its description says, so it is
        // never drawn as additive, and as a road piece it goes into AlphaRoad.
        const AlphaKind alphaKind = CheckAlpha(info.modelFile) ? AlphaKind::Alpha : info.alphaKind;
        GroundObj object{info.position, 0, 0, createShader(info), WFObjDraw(loadMesh(info))};
        object.drawable.additive = alphaKind == AlphaKind::Additive;
        if (info.listKind == Road) {
            object.roadGroup = info.roadGroup;
            roadPieces.emplace_back(alphaKind == AlphaKind::Alpha ? AlphaRoad : Road, object);
        } else {
            lists_[info.listKind].push_back(object);
        }
    }

    // Every pass gives each group at least one copy, so this many passes fill them all.
    std::map<int, int> copiesByGroup;
    for (int pass = 0; pass < kRoadCopies; ++pass) {
        for (const auto& [list, piece] : roadPieces) {
            // Copies are counted by group, not by piece. In a group of two pieces the first takes
            // index 4, the second 3, the first again 2, and so on until the group has kRoadCopies.
            int& copies = copiesByGroup[piece.roadGroup];
            if (copies < kRoadCopies) lists_[list].emplace_back(piece).copyIndex = kFarthestCopy - copies++;
        }
    }
}

void BattleGroundBase::SetPos() {
    const float fieldOfView = battle().isPortrait() ? kPortraitFieldOfView : kLandscapeFieldOfView;
    projection_ =
        glm::perspective(glm::radians(fieldOfView), winSize().width / winSize().height, getNearPlane(), kFarPlane);
    for (auto& list : lists_) {
        for (GroundObj& object : list) {
            // The index sets the distance: a piece with index 4 starts four segments along
            // negative z, and one with index 0 starts without that shift.
            const glm::vec3 start(0, kEyeHeight, -kSegment * static_cast<float>(object.copyIndex));
            object.drawable.position = windowCentre() + object.basePosition + start;
        }
    }
}

void BattleGroundBase::GroundMove(float roadEnd) {
    const bool walking = battle().is(BattleState::Walk);
    // The absolute sine lifts the view from 0 to 20 and back without dipping below its resting
    // height. At 0.1 a call, one rise and fall takes about 31 calls. Standing still resets the
    // angle, so the next walk starts from rest.
    const float bob = walking ? std::abs(std::sin(bobAngle)) * kBobHeight : 0;
    bobAngle = walking ? bobAngle + kBobStep : 0;

    const Layer& layer = *battle().getGroundLayer();
    // Turns the layer's scale into a shift along z. In a 640 by 960 window a scale of 1.5 gives
    // 0.5 * 1600 / 2 = 400, and a scale of 1 gives 0.
    const float zoom = (layer.getScale() - 1) * (winSize().width + winSize().height) / 2;
    targetOffset = {layer.getPositionX(), layer.getPositionY() + bob, zoom};
    if (playerManager().is(PartyState::Dama)) targetOffset += glm::vec3{shake(), shake(), 0};
    // Derived after the bob and the shake are in, so eye and target move together and the view
    // shifts without turning.
    eyeOffset = targetOffset + glm::vec3(0, kEyeHeight, 0);

    for (const GroundListKind kind : {Road, AlphaRoad}) {
        for (GroundObj& piece : lists_[kind]) {
            float& z = piece.drawable.position.z;
            if (walking) z += kWalkSpeed;
            // Subtracting the road's length, rather than setting a fixed start, keeps the
            // overshoot and with it the spacing between pieces. With roadEnd at 100, a piece at
            // 103 goes to 103 - kRoadLength.
            if (z >= roadEnd) z -= kRoadLength;
        }
    }
}

glm::vec3 BattleGroundBase::getEye() const {
    // The eye's distance grows with the window's height: a height of 1156.6 puts it 1000 in front
    // of the plane z = 0.
    return windowCentre() + glm::vec3(0, 0, winSize().height / kHeightPerDistance) + eyeOffset;
}

void BattleGroundBase::Draw() {
    const glm::mat4 view = glm::lookAt(getEye(), windowCentre() + targetOffset, {0, 1, 0});
    // Sorted for each draw, since GroundMove changes the depths. The stable sort keeps pieces that
    // compare equal in the same order from one frame to the next.
    std::ranges::stable_sort(lists_[AlphaRoad], RoadAlphaPredicate);

    Renderer& renderer = Renderer::shared();
    renderer.setDepthTest(true);
    for (int kind = Sky; kind < ListCount; ++kind) {
        const bool isRoad = kind == Road || kind == AlphaRoad;
        for (GroundObj& object : lists_[kind]) {
            // Overlays and additive road pieces are tested against the depth buffer but leave no
            // depth behind, so they do not hide what is drawn after them.
            renderer.setDepthWrite(kind != Overlay && !(isRoad && object.drawable.additive));
            object.drawable.Draw(*object.shader, projection_, view);
        }
    }
    renderer.setDepthWrite(true);
    renderer.setDepthTest(false);
    renderer.setBackFaceCulling(false);
}
