#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "game/battle/board/physics/PhysicsObjectBase.h"

class b2World;

/// Makes the board's bodies. Sizes and positions are in points. Until an object adopts a body, it belongs to one that
/// ignores every contact.
class PhysicsFactory {
public:
    explicit PhysicsFactory(b2World& world) : world_(world) {}

    /// A body with an outline of the shape cache; `angle` is in radians.
    b2Body* CreateShape(const std::string& name, engine::Point position, float angle);
    // Sensors start at the origin, do not fall, and overlap everything without pushing it.
    b2Body* CreateSensor(float diameter);
    b2Body* CreateSensorBox(float width, float height);
    b2Body* CreateSensorBox(float side) { return CreateSensorBox(side, side); }
    /// A light, solid box.
    b2Body* CreateBox(engine::Size size, engine::Point position);

    b2Body* CreateDebugBox(engine::Point position);
    /// Four walls round the window's centre. `divisor` turns half the window's size into their distance in metres.
    b2Body* CreateWorldGround(float divisor);
    /// The same without a floor, and with a lower ceiling.
    b2Body* CreateWorldGround2(float divisor);

private:
    b2Body* createBody(engine::Point position, float angle = 0);
    b2Body* createSensorBody();
    b2Body* createWalls(float divisor, float ceiling, bool floor);

    b2World& world_;
    PhysicsObjectBase defaultObject;
};

/// From now on the body falls through everything, and no sensor notices it.
void disableCollisions(b2Body* body);
/// Joins two bodies rigidly at the first one's centre of mass.
void weld(b2Body* first, b2Body* second);
