/*
 * Gives the blade's wider sensor its body; `Create` has to set the diameter first, since
 * `CreateSensor` builds the body from it.
 */
#include "game/battle/board/blade/BlockTouchOutSensor.h"

#include "game/battle/board/physics/PhysicsManager.h"

void BlockTouchOutSensor::Create(float diameter) {
    diameter_ = diameter;
    data_.kind = BlockData::Kind::OutSensor;
}

void BlockTouchOutSensor::CreateSensor(int index, engine::Point position) {
    if (data_.body) return;
    data_.bladeIndex = index;
    data_.body = adopt(physicsFactory().CreateSensor(diameter_));
    SetTransform(toMetres(position), 0);
}
