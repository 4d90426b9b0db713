/*
 * Sets a sound's volume from how fast its object moves, measured against another transform if one
 * is given. Each frame adds a speed to a sliding window; once the window is full, its average goes
 * through a curve to become the volume.
 */
#include "game/audio/SoundByMovement.h"

#include <numeric>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(SoundByMovement)

void SoundByMovement::Start() {
    _audioSource = GetComponent<AudioSource>();
    if (_audioSource) _audioSource->Play();
}

void SoundByMovement::Update() {
    const Vector3 current = GetRelativePosition();
    // Fills the window with zeros, one per frame: from empty, the default size of 5 leaves the
    // volume untouched for five frames, and the first real averages are pulled down.
    if (static_cast<int>(_speedsLastFrames.size()) < _averageSampleSize) {
        _speedsLastFrames.push_back(0.0f);
    } else if (Time::deltaTime() > 0.0f) {
        // The delta time is above zero here, so the division is defined. A frozen clock adds no
        // sample and keeps the volume.
        _speedsLastFrames.push_back(Vector3::Distance(_lastPosition, current) / Time::deltaTime());
        while (static_cast<int>(_speedsLastFrames.size()) > _averageSampleSize) _speedsLastFrames.erase(_speedsLastFrames.begin());
        const float average = std::accumulate(_speedsLastFrames.begin(), _speedsLastFrames.end(), 0.0f) /
                              static_cast<float>(_speedsLastFrames.size());
        // With limits 1 and 5, an average of 3 reads the curve at (3 - 1) / (5 - 1) = 0.5; an
        // average below 1 is silent.
        if (_audioSource)
            _audioSource->volume = average < _minSpeed
                                       ? 0.0f
                                       : _audioVolumeCurve.Evaluate((average - _minSpeed) / (_maxSpeed - _minSpeed));
    }
    _lastPosition = current;
}

// An object carried along at the same velocity as its reference counts as standing still.
Vector3 SoundByMovement::GetRelativePosition() const { return transform().position() - GetRelationPosition(); }

Vector3 SoundByMovement::GetRelationPosition() const {
    return _inRelationToObject ? _inRelationToObject->position() : Vector3::zero();
}

void SoundByMovement::Visit(FieldVisitor& visitor) {
    visitor.Field("_audioSource", _audioSource);
    visitor.Field("_lastPosition", _lastPosition);
    visitor.Field("_speedsLastFrames", _speedsLastFrames);
    visitor.Field("_minSpeed", _minSpeed);
    visitor.Field("_maxSpeed", _maxSpeed);
    visitor.Field("_audioVolumeCurve", _audioVolumeCurve);
    visitor.Field("_averageSampleSize", _averageSampleSize);
    visitor.Field("_inRelationToObject", _inRelationToObject);
}

}  // namespace jorvel
