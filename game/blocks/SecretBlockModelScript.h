#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace jorvel {

class Renderer;

// One wobbling segment of a secret block. The wobble and the colours live in the segment's own
// material; the segment also moves its model along the axis and tints the lit colours, so the
// wobble shows with any shader.
class SecretBlockModelScript final : public Component {
    JORVEL_COMPONENT(SecretBlockModelScript)

    // How far the model travels per unit of amplitude.
    static constexpr float WobbleDistance = 0.06f;

    void OverrideAmplitud(float amplitud);
    void SetAmplitudProgress(float progress);
    void SetSpeedProgress(float progress);
    void SetColorNormalProgress(float progress);
    void SetColorEmissionProgress(float progress);
    void MarkAsFound();
    Routine PlayFoundAnimations();

    void Visit(FieldVisitor& visitor) override;

    Vector3 _direction = Vector3::up();
    Ref<jorvel::Renderer> _renderer;
    float _foundTargetAmplitud = 0.5f;
    float _normalTargetAmplitud = 0.0f;
    float _foundTargetSpeed = 3.0f;
    float _normalTargetSpeed = 0.0f;
    Color _foundTargetColorNormal{0.25f, 1.0f, 0.25f, 1.0f};
    Color _normalTargetColorNormal;
    Color _foundTargetColorEmission{0.5f, 2.0f, 0.5f, 2.0f};
    Color _normalTargetColorEmission;

protected:
    void Awake() override;
    void Update() override;

private:
    float Get(const char* property) const;
    void Set(const char* property, float value);
    void Set(const char* property, Color value);

    Vector3 restPosition_;
    float phase_ = 0.0f;
};

}  // namespace jorvel
