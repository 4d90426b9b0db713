#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Storage.h"
#include "engine/ui/Text.h"
#include "game/blocks/SelectBlock.h"
#include "game/blocks/ToggleKeyBlock.h"

namespace jorvel::test {

// Menu pieces made in code, in the active scene; they wake at once and start with the next frame.
inline Text& AddText(const std::string& name) { return GameObject::Create(name).AddComponent<Text>(); }
inline SelectBlock& AddSelectBlock(const std::string& name) { return GameObject::Create(name).AddComponent<SelectBlock>(); }
inline ToggleKeyBlock& AddToggle(const std::string& name) { return GameObject::Create(name).AddComponent<ToggleKeyBlock>(); }

inline std::string SaveFileText() { return Storage::ReadAllText(DataFolder::path() + "/Jorvel.json").value_or(""); }

}  // namespace jorvel::test
