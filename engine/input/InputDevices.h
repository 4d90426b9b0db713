#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputDevice.h"

namespace jorvel {

struct InputControlPath;

// The connected devices, and reading a binding path across all of them.
class InputDevices {
public:
    // What a path reads: the value of the most actuated matching control.
    struct Reading {
        Vector2 value;
        float actuation = 0.0f;
        const InputDevice* device = nullptr;
        std::string control;
    };

    InputDevice& Add(std::string layout, std::string displayName);
    void Remove(int id);
    InputDevice* Get(int id) const;
    // First device whose layout is `layout` or based on it.
    InputDevice* Find(std::string_view layout) const;
    const std::vector<std::unique_ptr<InputDevice>>& all() const { return devices_; }

    // Nothing when no connected device has that control.
    std::optional<Reading> Read(const InputControlPath& path) const;
    void BeginFrame();

private:
    std::vector<std::unique_ptr<InputDevice>> devices_;
    int nextId_ = 1;
};

}  // namespace jorvel
