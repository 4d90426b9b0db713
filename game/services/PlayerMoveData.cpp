#include "game/services/PlayerMoveData.h"

#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

void PlayerMoveData::Visit(FieldVisitor& visitor) {
    // Visitors know floats; the window spans a second, so float seconds are exact enough to show.
    float time = static_cast<float>(Time);
    visitor.Field("Time", time);
    if (time != static_cast<float>(Time)) Time = time;
    visitor.Field("Position", Position);
}

}  // namespace jorvel
