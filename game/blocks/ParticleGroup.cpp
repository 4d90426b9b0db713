/*
 * Passes play and stop on to a list of particle systems and answers whether all or some of them
 * are playing or stopped.
 */
#include "game/blocks/ParticleGroup.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(ParticleGroup)

namespace {
// An unset entry counts as neither playing nor stopped, so a single one makes both IsAllPlaying
// and IsAllStopped false.
bool Playing(const Ref<ParticleSystem>& p) { return p && p->isPlaying(); }
bool Stopped(const Ref<ParticleSystem>& p) { return p && !p->isPlaying(); }
}  // namespace

void ParticleGroup::Visit(FieldVisitor& visitor) { visitor.Field("_particleSystems", _particleSystems); }

void ParticleGroup::PlayAll() {
    for (const auto& particles : _particleSystems)
        if (particles) particles->Play();
}

void ParticleGroup::StopAll() {
    for (const auto& particles : _particleSystems)
        if (particles) particles->Stop();
}

// For an empty list both "all" questions answer true and both "any" questions false, so
// IsAllPlaying alone does not prove that something is playing.
bool ParticleGroup::IsAllPlaying() const { return std::all_of(_particleSystems.begin(), _particleSystems.end(), Playing); }
bool ParticleGroup::IsAnyPlaying() const { return std::any_of(_particleSystems.begin(), _particleSystems.end(), Playing); }
bool ParticleGroup::IsAllStopped() const { return std::all_of(_particleSystems.begin(), _particleSystems.end(), Stopped); }
bool ParticleGroup::IsAnyStopped() const { return std::any_of(_particleSystems.begin(), _particleSystems.end(), Stopped); }

}  // namespace jorvel
