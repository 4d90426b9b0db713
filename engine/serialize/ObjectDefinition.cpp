/*
 * Walks a transform tree depth first and builds one nested JSON definition from it. The same root
 * is passed down through each recursive call, because every component's writer needs it to tell
 * references inside the subtree from those leading out of it.
 */
#include "engine/serialize/ObjectDefinition.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/serialize/JsonFieldWriter.h"
#include "engine/serialize/JsonValues.h"

namespace jorvel {

namespace {

Json Definition(const GameObject& object, const GameObject& root) {
    const Transform& transform = object.transform();
    Json components = Json::array();
    for (const auto& component : object.components()) {
        // The transform is among the components, but its pose goes into the object's own position,
        // rotation and scale keys below.
        if (component.get() == &transform) continue;
        Json fields{{"type", component->TypeName()}};
        // Written only when false, so a component without this key was enabled.
        if (!component->enabled()) fields["enabled"] = false;
        JsonFieldWriter writer(fields, &root);
        component->Visit(writer);
        components.push_back(std::move(fields));
    }
    Json children = Json::array();
    // Children already marked for destruction are left out with everything below them; the root
    // itself is not tested.
    for (const Transform* child : transform.children())
        if (!child->gameObject().destroyRequested()) children.push_back(Definition(child->gameObject(), root));
    // The pose is local, so the root's is relative to its parent and not in world space.
    return Json{{"name", object.name()},
                {"position", JsonValues::FromVector3(transform.localPosition())},
                {"rotation", JsonValues::FromQuaternion(transform.localRotation())},
                {"scale", JsonValues::FromVector3(transform.localScale())},
                {"active", object.activeSelf()},
                {"layer", object.layer()},
                {"tag", object.tag()},
                {"components", std::move(components)},
                {"children", std::move(children)}};
}

}  // namespace

Json ObjectDefinition::Of(const GameObject& root) { return Definition(root, root); }

}  // namespace jorvel
