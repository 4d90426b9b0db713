/*
 * Keeps the list of enabled canvases and places their rect transforms. UpdateLayout starts at each
 * root canvas and SyncSubtree walks down from there, handing every child the rectangle of its
 * parent, so a parent is settled before its children. Canvases below another canvas are reached
 * through that walk.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace jorvel {

namespace {

// The comma expression is there for its side effect: the factory is registered during static
// initialisation.
const bool registered = (Engine::RegisterSystemFactory([](Engine& engine) {
                             engine.AddSystem(std::make_unique<UiSystem>());
                         }),
                         true);

// `parent`: the parent's rectangle, null when the parent has no rect transform (nothing to anchor to).
void SyncSubtree(Transform& transform, const Rect* parent) {
    if (!transform.gameObject().activeInHierarchy()) return;
    // Stays empty for an object without a rect transform, so its children get no parent rectangle,
    // even if one exists further up.
    std::optional<Rect> own;
    if (auto* rect = transform.gameObject().GetComponent<RectTransform>()) {
        if (parent) rect->SyncTransform(*parent);
        own = parent ? rect->RectWithin(*parent) : rect->rect();
    }
    for (Transform* child : transform.children()) SyncSubtree(*child, own ? &*own : nullptr);
}

}  // namespace

UiSystem* UiSystem::Current() { return Engine::Exists() ? Engine::Current().FindSystem<UiSystem>() : nullptr; }

void UiSystem::Register(Canvas& canvas) {
    // A second call keeps the canvas at its first place. The pointers are not owned, so a canvas
    // must be unregistered before it is destroyed.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) { std::erase(canvases_, &canvas); }

std::vector<Canvas*> UiSystem::RootCanvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : canvases_)
        if (canvas->isRootCanvas()) roots.push_back(canvas);
    // Stable, to keep the enabling order among equals: A, B, C with orders 1, 0, 1 come out as B,
    // A, C.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void UiSystem::UpdateLayout() {
    for (Canvas* canvas : RootCanvases()) {
        Transform* above = canvas->transform().parent();
        RectTransform* parentRect = above ? above->gameObject().GetComponent<RectTransform>() : nullptr;
        const std::optional<Rect> parent = parentRect ? std::optional<Rect>(parentRect->rect()) : std::nullopt;
        SyncSubtree(canvas->transform(), parent ? &*parent : nullptr);
    }
}

}  // namespace jorvel
