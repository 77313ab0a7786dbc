/*
 * Drops bodies into a Box2D world to check gravity, the two kinds of ground and the size of the
 * block shapes. The fixture gives its physics manager a downward gravity of 30. Bodies come from
 * the shared factory, and time moves on only when a test asks for a number of updates.
 */
#include <box2d/box2d.h>

#include "game/battle/board/BlockShapes.h"
#include "game/battle/board/physics/PhysicsManager.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

class Physics : public support::StageTest {
protected:
    Physics() {
        physics.Initialize();
        physics.setGravity({0, -30});
    }

    void step(int steps) {
        while (steps-- > 0) physics.Update();
    }

    PhysicsManager physics;
};

TEST_F(Physics, LetsBoxesFallButNotSensors) {
    const b2Body* box = physicsFactory().CreateBox({20, 20}, {100, 900});
    const b2Body* sensor = physicsFactory().CreateSensor(25);
    step(6);
    // Six updates bring the speed to -3, so one update stands for 1/60 s: -30 * 6 / 60 = -3.
    EXPECT_FLOAT_EQ(box->GetLinearVelocity().y, -3);
    EXPECT_EQ(toPoints(sensor->GetPosition()), Point());
}

TEST_F(Physics, HasAFloorOnlyInTheClosedGround) {
    b2Body* closed = physicsFactory().CreateWorldGround(kPointsPerMetre);
    const b2Body* box = physicsFactory().CreateDebugBox(winCenter());
    step(120);
    EXPECT_NEAR(toPoints(box->GetPosition()).y, kPointsPerMetre, 2);

    // The first ground has to go before the second box falls, or its floor would still be there to
    // catch it.
    physics.getWorld().DestroyBody(closed);
    physicsFactory().CreateWorldGround2(kPointsPerMetre);
    const b2Body* second = physicsFactory().CreateDebugBox({100, 500});
    step(120);
    EXPECT_LT(toPoints(second->GetPosition()).y, -100);
}

// The shape files are drawn for the game's scales, so a scale that changed on one side only would show here.
TEST_F(Physics, GivesEveryArmTheSameWidthOnScreen) {
    for (int shape = kShapeBar; shape <= kLastBoardShape; ++shape) {
        if (shape == kShapeFree) continue;
        loadBlockShape(shape);
        const b2Body* body = physicsFactory().CreateShape(format("block%d_1", shape), {}, 0);
        b2AABB box;
        body->GetFixtureList()->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
        const Point size = toPoints(box.upperBound - box.lowerBound);
        // The shorter side of the bounds is the arm's width whether the arm stands or lies.
        EXPECT_NEAR(std::min(size.x, size.y), 58, 1) << "shape " << shape;
    }
}

}  // namespace
