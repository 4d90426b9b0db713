#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace jorvel {

class ParticleSystem;

// Several particle systems played and stopped as one effect.
class ParticleGroup final : public Component {
    JORVEL_COMPONENT(ParticleGroup)

    void PlayAll();
    void StopAll();
    bool IsAllPlaying() const;
    bool IsAnyPlaying() const;
    bool IsAllStopped() const;
    bool IsAnyStopped() const;

    void Visit(FieldVisitor& visitor) override;

    std::vector<Ref<ParticleSystem>> _particleSystems;
};

}  // namespace jorvel
