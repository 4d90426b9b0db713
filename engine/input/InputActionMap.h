/*
 * Declares the group that sits between an asset and its actions. It owns the actions and keeps a
 * plain pointer back to its asset, while the on or off state lives in the actions themselves.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

namespace jorvel {

class InputActionAsset;

// A named group of actions ("Player"), enabled and disabled together.
class InputActionMap {
public:
    explicit InputActionMap(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    InputActionAsset* asset() const { return asset_; }
    void AttachTo(InputActionAsset& asset) { asset_ = &asset; }

    InputAction& AddAction(std::string name, InputActionType type, InputValueKind valueKind);
    InputAction* FindAction(std::string_view name) const;
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

    void Enable();
    void Disable();
    bool enabled() const;
    void RemoveAllBindingOverrides();

private:
    std::string name_;
    // Not owned; null until AttachTo is called, which InputActionAsset::AddMap does right after
    // creating the map.
    InputActionAsset* asset_ = nullptr;
    std::vector<std::unique_ptr<InputAction>> actions_;
};

}  // namespace jorvel
