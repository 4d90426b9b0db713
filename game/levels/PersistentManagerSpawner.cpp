/*
 * Creates the manager object from its template in Awake unless an object with the template's tag
 * is found, so many scenes can carry a spawner and still share one manager.
 */
#include "game/levels/PersistentManagerSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/serialize/Prefab.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(PersistentManagerSpawner)

void PersistentManagerSpawner::Awake() {
    // The template is dereferenced for its tag below, so a missing one has to end the method here.
    if (!_managerPrefab) {
        Log::Error("The persistent manager spawner of " + name() + " has no manager template");
        return;
    }
    // The template's tag is how an existing manager object is recognised.
    if (GameObject::FindWithTag(_managerPrefab->tag())) return;
    Instantiate(*_managerPrefab);
}

void PersistentManagerSpawner::Visit(FieldVisitor& visitor) { visitor.Field("_managerPrefab", _managerPrefab); }

}  // namespace jorvel
