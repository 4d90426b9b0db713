/*
 * Asks the scene manager, on Awake, to keep the whole object through scene changes.
 */
#include "game/levels/DoNotDestoryOnLoad.h"

#include "engine/core/SceneSystem.h"
#include "engine/serialize/ComponentRegistry.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(DoNotDestoryOnLoad)

void DoNotDestoryOnLoad::Awake() { SceneManager::DontDestroyOnLoad(gameObject()); }

}  // namespace jorvel
