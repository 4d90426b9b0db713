#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jorvel {

class FieldVisitor;

// Set while a glitch block throws its player back; undo and focus switching wait for it.
inline constexpr std::string_view GlitchLockId = "Glitch";

// One named lock on a Moveable.
struct MovementLock {
    std::string id;
    bool locked = false;

    static bool IsSet(const std::vector<MovementLock>& locks, std::string_view lockId);

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
