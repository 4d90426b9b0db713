/*
 * Builds minimal UI hierarchies for tests: a root canvas on a screen of known size, and child
 * elements whose rects are fully specified. ScreenCanvas comes first, since Element needs a parent
 * to attach to.
 */
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace jorvel::test {

// Filled by position in brace lists, so the field order matters to callers. The defaults centre a
// 100 x 100 element on its parent.
struct Placement {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position;
    Vector2 size{100.0f, 100.0f};
};

inline GameObject& Element(GameObject& parent, const std::string& name, const Placement& placement) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchorMin(placement.anchorMin);
    rect.SetAnchorMax(placement.anchorMax);
    rect.SetPivot(placement.pivot);
    rect.SetSizeDelta(placement.size);
    rect.SetAnchoredPosition(placement.position);
    return object;
}

// A screen-space canvas filling a screen of the given pixels, scaled to 1920 x 1080 by default.
inline GameObject& ScreenCanvas(Vector2 screen, const std::string& name = "Canvas") {
    // The screen size is set before the canvas exists, so the canvas never starts out with an
    // earlier test's size.
    Screen::Set(static_cast<int>(screen.x), static_cast<int>(screen.y), 96.0f);
    GameObject& object = GameObject::Create(name);
    object.AddComponent<RectTransform>();
    object.AddComponent<Canvas>();
    return object;
}

// The object must have a RectTransform, as the result is dereferenced unchecked.
inline RectTransform& RectOf(GameObject& object) { return *object.GetComponent<RectTransform>(); }

}  // namespace jorvel::test
