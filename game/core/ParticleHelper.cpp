/*
 * Gives a whole set of particle systems one shared rotation and position, both computed once from
 * the hit.
 */
#include "game/core/ParticleHelper.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace jorvel {

void ParticleHelper::MoveAndRotateToBlockCollision(const std::vector<Ref<ParticleSystem>>& particleSystems,
                                                   Vector3 collisionDirection, Vector3 blockPosition,
                                                   const CameraData*) {
    const Quaternion facing = Quaternion::LookRotation(collisionDirection, Vector3::up());
    // Half a unit back from the block's centre: a block at (3, 0, 0) hit along (1, 0, 0) gives
    // (2.5, 0, 0). This holds for a unit-length direction.
    const Vector3 face = blockPosition - collisionDirection * 0.5f;
    for (const auto& particles : particleSystems) {
        if (!particles) continue;
        particles->transform().SetLocalRotation(facing);
        particles->transform().SetPosition(face);
    }
}

}  // namespace jorvel
