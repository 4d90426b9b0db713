#pragma once

#include <string>

namespace jorvel {

class FieldVisitor;

// One named lock on a Moveable.
struct MovementLock {
    std::string id;
    bool locked = false;

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
