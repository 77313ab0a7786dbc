/*
 * Drives an object on the board through its states and links its physics body with its sprites. In
 * each sub-step `Update` runs the handler of the current state and then `SuperUpdate`, which
 * derived classes override. The motion methods pass straight to the body, so they must not be used
 * after `Destroy`, which leaves it null.
 */
#include "game/battle/board/BlockBase.h"

#include <box2d/b2_body.h>

using namespace engine;

// The body goes first: the ends of contact that this reports still find the sprites in place.
void BlockBase::Destroy() {
    data_.DestroyBody();
    data_.removeSprites();
}

void BlockBase::Update(int index) {
    data_.listIndex = index;
    StateUpdate();
    SuperUpdate();
}

void BlockBase::StateUpdate() {
    // Recorded before the handler runs. If `Wait` changes the state to `Fail`, `prevState` is
    // still `Wait`, so `entered` holds for `Fail` until the next call overwrites it.
    prevState = state_;
    switch (state_) {
        case BlockState::Wait: return Wait();
        case BlockState::DeadWait: return DeadWait();
        case BlockState::Fail: return Fail();
        case BlockState::Break: return Break();
        case BlockState::BreakWait: return BreakWait();
        case BlockState::Dead: return;
    }
}

b2Vec2 BlockBase::GetPosition() const {
    return data_.body->GetPosition();
}

float BlockBase::GetAngle() const {
    return data_.body->GetAngle();
}

b2Vec2 BlockBase::GetLinearVelocity() const {
    return data_.body->GetLinearVelocity();
}

float BlockBase::GetAngularVelocity() const {
    return data_.body->GetAngularVelocity();
}

float BlockBase::getGravityScale() const {
    return data_.body->GetGravityScale();
}

void BlockBase::SetLinearVelocity(const b2Vec2& velocity) {
    data_.body->SetLinearVelocity(velocity);
}

void BlockBase::SetAngularVelocity(float spin) {
    data_.body->SetAngularVelocity(spin);
}

void BlockBase::SetGravityScale(float scale) {
    data_.body->SetGravityScale(scale);
    data_.body->SetAwake(true);
}

void BlockBase::SetTransform(const b2Vec2& position, float angle) {
    data_.body->SetTransform(position, angle);
}

void BlockBase::SetMassData(const b2MassData* mass) {
    data_.body->SetMassData(mass);
}

void BlockBase::setMotion(const Motion& motion) {
    SetGravityScale(motion.gravityScale);
    SetLinearVelocity(motion.velocity);
    SetAngularVelocity(motion.spin);
}

// Null when either side is no `BlockBase`. If both are of the kind, the first is answered.
BlockBase* BlockBase::IsTouchBlock(b2Contact* contact, BlockData::Kind kind) {
    auto* first = dynamic_cast<BlockBase*>(firstOf(contact));
    auto* second = dynamic_cast<BlockBase*>(secondOf(contact));
    if (!first || !second) return nullptr;
    if (first->GetBlockDataPtr()->kind == kind) return first;
    return second->GetBlockDataPtr()->kind == kind ? second : nullptr;
}

// With a window 640 wide and a `marginX` of 100, the rectangle starts at -100 and is 840 wide, so
// it reaches 740.
bool BlockBase::IsOverDeadLine(float marginX, float marginY, Size window) const {
    const Rect alive(-marginX, -marginY, window.width + 2 * marginX, window.height + 2 * marginY);
    return !alive.contains(data_.GetPos());
}

void BlockBase::followBody() {
    data_.UpdateSpritePos();
    data_.UpdateSpriteAngle();
    if (data_.icon) data_.UpdateIcon();
}

Sprite* BlockBase::addAnchor(Node* layer, int zOrder) {
    Sprite* anchor = Sprite::create();
    anchor->initWithFile("one_pixel.png");
    anchor->setVisible(false);
    layer->addChild(anchor, zOrder);
    return anchor;
}
