/*
 * Keeps a single instance reachable through a static reference: Awake claims it or destroys the
 * newcomer's object, and the engine's reset callback clears it.
 */
#include "game/input/TouchInputManager.h"

#include "engine/core/Engine.h"
#include "engine/serialize/ComponentRegistry.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(TouchInputManager)

const bool TouchInputManager::resetRegistered_ = [] {
    Engine::RegisterReset([] { instance_.reset(); });
    return true;
}();

void TouchInputManager::Awake() {
    if (instance_ && instance_.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance_ = Ref<TouchInputManager>(this);
}

}  // namespace jorvel
