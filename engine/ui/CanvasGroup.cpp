/*
 * Works out how strongly canvas groups fade an object. EffectiveAlpha walks the parents and feeds
 * each object's groups through Apply, from the root down.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/AnimatedProperty.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(CanvasGroup)

namespace {
const bool animatable = AnimatedProperty::RegisterMember<CanvasGroup>("CanvasGroup.alpha", &CanvasGroup::alpha);
}

float CanvasGroup::Apply(const GameObject& object, float inherited) {
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        // With 0.5 inherited and an alpha of 0.8 the result is 0.4, or 0.8 when parents are
        // ignored; that also discards groups handled earlier on the same object.
        inherited = group->ignoreParentGroups ? group->alpha : inherited * group->alpha;
    }
    return inherited;
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const Transform* t = &object.transform(); t; t = t->parent()) chain.push_back(&t->gameObject());
    float alpha = 1.0f;
    // The chain was gathered from the object upwards, so it is read backwards: a group can only
    // override what lies above it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) alpha = Apply(**it, alpha);
    return alpha;
}

void CanvasGroup::Visit(FieldVisitor& visitor) {
    visitor.Field("alpha", alpha);
    visitor.Field("interactable", interactable);
    visitor.Field("blocksRaycasts", blocksRaycasts);
    visitor.Field("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace jorvel
