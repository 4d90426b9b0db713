/*
 * Counts nested batches and, when the last one closes, clears the pending mark on the enlisted
 * objects before activating those still active in the hierarchy and not due for destruction.
 */
#include "engine/core/ActivationBatch.h"

#include "engine/core/GameObject.h"

namespace jorvel {

namespace {
int depth = 0;
std::vector<Ref<GameObject>>& Pending() {
    static std::vector<Ref<GameObject>> pending;
    return pending;
}
}  // namespace

ActivationBatch::ActivationBatch() { ++depth; }

ActivationBatch::~ActivationBatch() {
    if (--depth > 0) return;
    std::vector<Ref<GameObject>> objects;
    // The swap empties the shared list, so a batch opened during activation starts with its own.
    objects.swap(Pending());
    for (auto& ref : objects)
        if (GameObject* o = ref.get()) o->pendingActivation_ = false;
    for (auto& ref : objects)
        if (GameObject* o = ref.get(); o && o->activeInHierarchy() && !o->destroyRequested()) o->ActivateComponents();
}

bool ActivationBatch::Open() { return depth > 0; }

void ActivationBatch::Enlist(GameObject& object) {
    object.pendingActivation_ = true;
    Pending().emplace_back(object);
}

}  // namespace jorvel
