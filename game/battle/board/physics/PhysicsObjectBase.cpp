/*
 * A body's user data holds the address of its object, written by `adopt` and read back for each
 * fixture of a contact. A later `adopt` replaces the earlier object.
 */
#include "game/battle/board/physics/PhysicsObjectBase.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

namespace {

PhysicsObjectBase* objectBehind(b2Fixture* fixture) {
    return reinterpret_cast<PhysicsObjectBase*>(fixture->GetBody()->GetUserData().pointer);
}

}  // namespace

b2Body* PhysicsObjectBase::adopt(b2Body* body) {
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    return body;
}

PhysicsObjectBase* PhysicsObjectBase::firstOf(b2Contact* contact) {
    return objectBehind(contact->GetFixtureA());
}

PhysicsObjectBase* PhysicsObjectBase::secondOf(b2Contact* contact) {
    return objectBehind(contact->GetFixtureB());
}
