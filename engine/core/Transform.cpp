/*
 * Stores each pose relative to its parent and works out world matrices and rotations on demand.
 * Setters for world values convert to the parent's space and go through the local setters, which
 * call MarkDirty when something changed. MarkDirty invalidates the whole subtree, bumps the
 * versions and lists watched transforms as moved. Reading a world value then refreshes the stale
 * ancestors first and caches the result.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace jorvel {

namespace {

unsigned long long globalVersion = 0;

// The flag exists only so that its initializer registers the reset at program start; the moved
// list is static and not tied to one Engine.
const bool resetRegistered = (Engine::RegisterReset([] { Transform::ClearMoved(); }), true);


// a * b for two poses, whose last rows are 0 0 0 1: the same sums as the full product, without that row.
Matrix4x4 AffineProduct(const Matrix4x4& a, const Matrix4x4& b) {
    // The loops leave the last row alone, so this relies on a new Matrix4x4 having 0 0 0 1 there.
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 3; ++row) {
            float sum = a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col);
            r(row, col) = col == 3 ? sum + a(row, 3) : sum;
        }
    return r;
}

// The common pose of blocks and of what they carry: neither turned nor scaled.
bool OnlyMoved(Quaternion q, Vector3 s) {
    // The comparison is exact. A quaternion with w = -1 is no rotation either, but merely takes
    // the slower full product.
    return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f && s.x == 1.0f && s.y == 1.0f && s.z == 1.0f;
}

// `parent` moved to `p`: the same matrix as the product with a translation, cheaper.
Matrix4x4 MovedFrom(const Matrix4x4& parent, Vector3 p) {
    Matrix4x4 m = parent;
    Vector3 origin = parent.MultiplyPoint3x4(p);
    m(0, 3) = origin.x;
    m(1, 3) = origin.y;
    m(2, 3) = origin.z;
    return m;
}

// Exactly equal; Vector3's == allows a tolerance.
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

unsigned long long Transform::GlobalVersion() { return globalVersion; }

void Transform::ClearMoved() {
    for (Transform* t : moved_)
        if (t) t->movedSlot_ = -1;
    moved_.clear();
}

Transform::~Transform() {
    // The entry is nulled rather than erased, since erasing would shift the others away from their
    // stored slots.
    if (movedSlot_ >= 0 && movedSlot_ < static_cast<int>(moved_.size()) && moved_[movedSlot_] == this)
        moved_[movedSlot_] = nullptr;
}

// The walk does not stop at transforms that are already dirty: each descendant's version must rise
// with every change, and a cached matrix is returned without a look at its ancestors. Moving a
// parent with two leaf children adds 3 to globalVersion. A watched child is listed even if its
// parent is not watched.
void Transform::MarkDirty() {
    ++globalVersion;
    ++version_;
    dirty_ = true;
    rotationDirty_ = true;
    if (watchers_ > 0 && movedSlot_ < 0) {
        movedSlot_ = static_cast<int>(moved_.size());
        moved_.push_back(this);
    }
    for (Transform* child : children_) child->MarkDirty();
}

// Setting the value a transform already has changes nothing, so it leaves every cache valid.
void Transform::SetLocalPosition(Vector3 p) {
    if (Same(p, localPosition_)) return;
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion q) {
    // Normalizing comes first, so a scaled copy of the current rotation can count as unchanged.
    Quaternion normalized = q.normalized();
    if (normalized.x == localRotation_.x && normalized.y == localRotation_.y && normalized.z == localRotation_.z &&
        normalized.w == localRotation_.w)
        return;
    localRotation_ = normalized;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    if (Same(s, localScale_)) return;
    localScale_ = s;
    MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        if (!OnlyMoved(localRotation_, localScale_)) {
            Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
            world_ = parent_ ? AffineProduct(parent_->localToWorldMatrix(), local) : local;
        } else if (parent_) {
            world_ = MovedFrom(parent_->localToWorldMatrix(), localPosition_);
        } else {
            world_ = Matrix4x4::Translate(localPosition_);
        }
        dirty_ = false;
    }
    return world_;
}

Quaternion Transform::rotation() const {
    if (rotationDirty_) {
        // Normalizing at each level keeps rounding errors from building up down a deep hierarchy.
        rotation_ = parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
        rotationDirty_ = false;
    }
    return rotation_;
}

// Multiplies the scales axis by axis and ignores rotations, so below a turned, unevenly scaled
// parent it is only an approximation.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent * local, so local is the parent's inverse * q, in that order.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::Translate(Vector3 delta, Space space) {
    // In Self space the delta is turned but not scaled: one unit forward stays one world unit even
    // at scale 2.
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    Quaternion r = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (space == Space::Self) SetLocalRotation(localRotation_ * r);
    else SetRotation(r * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion r = Quaternion::AngleAxis(degrees, axis);
    // The offset from the point is turned, then added back: 180 degrees about the y axis through
    // the origin takes (1, 0, 0) to (-1, 0, 0).
    SetPosition(point + r * (position() - point));
    SetRotation(r * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 direction = worldPosition - position();
    // A target at the transform's own position gives no direction, so the rotation is kept.
    if (direction.sqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Hanging a transform below itself or a descendant would close a loop, and the walks up to the
    // root would never end.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;
    // World values and the active state depend on the old parent, so they are read before the
    // links change.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = gameObject().activeInHierarchy();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * worldRot).normalized() : worldRot;
        Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
        // With world scale 6 under a parent of scale 2 the local scale becomes 3. A parent axis of
        // 0 cannot be undone, so the world scale is taken as it is.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)};
    }
    // Needed even if the world pose stays, because the caches and versions below must follow the
    // new chain of parents.
    MarkDirty();
    gameObject().OnParentChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C and gives B,
    // C, A. Values out of range go to the nearest end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

bool Transform::IsChildOf(const Transform& other) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

// An empty path returns this transform. Each step takes the first child of that name and never
// goes back: if the first "a" has no "b", "a/b" gives null even when a second "a" has one.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->gameObject().name() == part) {
                next = child;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

}  // namespace jorvel
