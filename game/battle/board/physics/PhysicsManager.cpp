/*
 * The physics world, its factory and its debug drawing are set up, stepped and torn down here.
 * `Initialize` has to come before any other use, since the world and the factory are null until
 * then and again after `Finalize`.
 */
#include "game/battle/board/physics/PhysicsManager.h"

#include <box2d/b2_world.h>

#include "engine/extras/PhysicsDebugDraw.h"
#include "engine/extras/ShapeCache.h"

using namespace engine;

namespace {

constexpr int kVelocityIterations = 12;
constexpr int kPositionIterations = 3;

}  // namespace

PhysicsManager::PhysicsManager() {
    instance_ = this;
}

PhysicsManager::~PhysicsManager() {
    // A newer manager may have taken the pointer over, and must keep it.
    if (instance_ == this) instance_ = nullptr;
}

bool PhysicsManager::Initialize() {
    world_ = std::make_unique<b2World>(b2Vec2(0, 0));
    world_->SetAllowSleeping(true);
    world_->SetContinuousPhysics(true);
    debugDraw = std::make_unique<PhysicsDebugDraw>(kPointsPerMetre);
    debugDraw->SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
    world_->SetDebugDraw(debugDraw.get());
    factory_ = std::make_unique<PhysicsFactory>(*world_);
    shapeCache().addShapesWithFile("TestBlock/TestAllBlock.plist");
    shapeCache().addShapesWithFile("TestBlock/TestBlock2.plist");
    return true;
}

void PhysicsManager::Update() {
    world_->Step(kTimeStep, kVelocityIterations, kPositionIterations);
}

void PhysicsManager::Finalize() {
    // The world goes first: it holds a plain pointer to the debug drawing, and its bodies may
    // point into the factory.
    world_.reset();
    debugDraw.reset();
    factory_.reset();
}

void PhysicsManager::DebugDraw() {
    world_->DebugDraw();
}

void PhysicsManager::setGravity(const b2Vec2& gravity) {
    world_->SetGravity(gravity);
}
