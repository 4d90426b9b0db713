#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace jorvel {

class AudioSource;
class Transform;

// A looping sound as loud as its object moves fast, from the average speed of the last frames.
class SoundByMovement final : public Component {
    JORVEL_COMPONENT(SoundByMovement)

    Vector3 GetRelativePosition() const;

    void Visit(FieldVisitor& visitor) override;

    Ref<AudioSource> _audioSource;
    Vector3 _lastPosition;
    std::vector<float> _speedsLastFrames;
    float _minSpeed = 1.0f;
    float _maxSpeed = 5.0f;
    AnimationCurve _audioVolumeCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    int _averageSampleSize = 5;
    Ref<Transform> _inRelationToObject;

protected:
    void Start() override;
    void Update() override;

private:
    Vector3 GetRelationPosition() const;
};

}  // namespace jorvel
