/*
 * Computes UI rectangles from anchors and keeps each one in step with its object's Transform.
 * Sizes are worked out on demand, climbing to the parent's rectangle where needed, while positions
 * are pushed into the transform by SyncTransform, which also takes in moves made directly on the
 * transform. Setters sync before and after a change, and the matrix functions sync the element and
 * its ancestors before reading transforms. The synced fields remember the last write, which tells
 * the two directions apart.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/AnimatedProperty.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/Canvas.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(RectTransform)

namespace {

bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

bool RegisterAnimatable() {
    for (int axis = 0; axis < 2; ++axis) {
        std::string suffix = axis == 0 ? ".x" : ".y";
        // axis is captured by value, as the accessors can run after the loop has ended. The setter
        // reads both axes back and replaces one, so animating x leaves y alone.
        AnimatedProperty::RegisterAccessors<RectTransform>(
            "RectTransform.anchoredPosition" + suffix, [axis](RectTransform& r) { return r.anchoredPosition()[axis]; },
            [axis](RectTransform& r, float v) {
                Vector2 p = r.anchoredPosition();
                p[axis] = v;
                r.SetAnchoredPosition(p);
            });
        AnimatedProperty::RegisterAccessors<RectTransform>(
            "RectTransform.sizeDelta" + suffix, [axis](RectTransform& r) { return r.sizeDelta()[axis]; },
            [axis](RectTransform& r, float v) {
                Vector2 s = r.sizeDelta();
                s[axis] = v;
                r.SetSizeDelta(s);
            });
    }
    return true;
}

const bool animatable = RegisterAnimatable();

}  // namespace

Vector2 RectTransform::anchoredPosition() {
    SyncTransform();
    return anchoredPosition_;
}

// The first sync takes in an outside move of the transform while the old anchors still hold; the
// second writes the place the new ones give. anchoredPosition_ is kept, so the element follows its
// anchors.
void RectTransform::SetAnchorMin(Vector2 value) {
    SyncTransform();
    anchorMin_ = value;
    SyncTransform();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    SyncTransform();
    anchorMax_ = value;
    SyncTransform();
}

void RectTransform::SetPivot(Vector2 value) {
    SyncTransform();
    pivot_ = value;
    SyncTransform();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    SyncTransform();
    anchoredPosition_ = value;
    SyncTransform();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    SyncTransform();
    sizeDelta_ = value;
    SyncTransform();
}

Vector2 RectTransform::offsetMin() { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // offsetMin() syncs, so the fields below are current. On an axis with pivot 0.5, size 100 and
    // position 0, a value of -30 gives offset 20, size 80 and position 10: the corners become -30
    // and 50.
    Vector2 offset = value - offsetMin();
    sizeDelta_ -= offset;
    SetAnchoredPosition(anchoredPosition_ + Vector2::Scale(offset, Vector2::one() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    sizeDelta_ += offset;
    SetAnchoredPosition(anchoredPosition_ + Vector2::Scale(offset, pivot_));
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const { return RectIn(nullptr); }

Rect RectTransform::RectWithin(const Rect& parent) const { return RectIn(&parent); }

Rect RectTransform::RectIn(const Rect* parent) const {
    Vector2 size = sizeDelta_;
    auto* ownCanvas = GetComponent<Canvas>();
    // A root overlay canvas ignores its anchors and sizeDelta_. Elsewhere the anchors' span is
    // added: in a parent 800 wide, anchors 0 and 1 with a sizeDelta_ of -20 give 780. With no
    // parent rectangle, sizeDelta_ alone is the size.
    if (ownCanvas && ownCanvas->isRootCanvas() && ownCanvas->renderMode == Canvas::RenderMode::ScreenSpaceOverlay)
        size = ownCanvas->screenSpaceSize();
    else if (parent)
        size = Vector2::Scale(parent->size(), anchorMax_ - anchorMin_) + sizeDelta_;
    else if (RectTransform* parentTransform = parentRect())
        size = Vector2::Scale(parentTransform->rect().size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    // The pivot picks the point between the anchors. In a parent spanning x -400 to 400, anchors
    // 0.25 and 0.75 with pivot 0 give 0.25, so x is -200.
    Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parent.position() + Vector2::Scale(parent.size(), anchor);
}

void RectTransform::SyncTransform() {
    // Without a RectTransform on the direct parent nothing is written, and the element stays where
    // its transform puts it.
    if (RectTransform* parent = parentRect()) SyncTransform(parent->rect());
}

void RectTransform::SyncTransform(const Rect& parent) {
    Vector3 local = transform().localPosition();
    Vector2 current(local.x, local.y);
    // If the transform differs from the last write but anchoredPosition_ does not, something else
    // moved it. The old reference is subtracted because that move was made against the old layout.
    // When both changed, anchoredPosition_ wins.
    if (synced_ && !Same(current, syncedLocal_) && Same(anchoredPosition_, syncedAnchored_))
        anchoredPosition_ = current - syncedReference_;
    Vector2 reference = AnchorReference(parent);
    Vector2 wanted = reference + anchoredPosition_;
    if (!synced_ || !Same(wanted, current)) transform().SetLocalPosition({wanted.x, wanted.y, local.z});
    synced_ = true;
    syncedLocal_ = wanted;
    syncedAnchored_ = anchoredPosition_;
    syncedReference_ = reference;
}

void RectTransform::SyncChain() {
    // Going upwards is fine: each sync needs the parent's rectangle, which comes from sizes and
    // pivots and not from the parent's transform.
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* rect = t->gameObject().GetComponent<RectTransform>()) rect->SyncTransform();
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

Matrix4x4 RectTransform::localToCanvasMatrix() {
    SyncChain();
    Canvas* root = canvas();
    if (!root) return transform().localToWorldMatrix();
    return root->transform().worldToLocalMatrix() * transform().localToWorldMatrix();
}

Matrix4x4 RectTransform::localToScreenOrWorldMatrix() {
    Canvas* root = canvas();
    if (!root) {
        SyncChain();
        return transform().localToWorldMatrix();
    }
    return root->canvasToWorldMatrix() * localToCanvasMatrix();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    Matrix4x4 m = localToScreenOrWorldMatrix();
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners) corner = m.MultiplyPoint3x4(corner);
    return corners;
}

Rect RectTransform::canvasRect() {
    Matrix4x4 m = localToCanvasMatrix();
    Vector2 origin;
    // The matrix puts the origin at the canvas's pivot. For a canvas 1920 wide with pivot 0.5 the
    // lower-left corner is x -960, and subtracting it turns -960 into 0.
    if (Canvas* root = canvas()) {
        if (auto* canvasRectTransform = root->GetComponent<RectTransform>()) origin = canvasRectTransform->rect().min();
    }
    Vector2 lo(Mathf::Infinity, Mathf::Infinity);
    Vector2 hi(-Mathf::Infinity, -Mathf::Infinity);
    for (Vector3 corner : GetLocalCorners()) {
        Vector3 p = m.MultiplyPoint3x4(corner);
        lo = {Mathf::Min(lo.x, p.x), Mathf::Min(lo.y, p.y)};
        hi = {Mathf::Max(hi.x, p.x), Mathf::Max(hi.y, p.y)};
    }
    return Rect::MinMax(lo - origin, hi - origin);
}

void RectTransform::Visit(FieldVisitor& visitor) {
    visitor.Field("anchorMin", anchorMin_);
    visitor.Field("anchorMax", anchorMax_);
    visitor.Field("pivot", pivot_);
    visitor.Field("anchoredPosition", anchoredPosition_);
    visitor.Field("sizeDelta", sizeDelta_);
}

}  // namespace jorvel
