/*
 * Draws the sword's blade on a layer that the caller supplies through `Create`, which has to come
 * before anything that adds a trail or effects. The particle list decides which files become
 * effects; they stay hidden until they are made visible. Each stroke then starts with
 * `ResetMotionStreak` and feeds its points to `AddMotionStreakPoint`, which moves trail and
 * effects together.
 */
#include "game/battle/board/blade/BladeTest.h"

#include "game/battle/board/blade/InputManager.h"
#include "game/battle/board/blade/ParticleList.h"
#include "game/ui/graphics/TextAsset.h"

using namespace engine;

namespace {

constexpr const char* kListFile = "particle_list.txt";
constexpr Color3 kWhite{255, 255, 255};
constexpr float kStreakFade = 0.5f;
constexpr float kStreakWidth = 30;
constexpr int kPointsPerTint = 100;
constexpr float kEffectScale = 1.2f;
constexpr int kStreakZ = 5;
constexpr int kEffectZ = 1000;

// A missing list is logged and read as an empty text instead of stopping the battle.
ParticleList readList() {
    fileUtils().addSearchPath("battle/particle");
    const std::optional<std::string> text = readCachedTextAsset(kListFile);
    if (!text) logMissing("list", kListFile);
    return ParticleList(text.value_or(""));
}

/// The text between the first and the second dot.
std::string extensionOf(const std::string& file) {
    const size_t dot = file.find('.');
    if (dot == std::string::npos) return {};
    // With a single dot the second search gives `npos`, and `substr` cuts the oversized count at
    // the end of the name: "fire.plist" gives "plist", and "fire.png.bak" gives "png".
    return file.substr(dot + 1, file.find('.', dot + 1) - dot - 1);
}

/// Null for a file of another kind.
Node* createEffect(const std::string& file) {
    const std::string path = "battle/particle/" + file;
    const std::string extension = extensionOf(file);
    if (extension == "plist") return ParticleSystem::create(path);
    return extension == "png" ? Sprite::create(path) : nullptr;
}

}  // namespace

void BladeTest::Create(Layer* layer) {
    layer_ = layer;
}

// The nodes leave the layer before the pointer to it is dropped.
void BladeTest::Destroy() {
    removeStreak();
    removeEffects();
    layer_ = nullptr;
}

void BladeTest::CreateBladeParticles(int attribute, int type) {
    attribute_ = attribute;
    type_ = type;
    if (attribute == 0) return;
    LoadParticles();
    SetVisibleEffect(false);
}

void BladeTest::LoadParticles() {
    removeEffects();
    for (const std::string& file : readList().filesOf(attribute_, type_)) {
        Node* effect = createEffect(file);
        if (!effect) continue;
        effect->setScale(kEffectScale);
        effects.push_back(effect);
        layer_->addChild(effect, kEffectZ);
    }
}

void BladeTest::ResetMotionStreak() {
    removeStreak();
    streak = MotionStreak::create(kStreakFade, kStreakWidth, kStreakWidth, kWhite, "line.png");
    layer_->addChild(streak, kStreakZ);
    // Only particle systems have something to restart; sprites among the effects are left as they
    // are.
    for (Node* effect : effects) {
        if (auto* particles = dynamic_cast<ParticleSystem*>(effect)) particles->resetSystem();
    }
}

void BladeTest::AddMotionStreakPoint(Point point) {
    // The effects follow the point even when there is no trail.
    for (Node* effect : effects) effect->setPosition(point);
    if (!streak) return;
    streak->setPosition(point);
    // The count passes 100 on the 101st point, which tints the trail white and starts again from
    // zero. It carries over from one stroke to the next, since a new trail does not reset it.
    if (++pointCount > kPointsPerTint) {
        streak->tintWithColor(kWhite);
        pointCount = 0;
    }
}

void BladeTest::SetVisibleEffect(bool visible) {
    for (Node* effect : effects) {
        effect->setVisible(visible);
        auto* particles = dynamic_cast<ParticleSystem*>(effect);
        // Showing does not start stopped particles again; `ResetMotionStreak` does that.
        if (particles && !visible) particles->stopSystem();
    }
}

void BladeTest::Update() {
    const InputManager& input = *InputManager::GetInstance();
    // A press makes the new trail first, so that the point below already goes to it.
    if (input.justPressed()) ResetMotionStreak();
    if (input.isPressed()) AddMotionStreakPoint(input.getTouchPosition());
}

std::vector<std::pair<int, int>> BladeTest::GetDebugAttriTypeNum() {
    const std::map<int, int> counts = readList().countTypes();
    return {counts.begin(), counts.end()};
}

void BladeTest::removeStreak() {
    if (streak) streak->removeFromParent();
    streak = nullptr;
}

void BladeTest::removeEffects() {
    for (Node* effect : effects) effect->removeFromParent();
    effects.clear();
}
