#include "engine/input/InputDevices.h"

#include <algorithm>

#include "engine/input/InputControlPath.h"
#include "engine/input/InputLayouts.h"

namespace jorvel {

InputDevice& InputDevices::Add(std::string layout, std::string displayName) {
    // Each device has its own allocation, so references to it survive growth of the vector and end
    // only with its removal.
    devices_.push_back(std::make_unique<InputDevice>(nextId_++, std::move(layout), std::move(displayName)));
    return *devices_.back();
}

void InputDevices::Remove(int id) {
    std::erase_if(devices_, [id](const auto& device) { return device->id() == id; });
}

InputDevice* InputDevices::Get(int id) const {
    for (const auto& device : devices_)
        if (device->id() == id) return device.get();
    return nullptr;
}

InputDevice* InputDevices::Find(std::string_view layout) const {
    for (const auto& device : devices_)
        if (InputLayouts::IsFirstLayoutBasedOnSecond(device->layout(), layout)) return device.get();
    return nullptr;
}

std::optional<InputDevices::Reading> InputDevices::Read(const InputControlPath& path) const {
    if (!path.valid() || path.control.empty()) return std::nullopt;
    std::optional<Reading> best;
    for (const auto& device : devices_) {
        if (!InputLayouts::IsBasedOn(device->layout(), device->layoutLineage(), path.layout, path.layoutBit)) continue;
        auto value = device->Read(path.control);
        if (!value) continue;
        float actuation = value->magnitude();
        if (!best || actuation > best->actuation) best = Reading{*value, actuation, device.get(), path.control};
    }
    return best;
}

void InputDevices::BeginFrame() {
    for (auto& device : devices_) device->BeginFrame();
}

}  // namespace jorvel
