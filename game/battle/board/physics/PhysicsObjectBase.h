#pragma once

class b2Body;
class b2Contact;
struct b2ContactImpulse;
struct b2Manifold;

/// What stands behind every body of the board. It hears of its body's contacts during the world's step, when no body
/// may be made, destroyed, moved or enabled.
class PhysicsObjectBase {
public:
    PhysicsObjectBase() = default;
    PhysicsObjectBase(const PhysicsObjectBase&) = delete;
    PhysicsObjectBase& operator=(const PhysicsObjectBase&) = delete;
    virtual ~PhysicsObjectBase() = default;

    virtual void BeginContact(b2Contact*) {}
    virtual void EndContact(b2Contact*) {}
    virtual void PreSolve(b2Contact*, const b2Manifold*) {}
    virtual void PostSolve(b2Contact*, const b2ContactImpulse*) {}

    /// Makes this the object behind the body, and answers the body.
    b2Body* adopt(b2Body* body);
    /// The objects behind the two bodies of a contact.
    static PhysicsObjectBase* firstOf(b2Contact* contact);
    static PhysicsObjectBase* secondOf(b2Contact* contact);
};
