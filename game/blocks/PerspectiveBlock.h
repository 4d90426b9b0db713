#pragma once

#include <vector>

#include "game/core/BlockBase.h"

namespace jorvel {

// A decorative block whose inner models tumble and swell in the 2D view.
class PerspectiveBlock final : public BlockBase {
    JORVEL_COMPONENT(PerspectiveBlock)

    void Visit(FieldVisitor& visitor) override;

    float _innerModelRotationSpeed = 1.0f;
    std::vector<Ref<GameObject>> _innerModels;
    Ref<GameObject> _innerModelContainer;
    Ref<ParticleSystem> _particleSystem;

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    void PlayViewEffect(Perspective::Mode mode);

    ScopedConnection viewChanged_;
};

}  // namespace jorvel
