/*
 * Keeps binding overrides in the player preferences as JSON under a single key. The component
 * loads them when enabled and saves them when disabled, while other code can save at once through
 * SaveGameActions.
 */
#include "game/input/RebindSaveLoad.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/serialize/ComponentRegistry.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(RebindSaveLoad)

void RebindSaveLoad::Load(InputActionAsset& actions) {
    const std::string stored = PlayerPrefs::GetString(PrefsKey);
    // Nothing stored yet, so the actions stay as they are.
    if (stored.empty()) return;
    if (actions.LoadBindingOverridesFromJson(stored)) return;
    Log::Error("The stored key bindings could not be read; the default bindings are used");
    // Clears whatever a failed load may have applied before it stopped.
    actions.RemoveAllBindingOverrides();
}

void RebindSaveLoad::Save(const InputActionAsset& actions) {
    PlayerPrefs::SetString(PrefsKey, actions.SaveBindingOverridesAsJson());
    PlayerPrefs::Save();
}

void RebindSaveLoad::LoadGameActions() {
    // Instance is used only after Exists has confirmed there is an input system.
    if (InputSystem::Exists()) Load(InputSystem::Instance().actions());
}

void RebindSaveLoad::SaveGameActions() {
    if (InputSystem::Exists()) Save(InputSystem::Instance().actions());
}

void RebindSaveLoad::OnEnable() { LoadGameActions(); }

void RebindSaveLoad::OnDisable() { SaveGameActions(); }

}  // namespace jorvel
