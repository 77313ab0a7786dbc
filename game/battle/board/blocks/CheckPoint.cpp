/*
 * Turns physics contacts into the touch record of one end of a block part. Every Create stores the
 * owner and the offset before attach, because attach ends in UpdatePosAngle, which reads both.
 * After that Wait places the sensor again from the owner's anchor, so it has no motion of its own.
 */
#include "game/battle/board/blocks/CheckPoint.h"

#include "game/battle/board/physics/PhysicsManager.h"

using namespace engine;
using Kind = BlockData::Kind;

namespace {

/// The side of a check point that is given no size.
constexpr float kSmallSide = 9;
constexpr int kSpriteZ = 1;

}  // namespace

void CheckPoint::Create(BlockBase* owner, Layer* layer, const std::string& shapeName) {
    owner_ = owner;
    localOffset = GetLoalPosFromFile(shapeName);
    attach(layer, physicsFactory().CreateShape(shapeName, {}, 0));
}

void CheckPoint::Create(BlockBase* owner, Layer* layer, Point offset) {
    Create(owner, layer, offset, {kSmallSide, kSmallSide});
}

void CheckPoint::Create(BlockBase* owner, Layer* layer, Point offset, Size size) {
    owner_ = owner;
    localOffset = offset;
    bodyAtOffset_ = true;
    attach(layer, physicsFactory().CreateSensorBox(size.width, size.height));
}

void CheckPoint::attach(Layer* layer, b2Body* body) {
    data_.kind = Kind::CheckPoint;
    data_.sprite = addAnchor(layer, kSpriteZ);
    data_.body = adopt(body);
    SetGravityScale(0);
    UpdatePosAngle();
}

Point CheckPoint::GetLoalPosFromFile(const std::string& shapeName) const {
    const int shape = owner_->GetBlockDataPtr()->command.shape;
    // Leaves with a zero offset before a shape off the board could index BLOCK_SCALE.
    if (!isBoardShape(shape) || shape == kShapeFree) return {};
    return CreateBox2DLoalCenterPosFromFile(blockShapeFile(shape), shapeName, BLOCK_SCALE[shape]);
}

void CheckPoint::BeginContact(b2Contact* contact) {
    BlockBase* toucher = IsTouchBlock(contact, Kind::Blade);
    // Once the blade is in the block, passing close by the far end is enough.
    if (!toucher && owner_->GetBlockDataPtr()->isTouched()) toucher = IsTouchBlock(contact, Kind::OutSensor);
    if (!toucher) return;

    const int index = toucher->GetBlockDataPtr()->bladeIndex;
    // The blade's index is recorded with the touch, and EndContact compares against it.
    if (!data_.acceptsBlade(index)) return;
    data_.bladeIndex = index;
    data_.beginTouch();
}

void CheckPoint::EndContact(b2Contact* contact) {
    BlockBase* blade = IsTouchBlock(contact, Kind::Blade);
    // Only the recorded blade ends a touch; a touch that the out-sensor began is not ended when
    // that sensor leaves.
    if (blade && blade->GetBlockDataPtr()->bladeIndex == data_.bladeIndex) data_.endTouch();
}

void CheckPoint::UpdatePosAngle() {
    const Sprite& anchor = *owner_->GetBlockDataPtr()->sprite;
    // An outline's offset is already in its vertices, so adding it here would count it twice.
    data_.sprite->setPosition(bodyAtOffset_ ? GetPostionWithLocal() : anchor.getPosition());
    data_.sprite->setRotation(anchor.getRotation());
    // The angle changes sign as well as unit: an anchor rotation of 90 gives the body about -1.57.
    SetTransform(toMetres(data_.GetPos()), -toRadians(anchor.getRotation()));
}

Point CheckPoint::GetPostionWithLocal() const {
    return owner_->GetBlockDataPtr()->GetPos() + localOffset.rotated(owner_->GetAngle());
}

void CheckPoint::ResetTouchCount() {
    data_.bladeIndex = BlockData::kNoBlade;
    data_.clearTouches();
}
