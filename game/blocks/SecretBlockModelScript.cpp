/*
 * Wobbles a segment along its axis on a sine wave and blends it from its normal look to its found
 * look. The material is the shared state: the setters write amplitude, speed and colours into it,
 * and Update reads amplitude and speed back each frame. Awake takes the normal values from the
 * material, so it has to run before any progress setter, which blends from those values to the
 * found ones.
 */
#include "game/blocks/SecretBlockModelScript.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/tween/Tweens.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(SecretBlockModelScript)

namespace {

constexpr const char* kSeed = "_Seed";
constexpr const char* kAxis = "_Axis";
constexpr const char* kAmplitud = "_Amplitud";
constexpr const char* kSpeed = "_Speed";
constexpr const char* kColorNormal = "_ColorNormal";
constexpr const char* kColorEmission = "_ColorEmission";

// Blends each channel, alpha included, without clamping: from 0.2 to 1.0 at p = 0.5 gives 0.6.
// Channels above 1, as in the found emission colour, pass through unchanged.
Color Blend(Color from, Color to, float p) {
    return {from.r + (to.r - from.r) * p, from.g + (to.g - from.g) * p, from.b + (to.b - from.b) * p,
            from.a + (to.a - from.a) * p};
}

}  // namespace

void SecretBlockModelScript::Awake() {
    _renderer = GetComponent<jorvel::Renderer>();
    // Taken before the renderer check because Update places the segment relative to it either way.
    // Without a renderer the amplitude reads as 0 and the segment stays at rest.
    restPosition_ = transform().localPosition();
    if (!_renderer) return;
    Material& material = _renderer->material();
    const float seed = Random::Range(0.0f, 100.0f);
    material.SetVector(kSeed, {seed, seed, 0.0f, 0.0f});
    material.SetVector(kAxis, {_direction.x, _direction.y, _direction.z, 0.0f});
    _normalTargetAmplitud = material.GetFloat(kAmplitud);
    _normalTargetSpeed = material.GetFloat(kSpeed);
    _normalTargetColorNormal = material.GetColor(kColorNormal);
    _normalTargetColorEmission = material.GetColor(kColorEmission);
    // The random seed also sets the starting phase, so segments do not wobble in step.
    phase_ = seed;
    // Writes back the colours just read, because Set also copies them to the names the lit shaders
    // use.
    Set(kColorNormal, _normalTargetColorNormal);
    Set(kColorEmission, _normalTargetColorEmission);
}

void SecretBlockModelScript::Update() {
    // Speed is added up frame by frame rather than multiplied by the total time, so a change of
    // speed alters the pace without making the segment jump.
    phase_ += Get(kSpeed) * Time::deltaTime();
    // With a unit axis, amplitude 3 swings the model 3 * 0.06 = 0.18 to each side, and amplitude
    // 0.5 only 0.03.
    transform().SetLocalPosition(restPosition_ + _direction * (Mathf::Sin(phase_) * Get(kAmplitud) * WobbleDistance));
}

float SecretBlockModelScript::Get(const char* property) const {
    return _renderer ? _renderer->drawnMaterial().GetFloat(property) : 0.0f;
}

void SecretBlockModelScript::Set(const char* property, float value) {
    if (_renderer) _renderer->material().SetFloat(property, value);
}

// The second name is chosen by comparing pointers, not text, so pass kColorNormal or
// kColorEmission themselves and not an equal string.
void SecretBlockModelScript::Set(const char* property, Color value) {
    if (!_renderer) return;
    Material& material = _renderer->material();
    material.SetColor(property, value);
    // The lit shaders read their own names.
    material.SetColor(property == kColorNormal ? "_Color" : "_EmissionColor", value);
}

void SecretBlockModelScript::OverrideAmplitud(float amplitud) {
    // Replaces the normal amplitude too, so a following SetAmplitudProgress starts from this value
    // and no longer from the one Awake read.
    _normalTargetAmplitud = amplitud;
    Set(kAmplitud, amplitud);
}

// Progress 0 gives the normal value and 1 the found one: from 3 to 0.5 at 0.4 gives 2.0.
void SecretBlockModelScript::SetAmplitudProgress(float progress) {
    Set(kAmplitud, Mathf::Lerp(_normalTargetAmplitud, _foundTargetAmplitud, progress));
}

void SecretBlockModelScript::SetSpeedProgress(float progress) {
    Set(kSpeed, Mathf::Lerp(_normalTargetSpeed, _foundTargetSpeed, progress));
}

void SecretBlockModelScript::SetColorNormalProgress(float progress) {
    Set(kColorNormal, Blend(_normalTargetColorNormal, _foundTargetColorNormal, progress));
}

void SecretBlockModelScript::SetColorEmissionProgress(float progress) {
    Set(kColorEmission, Blend(_normalTargetColorEmission, _foundTargetColorEmission, progress));
}

// At progress 1 the normal values drop out, so the result is the same whether or not a blend ran
// before.
void SecretBlockModelScript::MarkAsFound() {
    SetAmplitudProgress(1.0f);
    SetSpeedProgress(1.0f);
    SetColorNormalProgress(1.0f);
    SetColorEmissionProgress(1.0f);
}

Routine SecretBlockModelScript::PlayFoundAnimations() {
    auto tweenFloat = [this](const char* property, float end, Ease ease) {
        return Tweens::To([this, property] { return Get(property); }, [this, property](float v) { Set(property, v); },
                          end, 0.5f)
            .SetEase(ease)
            .SetTarget(*this);
    };
    tweenFloat(kAmplitud, 3.0f, Ease::InOutSine);
    co_await Seconds{0.5};
    tweenFloat(kAmplitud, _foundTargetAmplitud, Ease::InOutSine);
    tweenFloat(kSpeed, _foundTargetSpeed, Ease::OutSine);
    auto tweenColor = [this](const char* property, Color end) {
        // The start colour is read once, before the tween, because each step overwrites the
        // material's colour and blending from that would distort the curve.
        const Color start = _renderer ? _renderer->drawnMaterial().GetColor(property) : end;
        Tweens::To([] { return 0.0f; }, [this, property, start, end](float p) { Set(property, Blend(start, end, p)); },
                   1.0f, 0.5f)
            .SetEase(Ease::OutSine)
            .SetTarget(*this);
    };
    tweenColor(kColorNormal, _foundTargetColorNormal);
    tweenColor(kColorEmission, _foundTargetColorEmission);
    co_await Seconds{0.5};
    MarkAsFound();
}

// restPosition_ and phase_ are left out; Awake sets them up from the transform and the seed.
void SecretBlockModelScript::Visit(FieldVisitor& visitor) {
    visitor.Field("_direction", _direction);
    visitor.Field("_renderer", _renderer);
    visitor.Field("_foundTargetAmplitud", _foundTargetAmplitud);
    visitor.Field("_normalTargetAmplitud", _normalTargetAmplitud);
    visitor.Field("_foundTargetSpeed", _foundTargetSpeed);
    visitor.Field("_normalTargetSpeed", _normalTargetSpeed);
    visitor.Field("_foundTargetColorNormal", _foundTargetColorNormal);
    visitor.Field("_normalTargetColorNormal", _normalTargetColorNormal);
    visitor.Field("_foundTargetColorEmission", _foundTargetColorEmission);
    visitor.Field("_normalTargetColorEmission", _normalTargetColorEmission);
}

}  // namespace jorvel
