#pragma once

#include <vector>

#include "game/battle/units/core/UnitBase.h"
#include "game/battle/units/core/UnitParticles.h"

/// What a defeated enemy leaves on the ground: a shadow with mana or a book on it, or both, or nothing to be seen. When
/// the wave is down it books the kill and flies to the header's counters.
class DropItem : public UnitBase {
public:
    /// From the enemy's record. The enemy manager owns it.
    static DropItem* Create(const UnitData& enemy);
    explicit DropItem(const UnitData& enemy);
    void Destroy() override;
    void SuperUpdate() override;

private:
    /// An icon, and the counter of the header that it flies to.
    struct TargetData {
        engine::Sprite* icon;
        const engine::Node* counter;
    };

    void Wait() override;
    void AtkEffect2() override;
    void Atk() override;

    void CreateTarget();
    void addIcon(const std::string& picture, const engine::Node* counter);
    engine::Point GetContentsCenter() const { return data.sprite->getContentSize().center(); }
    void SetPos();
    void SetAnimation();
    void SetAtkParticle(engine::Point destination);
    void SetDiaBurstParticle(engine::Point point);

    std::vector<TargetData> slots;
    UnitParticles particles;
    /// The enemy's place in its wave, and the size of that wave.
    int enemyIndex;
    int enemyCount_;
};
