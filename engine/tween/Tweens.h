#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace jorvel {

class Transform;

// Creates tweens on the current Engine's TweenManager. Without an Engine they return dead handles.
class Tweens {
public:
    template <class T>
    using Getter = std::function<T()>;
    template <class T>
    using Setter = std::function<void(T)>;

    static Tween To(Getter<float> getter, Setter<float> setter, float end, float duration);
    static Tween To(Getter<Vector2> getter, Setter<Vector2> setter, Vector2 end, float duration);
    static Tween To(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 end, float duration);
    static Tween To(Getter<Color> getter, Setter<Color> setter, Color end, float duration);
    // Spherical interpolation along the shorter arc.
    static Tween To(Getter<Quaternion> getter, Setter<Quaternion> setter, Quaternion end, float duration);
    // Tweens only the alpha of a colour property.
    static Tween ToAlpha(Getter<Color> getter, Setter<Color> setter, float endAlpha, float duration);

    static Tween Move(Transform& transform, Vector3 end, float duration);
    static Tween LocalMove(Transform& transform, Vector3 end, float duration);
    static Tween LocalMoveY(Transform& transform, float end, float duration);
    // Euler angles, each taking its shorter way round.
    static Tween Rotate(Transform& transform, Vector3 endEuler, float duration);
    static Tween Rotate(Transform& transform, Quaternion end, float duration);
    static Tween LocalRotate(Transform& transform, Vector3 endEuler, float duration);
    static Tween LocalRotate(Transform& transform, Quaternion end, float duration);
    static Tween Scale(Transform& transform, Vector3 end, float duration);
    static Tween Scale(Transform& transform, float end, float duration);

    static Sequence CreateSequence();
};

}  // namespace jorvel
