#pragma once

#include <array>

#include "engine/Engine.h"

/// The numbers that fly out of an enemy when it is hit. A strong hit counts up to its damage and grows; a weak one
/// counts down and shrinks.
class DamageNumbers {
public:
    explicit DamageNumbers(engine::Node* layer);
    DamageNumbers(const DamageNumbers&) = delete;
    DamageNumbers& operator=(const DamageNumbers&) = delete;
    ~DamageNumbers();

    /// `kind` is 1 for a strong hit, -1 for a weak one, else 0. While all six labels are busy nothing shows.
    void launch(const engine::Node& picture, int damage, int kind, engine::Color3 color, bool downwards);
    /// One sub-step of `seconds`.
    void UpdateDamaStringEffect(float seconds);

private:
    struct Number {
        int valueNow() const;

        engine::Ref<engine::LabelBMFont> label;
        float timer = 0;
        int target = 0;
        int startValue = 0;
        int kind = 0;
    };

    std::array<Number, 6> damageLabels;
};
