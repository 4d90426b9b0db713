#pragma once

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace jorvel {

// Queries against the colliders of the current Engine.
//
// A ray reports enabled colliders of active objects whose layer is in the mask. A collider that
// contains the ray's origin (faces included) is never reported, so a ray cast from inside a block
// ignores that block. Distances are along the normalised direction; a zero direction hits nothing.
// Triggers are hit like solid colliders unless queriesHitTriggers is switched off.
class Physics {
public:
    static constexpr int AllLayers = ~0;

    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = AllLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = AllLayers);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = AllLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                              int layerMask = AllLayers);

    // Per Engine; (0, -9.81, 0) when an Engine starts.
    static Vector3 gravity();
    static void SetGravity(Vector3 gravity);
    // Per Engine; true when an Engine starts.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
};

}  // namespace jorvel
