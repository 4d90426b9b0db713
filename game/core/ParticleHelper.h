#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace jorvel {

class CameraData;
class ParticleSystem;

struct ParticleHelper {
    // Puts each system on the struck face of a block at blockPosition, looking along the hit.
    // The camera system is accepted for the callers' sake and not used.
    static void MoveAndRotateToBlockCollision(const std::vector<Ref<ParticleSystem>>& particleSystems,
                                              Vector3 collisionDirection, Vector3 blockPosition,
                                              const CameraData* cameraSystem);
};

}  // namespace jorvel
