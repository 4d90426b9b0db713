/*
 * Turns the running game into JSON that a script can read. Line walks the loaded scenes depth
 * first, picks the objects asked for, has Object describe them, and wraps the result with time,
 * frame, active scene and undo depth. Object visits components with a JsonFieldWriter, so their
 * fields come out as the visitors write them.
 */
#include "engine/serialize/StateDump.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/serialize/JsonFieldWriter.h"
#include "engine/serialize/JsonValues.h"
#include "engine/serialize/ObjectPath.h"

namespace jorvel {

namespace {

// A function-local static is built on first use, so the counter can be set even while other static
// objects are still being initialised.
std::function<int()>& UndoCount() {
    static std::function<int()> count;
    return count;
}

// World poses carry float noise (0.99999994); a dump is read by scripts, so it shows 1e-4 steps.
float Tidy(float value) {
    float rounded = std::round(value * 1e4f) / 1e4f;
    // -0.00003 rounds to -0.0, which compares equal to 0 and is replaced here, so zero is not
    // printed with a minus sign.
    return rounded == 0.0f ? 0.0f : rounded;
}

Json TidyVector(Vector3 v) { return JsonValues::FromVector3({Tidy(v.x), Tidy(v.y), Tidy(v.z)}); }

void CollectHierarchy(GameObject& object, std::vector<GameObject*>& out) {
    // Returning before the children leaves out the whole subtree of an object awaiting
    // destruction.
    if (object.destroyRequested()) return;
    out.push_back(&object);
    for (Transform* child : object.transform().children()) CollectHierarchy(child->gameObject(), out);
}

std::vector<GameObject*> AllObjects() {
    std::vector<GameObject*> objects;
    for (Scene* scene : Engine::Current().scenes().loaded())
        for (GameObject* root : scene->GetRootGameObjects()) CollectHierarchy(*root, objects);
    return objects;
}

}  // namespace

void StateDump::SetUndoCount(std::function<int()> count) { UndoCount() = std::move(count); }

Json StateDump::Object(const GameObject& object) {
    Json components = Json::object();
    for (const auto& component : object.components()) {
        // The transform is reported through position and rotation below. An object awaiting
        // destruction keeps an empty components object.
        if (component.get() == &object.transform() || object.destroyRequested()) continue;
        Json fields = Json::object();
        JsonFieldWriter writer(fields);
        component->Visit(writer);
        if (!component->enabled()) fields["enabled"] = false;
        std::string key(component->TypeName());
        // Without a unique key a later component would overwrite an earlier one. Three components
        // of type T become "T", "T (2)" and "T (3)".
        for (int n = 2; components.contains(key); ++n) key = std::string(component->TypeName()) + " (" + std::to_string(n) + ")";
        components[key] = std::move(fields);
    }
    Transform& transform = object.transform();
    return Json{{"name", object.name()},
                {"path", ObjectPath::Of(object)},
                {"active", object.activeSelf()},
                {"layer", object.layer()},
                {"position", TidyVector(transform.position())},
                {"rotation", JsonValues::FromQuaternion(transform.rotation())},
                {"components", std::move(components)}};
}

std::string StateDump::Line(const std::vector<std::string>& names) {
    std::vector<GameObject*> all = AllObjects();
    Json objects = Json::array();
    auto add = [&](GameObject& o) { objects.push_back(Object(o)); };
    if (names.empty()) {
        for (GameObject* o : all) add(*o);
    } else {
        // Output follows the order of names first and the hierarchy second. An object matched by
        // two entries, say its name and its path, is written twice.
        for (const std::string& name : names)
            for (GameObject* o : all)
                if (o->name() == name || ObjectPath::Of(*o) == name) add(*o);
    }
    Engine& engine = Engine::Current();
    double t = std::round(engine.time().unscaledTime * 1e6) / 1e6;
    Json line{{"t", t},
              {"frame", engine.time().frameCount},
              {"scene", engine.scenes().active().name()},
              {"undo", UndoCount() ? UndoCount()() : 0},
              {"objects", std::move(objects)}};
    // Indent -1 keeps the dump on one line. The replace handler puts U+FFFD in place of invalid
    // UTF-8, where the default one would throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace jorvel
