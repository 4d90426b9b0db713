/*
 * Keeps a scene's objects in one owning list and finds the roots by asking each transform for a
 * parent. Adopt puts an object in, Release hands its ownership back, and Clear destroys tree after
 * tree until nothing is left.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <iterator>

#include "engine/core/GameObject.h"

namespace jorvel {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() { Clear(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (!o->transform().parent()) roots.push_back(o.get());
    return roots;
}

int Scene::rootCount() const {
    return static_cast<int>(std::count_if(objects_.begin(), objects_.end(),
                                          [](const auto& o) { return !o->transform().parent(); }));
}

void Scene::Clear() {
    // Destroying a root can remove many entries at once, so the newest object is looked up afresh
    // on each pass.
    while (!objects_.empty()) {
        GameObject& last = *objects_.back();
        last.transform().root().gameObject().DestroyNow();
    }
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    objects_.push_back(std::move(object));
    return *objects_.back();
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    // Clearing and destroying subtrees release the newest objects first: search from the back.
    auto it = std::find_if(objects_.rbegin(), objects_.rend(), [&](const auto& o) { return o.get() == &object; });
    if (it == objects_.rend()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    // A reverse iterator's base() lies one past its element: for the last of three, it.base() is
    // index 3 and next(it).base() index 2.
    objects_.erase(std::next(it).base());
    return owned;
}

}  // namespace jorvel
