#pragma once

#include "game/battle/board/BlockBase.h"

/// A wider sensor that travels with the blade. Blocks tell by it whether a stroke has passed over all of them, and
/// whether it has strayed from them.
class BlockTouchOutSensor : public BlockBase {
public:
    /// In points.
    void Create(float diameter);
    /// Makes the body, unless there is one.
    void CreateSensor(int index, engine::Point position);
    void MoveSensor(const b2Vec2& velocity) { SetLinearVelocity(velocity); }
    void DestroySensor() { data_.DestroyBody(); }

    void BeginContact(b2Contact*) override { data_.beginTouch(); }
    void EndContact(b2Contact*) override { data_.endTouch(); }

private:
    float diameter_ = 0;
};
