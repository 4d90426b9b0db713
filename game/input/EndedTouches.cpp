/*
 * Works out how long ago a touch ended and passes its data to a field visitor, with the touch
 * nested as a record of its own.
 */
#include "game/input/EndedTouches.h"

#include "engine/serialize/FieldVisitor.h"
#include "game/core/FieldAdapters.h"
#include "game/input/TouchInputHelper.h"

namespace jorvel {

namespace {

class TouchRecord final : public RecordSlot {
public:
    // Holds a reference, so whatever the visitor writes lands in the original touch, which must
    // outlive this adapter.
    explicit TouchRecord(jorvel::Touch& touch) : touch_(touch) {}
    void Visit(FieldVisitor& visitor) override {
        visitor.Field("touchId", touch_.touchId);
        VisitTimestamp(visitor, "startTime", touch_.startTime);
        visitor.Field("startScreenPosition", touch_.startScreenPosition);
        visitor.Field("screenPosition", touch_.screenPosition);
    }

private:
    jorvel::Touch& touch_;
};

}  // namespace

// Now and EndTime both count from start-up, so they can be subtracted directly.
double EndedTouches::AgeInSeconds() const { return TouchInputHelper::Now() - EndTime; }

void EndedTouches::Visit(FieldVisitor& visitor) {
    VisitTimestamp(visitor, "EndTime", EndTime);
    TouchRecord touch(Touch);
    visitor.Record("Touch", touch);
}

}  // namespace jorvel
