#pragma once

#include <memory>

#include "game/battle/board/BlockData.h"
#include "game/battle/board/physics/Metres.h"
#include "game/battle/board/physics/PhysicsObjectBase.h"

struct b2MassData;

enum class BlockState {
    Wait = 1,        ///< In play.
    DeadWait = 4,    ///< Finished, but for its effects.
    Dead = 8,        ///< The board deletes it in its next update.
    Fail = 16,       ///< Miscut; it fades and falls.
    Break = 32,      ///< Waits for the replayed stroke to pass.
    BreakWait = 64,  ///< Cut through; waits for the replay.
};

/// An object on the board: a body, its record, and a state with a handler that runs once in every sub-step.
/// Its owner calls `Destroy` before deleting it, because destroying a body reports the end of its contacts.
class BlockBase : public PhysicsObjectBase {
public:
    /// How a body moves, to be put aside during slow motion.
    struct Motion {
        b2Vec2 velocity{0, 0};
        float spin = 0;
        float gravityScale = 0;
    };

    /// Removes the sprites and destroys the body.
    virtual void Destroy();
    virtual bool isDestroy() const { return state_ == BlockState::Dead; }
    virtual BlockData* GetBlockDataPtr() { return &data_; }
    virtual void SetAvility(unsigned /*ability*/) {}
    virtual void ClearTouchFlags() {}

    /// One sub-step: the state's handler, then `SuperUpdate`. `index` is the object's place in the board's list.
    void Update(int index);
    void StateUpdate();
    virtual void SuperUpdate() {}

    BlockState getState() const { return state_; }
    bool is(BlockState state) const { return state_ == state; }
    /// True from the change until the next `StateUpdate`.
    bool entered(BlockState state) const { return is(state) && prevState != state; }
    /// Expires when the object is deleted.
    std::weak_ptr<const BlockBase* const> watch() const { return self_; }

    // The body, in metres and radians.

    virtual b2Vec2 GetPosition() const;
    virtual float GetAngle() const;
    virtual b2Vec2 GetLinearVelocity() const;
    virtual float GetAngularVelocity() const;
    virtual float getGravityScale() const;
    virtual void SetLinearVelocity(const b2Vec2& velocity);
    virtual void SetAngularVelocity(float spin);
    /// Also wakes the body, which would otherwise hang where it fell asleep.
    virtual void SetGravityScale(float scale);
    virtual void SetTransform(const b2Vec2& position, float angle);
    virtual void SetMassData(const b2MassData* mass);

    Motion getMotion() const { return {GetLinearVelocity(), GetAngularVelocity(), getGravityScale()}; }
    void setMotion(const Motion& motion);
    void freeze() { setMotion({}); }
    /// Saves the motion, for objects that take part in slow motion.
    virtual void GetDefault() {}
    /// Restores it.
    virtual void SetDefault() {}

    /// The meshes, with the depth test on.
    virtual void Draw() {}
    /// The glow over all meshes, with the depth test off.
    virtual void EffectDraw() {}

    /// The object of that kind among the two of a contact, or null.
    static BlockBase* IsTouchBlock(b2Contact* contact, BlockData::Kind kind);
    /// Whether the sprite's centre is further outside the window than the margins.
    bool IsOverDeadLine(float marginX, float marginY, engine::Size window) const;

protected:
    // The handlers of the states.
    virtual void Wait() {}
    virtual void Fail() {}
    virtual void DeadWait() {}
    virtual void Break() {}
    virtual void BreakWait() {}

    /// Moves the sprite, and the icon if there is one, to the body.
    void followBody();
    /// An invisible sprite on the layer, to carry a position, an opacity and children.
    static engine::Sprite* addAnchor(engine::Node* layer, int zOrder);

    BlockState prevState = BlockState::Wait;
    BlockState state_ = BlockState::Wait;
    BlockData data_;

private:
    std::shared_ptr<const BlockBase* const> self_ = std::make_shared<const BlockBase* const>(this);
};
