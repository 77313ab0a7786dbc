#pragma once

#include <memory>

#include "game/battle/board/physics/Metres.h"
#include "game/battle/board/physics/PhysicsFactory.h"

namespace engine {
class PhysicsDebugDraw;
}

/// The owner of the board's physics world. The battle scene holds the one instance, which has to outlive the board.
class PhysicsManager {
public:
    /// What one sub-step advances the world by, in seconds, however long it really takes.
    static constexpr float kTimeStep = 1.f / 60;

    /// Null outside a battle.
    static PhysicsManager* GetInstance() { return instance_; }

    PhysicsManager();
    ~PhysicsManager();

    bool Initialize();
    /// One step.
    void Update();
    void Finalize();
    /// Draws the bodies' outlines; to be called from a node's `draw`.
    void DebugDraw();

    /// In metres per second squared.
    void setGravity(const b2Vec2& gravity);
    b2World& getWorld() { return *world_; }
    PhysicsFactory& getFactory() { return *factory_; }

private:
    static inline PhysicsManager* instance_ = nullptr;

    std::unique_ptr<engine::PhysicsDebugDraw> debugDraw;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<PhysicsFactory> factory_;
};

/// The factory of the running battle.
inline PhysicsFactory& physicsFactory() {
    return PhysicsManager::GetInstance()->getFactory();
}
