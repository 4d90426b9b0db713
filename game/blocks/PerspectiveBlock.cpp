/*
 * Tumbles a block's inner models and rescales their container when the view mode changes. Start
 * connects to the change event and plays the effect once for the current mode, and OnDestroy ends
 * the connection. Update does not look at the mode, so the tumbling goes on in both views.
 */
#include "game/blocks/PerspectiveBlock.h"

#include "engine/core/Time.h"
#include "engine/math/Perlin.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/tween/Tweens.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(PerspectiveBlock)

void PerspectiveBlock::Visit(FieldVisitor& visitor) {
    BlockBase::Visit(visitor);
    visitor.Field("_innerModelRotationSpeed", _innerModelRotationSpeed);
    visitor.Field("_innerModels", _innerModels);
    visitor.Field("_innerModelContainer", _innerModelContainer);
    visitor.Field("_particleSystem", _particleSystem);
}

void PerspectiveBlock::Start() {
    viewChanged_ = Perspective::OnPerspectiveChanged.Connect([this](Perspective::Mode m) { PlayViewEffect(m); });
    // Applies the mode already in force, for a block that starts after the last change.
    PlayViewEffect(Perspective::Current());
    BlockBase::Start();
}

void PerspectiveBlock::OnDestroy() {
    // The handler captures this, so it must not be called once the block is gone.
    viewChanged_.Disconnect();
    BlockBase::OnDestroy();
}

void PerspectiveBlock::PlayViewEffect(Perspective::Mode mode) {
    if (!_innerModelContainer) return;
    Transform& container = _innerModelContainer->transform();
    Sequence sequence = Tweens::CreateSequence();
    if (mode == Perspective::Mode::TwoDimensional) {
        if (_particleSystem) _particleSystem->Play();
        sequence.Append(Tweens::Scale(container, 1.5f, 1.5f).SetEase(Ease::OutElastic));
    } else {
        if (_particleSystem) _particleSystem->Stop();
        // Only the change to 3D waits; the one to 2D starts at once.
        sequence.AppendInterval(0.3f);
        sequence.Append(Tweens::Scale(container, 0.75f, 1.0f).SetEase(Ease::OutExpo));
    }
    sequence.SetTarget(container);
}

void PerspectiveBlock::Update() {
    const float now = Time::time();
    for (std::size_t i = 0; i < _innerModels.size(); ++i) {
        GameObject* model = _innerModels[i].get();
        if (!model) continue;
        // Models read the noise 100 apart so that they do not turn in step: at speed 1 and time 5,
        // model 0 reads at 5 and model 2 at 205.
        const float b = static_cast<float>(i) * 100.0f + _innerModelRotationSpeed * now;
        model->transform().SetRotation(
            Quaternion::Euler(360.0f * Perlin::Noise(b, 0.0f), 360.0f * Perlin::Noise(0.0f, b),
                              360.0f * Perlin::Noise(b, b)));
    }
}

}  // namespace jorvel
