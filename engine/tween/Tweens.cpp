/*
 * Builds value tweens and sequences and hands them to the current TweenManager. Each factory pairs
 * a getter with a setter, picks a blend function and passes through Make or, for a Transform,
 * through OnTransform, which also ties the tween to that object's life. Both end in Run, which
 * registers the core and returns its handle. The getter is not called at creation: the start value
 * is read when the timeline first passes the delay, so a tween set up early starts from wherever
 * the value is by then.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace jorvel {

namespace {

template <class T>
T Lerp(const T& from, const T& to, float progress) {
    return from + (to - from) * progress;
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float progress) {
    return Quaternion::SlerpUnclamped(from, to, progress);
}

// Each angle takes its shorter way round, as a person turning an object would.
Vector3 ShorterEuler(const Vector3& start, const Vector3& end) {
    // The result may lie outside 0 to 360. From 350 to 10 the difference is +20, so the end
    // becomes 370 and the blend climbs through 360 instead of falling back by 340.
    return {start.x + Mathf::DeltaAngle(start.x, end.x), start.y + Mathf::DeltaAngle(start.y, end.y),
            start.z + Mathf::DeltaAngle(start.z, end.z)};
}

Tween Run(std::shared_ptr<TweenCore> core) {
    TweenManager* manager = TweenManager::Current();
    // Without a manager the core is dropped here and the caller gets an empty handle.
    if (!manager) return Tween();
    // The handle is made before the move below, which leaves core empty.
    Tween handle(core);
    manager->Add(std::move(core));
    return handle;
}

// Callers name T outright, because it cannot be deduced from a lambda passed as a std::function.
template <class T>
Tween Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
           typename ValueTween<T>::Mix mix = &Lerp<T>, typename ValueTween<T>::EndFromStart endFromStart = nullptr) {
    return Run(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration, mix, endFromStart));
}

// The getters and setters used here hold a bare Transform pointer, so unlike in Make the core gets
// the transform as its target, and gets it before it is registered.
template <class T>
Tween OnTransform(Transform& transform, std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
                  typename ValueTween<T>::Mix mix = &Lerp<T>,
                  typename ValueTween<T>::EndFromStart endFromStart = nullptr) {
    auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration, mix, endFromStart);
    // The tween checks that its target lives before every use of the transform.
    core->SetTarget(transform);
    return Run(std::move(core));
}

}  // namespace

Tween Tweens::To(Getter<float> getter, Setter<float> setter, float end, float duration) {
    return Make<float>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(Getter<Vector2> getter, Setter<Vector2> setter, Vector2 end, float duration) {
    return Make<Vector2>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 end, float duration) {
    return Make<Vector3>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(Getter<Color> getter, Setter<Color> setter, Color end, float duration) {
    return Make<Color>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(Getter<Quaternion> getter, Setter<Quaternion> setter, Quaternion end, float duration) {
    // Slerp replaces the default, since blending the four components in a straight line would not
    // keep a rotation at unit length.
    return Make<Quaternion>(std::move(getter), std::move(setter), end, duration, &Slerp);
}

Tween Tweens::ToAlpha(Getter<Color> getter, Setter<Color> setter, float endAlpha, float duration) {
    // The colour is read again at every step so that only the alpha is owned by the tween.
    auto set = [getter, setter = std::move(setter)](float alpha) { setter(getter().WithAlpha(alpha)); };
    // The getter is copied into both lambdas: this one reads the starting alpha, the other fetches
    // the current colour at each step. A change of red, green or blue made elsewhere during the
    // tween therefore survives.
    return Make<float>([getter] { return getter().a; }, std::move(set), endAlpha, duration);
}

Tween Tweens::Move(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return OnTransform<Vector3>(transform, [t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); }, end,
                                duration);
}

Tween Tweens::LocalMove(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return OnTransform<Vector3>(transform, [t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); },
                                end, duration);
}

Tween Tweens::LocalMoveY(Transform& transform, float end, float duration) {
    Transform* t = &transform;
    return OnTransform<float>(
        transform, [t] { return t->localPosition().y; },
        [t](float y) {
            // Reads the position afresh at each step and replaces only y, so other code or another
            // tween can move x and z at the same time.
            Vector3 p = t->localPosition();
            t->SetLocalPosition({p.x, y, p.z});
        },
        end, duration);
}

// Blends three angles rather than one rotation, so the path can differ from that of the Quaternion
// overload. ShorterEuler adjusts the end once the start is known; from 0 to 360 the difference is
// 0, so a full turn does not move at all.
Tween Tweens::Rotate(Transform& transform, Vector3 endEuler, float duration) {
    Transform* t = &transform;
    return OnTransform<Vector3>(transform, [t] { return t->eulerAngles(); },
                                [t](Vector3 e) { t->SetRotation(Quaternion::Euler(e)); }, endEuler, duration, &Lerp<Vector3>,
                                &ShorterEuler);
}

Tween Tweens::Rotate(Transform& transform, Quaternion end, float duration) {
    Transform* t = &transform;
    return OnTransform<Quaternion>(transform, [t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); },
                                   end, duration, &Slerp);
}

// Works as the Euler form of Rotate does, but reads and writes the rotation relative to the
// parent.
Tween Tweens::LocalRotate(Transform& transform, Vector3 endEuler, float duration) {
    Transform* t = &transform;
    return OnTransform<Vector3>(transform, [t] { return t->localEulerAngles(); },
                                [t](Vector3 e) { t->SetLocalRotation(Quaternion::Euler(e)); }, endEuler, duration,
                                &Lerp<Vector3>, &ShorterEuler);
}

Tween Tweens::LocalRotate(Transform& transform, Quaternion end, float duration) {
    Transform* t = &transform;
    return OnTransform<Quaternion>(transform, [t] { return t->localRotation(); },
                                   [t](Quaternion q) { t->SetLocalRotation(q); }, end, duration, &Slerp);
}

Tween Tweens::Scale(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return OnTransform<Vector3>(transform, [t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, end,
                                duration);
}

Tween Tweens::Scale(Transform& transform, float end, float duration) { return Scale(transform, Vector3(end, end, end), duration); }

// Follows the same steps as Run but returns a Sequence. The sequence is registered while still
// empty; tweens that are later marked as nested drop out of the manager's own list, so they are
// not advanced twice.
Sequence Tweens::CreateSequence() {
    TweenManager* manager = TweenManager::Current();
    if (!manager) return Sequence();
    auto core = std::make_shared<SequenceCore>();
    Sequence handle(core);
    manager->Add(std::move(core));
    return handle;
}

}  // namespace jorvel
