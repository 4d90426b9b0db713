#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"

namespace jorvel {

// Position, rotation and scale relative to a parent; world values are cached until something moves.
class Transform final : public Component {
public:
    JORVEL_COMPONENT(Transform)

    enum class Space { World, Self };

    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalPosition(Vector3 p);
    void SetLocalRotation(Quaternion q);
    void SetLocalScale(Vector3 s);
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const { return localToWorldMatrix().GetPosition(); }
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    Vector3 lossyScale() const;
    void SetPosition(Vector3 p);
    void SetRotation(Quaternion q);
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    // The axes are rotated but not scaled, so they keep unit length.
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    // The reference is to the cached matrix, whose contents change on the first read after a move;
    // copy it to keep an old pose.
    const Matrix4x4& localToWorldMatrix() const;
    // Inverted anew on each call, so keep the result when converting many points.
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    // Directions are only rotated, while TransformVector also scales: without rotation and at
    // scale 2, (1,0,0) stays (1,0,0) here and becomes (2,0,0) there.
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }

    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());

    Transform* parent() const { return parent_; }
    Transform& root();
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // The index is not checked and must lie from 0 to childCount() - 1.
    Transform& GetChild(int index) const { return *children_[index]; }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform& other) const;
    // Path of child names separated by '/', relative to this transform.
    Transform* Find(std::string_view path) const;

    // Bumped whenever the world pose may have changed; lets caches know when to refresh.
    unsigned long long version() const { return version_; }
    // Rises with each MarkDirty on any transform, so one comparison can rule out changes
    // everywhere.
    static unsigned long long GlobalVersion();

    // A watched transform is listed once when its world pose may have changed, so that its watchers
    // (the colliders on its object) update what moved without looking at everything else.
    void Watch(Component& watcher) { soleWatcher_ = watchers_++ == 0 ? &watcher : nullptr; }
    void Unwatch(Component& watcher) {
        if (--watchers_ == 0 || soleWatcher_ == &watcher) soleWatcher_ = nullptr;
    }
    // The watcher when exactly one is known; null when there are none or several.
    Component* soleWatcher() const { return soleWatcher_; }
    // The watched transforms that moved since the last ClearMoved, each once; entries of transforms
    // destroyed meanwhile are null.
    static const std::vector<Transform*>& Moved() { return moved_; }
    static void ClearMoved();

    ~Transform() override;

private:
    void MarkDirty();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 world_;
    mutable bool dirty_ = true;
    // The world rotation is asked for far more often than it changes (every camera-relative move
    // check climbs the camera rig): kept like the matrix, until the next change above or here.
    mutable Quaternion rotation_;
    mutable bool rotationDirty_ = true;
    unsigned long long version_ = 0;
    int watchers_ = 0;
    Component* soleWatcher_ = nullptr;
    static inline std::vector<Transform*> moved_;
    // Place in the moved list, -1 when not in it.
    int movedSlot_ = -1;

    friend class GameObject;
};

}  // namespace jorvel
