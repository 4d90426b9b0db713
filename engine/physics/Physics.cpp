/*
 * Forwards queries and settings to the current PhysicsWorld, which holds the state. The single-hit
 * overloads all end in the one that takes an origin, a direction and a hit. Without a world,
 * queries find nothing, getters return the starting defaults and setters drop the value.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace jorvel {

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world && world->Raycast(origin, direction, hit, maxDistance, layerMask);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->RaycastAll(origin, direction, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

Vector3 Physics::gravity() {
    PhysicsWorld* world = PhysicsWorld::Current();
    // Must stay equal to the initial gravity in PhysicsWorld, so the default reads the same with
    // or without a world.
    return world ? world->gravity : Vector3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(Vector3 gravity) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->gravity = gravity;
}

bool Physics::queriesHitTriggers() {
    PhysicsWorld* world = PhysicsWorld::Current();
    // A missing world reads as true, which matches the world's own initial value.
    return !world || world->queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->queriesHitTriggers = hit;
}

}  // namespace jorvel
