/*
 * Keeps a fixed pool of labels and lets one fly out for each hit, as long as one is free. launch
 * fills in a slot and starts the label's flight, pause and fade as actions, while the per-step
 * update only rewrites the text and hides a label whose actions are over. Hiding it is what
 * returns it to the pool.
 */
#include "game/battle/units/enemies/DamageNumbers.h"

#include "engine/core/Saturating.h"
#include "game/battle/units/party/CountUp.h"

using namespace engine;

namespace {

constexpr int kZOrder = 1000;
constexpr float kFlightTime = 0.65f;
constexpr float kFlightDistance = 190;
constexpr float kStartScale = 0.9f;
constexpr float kFadeTime = 0.2f;

struct Style {
    float endScale;
    float easeRate;
    float pause;
    /// When, in the flight, the number starts to move from its first value to the damage.
    float countsFrom;
};

const Style& styleOf(int kind) {
    static constexpr Style kWeak{0.55f, 0.5f, 0.15f, 0.325f}, kNeutral{kStartScale, 1, 0.1f, 0},
        kStrong{1.3f, 0.4f, 0.15f, 0.39f};
    return kind > 0 ? kStrong : kind < 0 ? kWeak : kNeutral;
}

}  // namespace

DamageNumbers::DamageNumbers(Node* layer) {
    for (Number& number : damageLabels) {
        number.label = layer->add(LabelBMFont::create("", countUp::kFont), {}, kZOrder);
        number.label->setVisible(false);
    }
}

DamageNumbers::~DamageNumbers() {
    for (Number& number : damageLabels) number.label->removeFromParent();
}

void DamageNumbers::launch(const Node& picture, int damage, int kind, Color3 color, bool downwards) {
    // A label whose actions have just ended is still visible, and becomes free only after the next
    // update has hidden it.
    const auto free = std::find_if(damageLabels.begin(), damageLabels.end(), [](const Number& number) {
        return !number.label->isRunningActions() && !number.label->isVisible();
    });
    if (free == damageLabels.end()) return;
    LabelBMFont* label = free->label;
    // It starts from what the hit would have been without the wheel.
    *free = {label, 0, damage, kind > 0 ? damage / 2 : kind < 0 ? engine::saturatingMultiply(damage, 2) : damage, kind};

    label->setString("0");
    label->setPosition(picture.getPosition());
    label->setScale(kStartScale);
    label->setOpacity(255);
    label->setColor(color);
    label->setVisible(true);

    // The angle lies within a half turn, so the number lands somewhere on the upper half circle,
    // or on the lower one with half a turn added. The distance shrinks with the picture's scale.
    const float angle = toRadians(static_cast<float>(randomBelow(180))) + (downwards ? kPi : 0);
    const Point landing = picture.getPosition() + Point(kFlightDistance * picture.getScale(), 0).rotated(angle);
    const Style& style = styleOf(kind);
    label->runAction(
        sequence(spawn(moveTo(kFlightTime, landing), easeOut(scaleTo(kFlightTime, style.endScale), style.easeRate)),
                 delay(style.pause), fadeTo(kFadeTime, 0)));
}

void DamageNumbers::UpdateDamaStringEffect(float seconds) {
    for (Number& number : damageLabels) {
        if (!number.label->isRunningActions()) {
            number.label->setVisible(false);
            continue;
        }
        number.timer += seconds;
        number.label->setString(std::to_string(number.valueNow()));
    }
}

// The way is measured over the whole flight, though the number holds its first value until
// countsFrom. A strong hit of 100 shows 50 until 0.39 s, 89 at 0.5 s and 100 after 0.65 s. A weak
// one starts at 200 and shows 124 at 0.5 s.
int DamageNumbers::Number::valueNow() const {
    if (timer > kFlightTime) return target;
    if (timer < styleOf(kind).countsFrom) return startValue;
    const double way = static_cast<double>(target) - startValue;
    return engine::saturatingCast(startValue + std::ceil(static_cast<float>(way) * timer / kFlightTime));
}
