/*
 * Works out how a canvas maps its units to the screen or the world, and where it sits among nested
 * canvases. scaleFactor is the base: screenSpaceSize divides the screen by it, and
 * canvasToWorldMatrix scales by it after placing the pivot. Enabling and disabling adds the canvas
 * to the UiSystem or takes it out, nested canvases included.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(Canvas)

namespace {

Vector2 ScreenSize() {
    // At least one pixel each way, since the logarithm of zero in scaleFactor would be minus
    // infinity.
    return {static_cast<float>(std::max(Screen::width(), 1)), static_cast<float>(std::max(Screen::height(), 1))};
}

}  // namespace

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    // Does not stop at the first canvas found: later hits lie higher up, so the last one is the
    // outermost.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* canvas = t->gameObject().GetComponent<Canvas>()) root = canvas;
    return *root;
}

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1.0f;
    if (scaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor > 0.0f ? constantScaleFactor : 1.0f;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    Vector2 screen = ScreenSize();
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    float match = Mathf::Clamp01(matchWidthOrHeight);
    // Blending logarithms treats doubling and halving as opposites. With a match of 0.5, a screen
    // twice as wide and half as tall as the reference gives 1 and -1, hence 0 and a factor of 1;
    // averaging the plain ratios would give 1.25.
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, match));
}

Vector2 Canvas::screenSpaceSize() const { return ScreenSize() / scaleFactor(); }

Matrix4x4 Canvas::canvasToWorldMatrix() const {
    if (renderMode == RenderMode::WorldSpace) return transform().localToWorldMatrix();
    Vector2 pivot(0.5f, 0.5f);
    if (auto* rect = GetComponent<RectTransform>()) pivot = rect->pivot();
    Vector2 screen = ScreenSize();
    float s = scaleFactor();
    // Puts the canvas origin at the pivot's pixel: a centre pivot on a 1920 by 1080 screen lands
    // at (960, 540).
    return Matrix4x4::TRS({pivot.x * screen.x, pivot.y * screen.y, 0.0f}, Quaternion::identity(), {s, s, 1.0f});
}

void Canvas::Visit(FieldVisitor& visitor) {
    visitor.Field("renderMode", renderMode);
    visitor.Field("sortingOrder", sortingOrder);
    visitor.Field("scaleMode", scaleMode);
    visitor.Field("constantScaleFactor", constantScaleFactor);
    visitor.Field("referenceResolution", referenceResolution);
    visitor.Field("matchWidthOrHeight", matchWidthOrHeight);
}

void Canvas::OnEnable() {
    if (UiSystem* ui = UiSystem::Current()) ui->Register(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* ui = UiSystem::Current()) ui->Unregister(*this);
}

}  // namespace jorvel
