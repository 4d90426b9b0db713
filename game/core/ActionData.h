#pragma once

namespace jorvel {

class FieldVisitor;

// What an undo callback needs to restore one change; each block kind derives its own.
class ActionData {
public:
    virtual ~ActionData() = default;
    virtual void Visit(FieldVisitor& visitor) {}
};

}  // namespace jorvel
