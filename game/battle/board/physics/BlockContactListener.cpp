/*
 * The world's contact callbacks are passed on here, first to the object behind fixture A's body
 * and then to the one behind fixture B's. Neither pointer is checked for null, so a body has to be
 * adopted by some object before it can touch another.
 */
#include "game/battle/board/physics/BlockContactListener.h"

#include "game/battle/board/physics/PhysicsObjectBase.h"

namespace {

std::array<PhysicsObjectBase*, 2> objectsOf(b2Contact* contact) {
    return {PhysicsObjectBase::firstOf(contact), PhysicsObjectBase::secondOf(contact)};
}

}  // namespace

void BlockContactListener::BeginContact(b2Contact* contact) {
    for (PhysicsObjectBase* object : objectsOf(contact)) object->BeginContact(contact);
}

void BlockContactListener::EndContact(b2Contact* contact) {
    for (PhysicsObjectBase* object : objectsOf(contact)) object->EndContact(contact);
}

void BlockContactListener::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    for (PhysicsObjectBase* object : objectsOf(contact)) object->PreSolve(contact, oldManifold);
}

void BlockContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    for (PhysicsObjectBase* object : objectsOf(contact)) object->PostSolve(contact, impulse);
}
