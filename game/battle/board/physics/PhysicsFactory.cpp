/*
 * Bodies for the board are put together here in points and handed to Box2D in metres. Dynamic
 * bodies and walls alike go through `createBody`, which places the body and has `defaultObject`
 * adopt it; the public methods then add fixtures. The factory has to live as long as any body that
 * nobody else has adopted, because that body points at its default object.
 */
#include "game/battle/board/physics/PhysicsFactory.h"

#include <box2d/box2d.h>

#include "engine/Engine.h"
#include "engine/extras/ShapeCache.h"
#include "game/battle/board/physics/Metres.h"

using namespace engine;

namespace {

constexpr uint16 kBoardCategory = 1;

// Two fixtures meet only if each one's mask holds the other's category, so a mask of 0 shuts out
// everything.
b2Filter filterWithMask(uint16 mask) {
    b2Filter filter;
    filter.categoryBits = kBoardCategory;
    filter.maskBits = mask;
    return filter;
}

b2PolygonShape boxOf(Size size) {
    b2PolygonShape box;
    // `SetAsBox` wants half the sides: a width of 64 points gives 64 / 2 / 32 = 1 metre to either
    // side.
    box.SetAsBox(size.width / 2 / kPointsPerMetre, size.height / 2 / kPointsPerMetre);
    return box;
}

b2Body* withSensor(b2Body* body, const b2Shape& shape) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.isSensor = true;
    fixture.density = 1;
    body->CreateFixture(&fixture);
    return body;
}

b2Body* withSolid(b2Body* body, const b2Shape& shape, float density, float friction) {
    body->CreateFixture(&shape, density)->SetFriction(friction);
    return body;
}

}  // namespace

b2Body* PhysicsFactory::CreateShape(const std::string& name, Point position, float angle) {
    b2Body* body = createBody(position, angle);
    body->SetBullet(true);
    shapeCache().addFixturesToBody(body, name);
    if (b2Fixture* first = body->GetFixtureList()) first->SetFilterData(filterWithMask(kBoardCategory));
    return body;
}

b2Body* PhysicsFactory::CreateSensor(float diameter) {
    b2CircleShape circle;
    circle.m_radius = diameter / 2 / kPointsPerMetre;
    return withSensor(createSensorBody(), circle);
}

b2Body* PhysicsFactory::CreateSensorBox(float width, float height) {
    return withSensor(createSensorBody(), boxOf({width, height}));
}

b2Body* PhysicsFactory::CreateBox(Size size, Point position) {
    return withSolid(createBody(position), boxOf(size), 0.0005f, 0);
}

b2Body* PhysicsFactory::CreateDebugBox(Point position) {
    return withSolid(createBody(position), boxOf({2 * kPointsPerMetre, 2 * kPointsPerMetre}), 0.001f, 0.3f);
}

b2Body* PhysicsFactory::CreateWorldGround(float divisor) {
    return createWalls(divisor, 1, true);
}

b2Body* PhysicsFactory::CreateWorldGround2(float divisor) {
    return createWalls(divisor, 0.9f, false);
}

b2Body* PhysicsFactory::createBody(Point position, float angle) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = toMetres(position);
    definition.angle = angle;
    // Contacts are handed on without a null check, so even a fresh body needs an object behind it.
    return defaultObject.adopt(world_.CreateBody(&definition));
}

b2Body* PhysicsFactory::createSensorBody() {
    b2Body* body = createBody({});
    body->SetGravityScale(0);
    body->SetBullet(true);
    return body;
}

b2Body* PhysicsFactory::createWalls(float divisor, float ceiling, bool floor) {
    world_.SetContinuousPhysics(true);
    b2Body* body = createBody(winCenter());
    body->SetType(b2_staticBody);
    const auto addWall = [body](b2Vec2 from, b2Vec2 to) {
        b2EdgeShape wall;
        wall.SetTwoSided(from, to);
        body->CreateFixture(&wall, 0);
    };

    // The divisor takes the place of `kPointsPerMetre` here: half of a 640-point window is 320,
    // and a divisor of 32 puts the side walls 10 metres from the centre.
    const Point half = winCenter() / divisor;
    const float x = half.x, y = half.y;
    if (floor) addWall({-x, -y}, {x, -y});
    // Only the ceiling is lowered; the side walls keep their full height.
    addWall({-x, y * ceiling}, {x, y * ceiling});
    addWall({-x, -y}, {-x, y});
    addWall({x, -y}, {x, y});
    return body;
}

void disableCollisions(b2Body* body) {
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixture->SetFilterData(filterWithMask(0));
    }
}

// The joint keeps the position and angle that the bodies have to each other now, so both must be
// in place before the call.
void weld(b2Body* first, b2Body* second) {
    b2WeldJointDef joint;
    joint.Initialize(first, second, first->GetWorldCenter());
    first->GetWorld()->CreateJoint(&joint);
}
