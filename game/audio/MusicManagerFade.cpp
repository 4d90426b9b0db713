/*
 * Hands a fade's target, duration and curve to a field visitor under their names.
 */
#include "game/audio/MusicManagerFade.h"

#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

void MusicManagerFade::Visit(FieldVisitor& visitor) {
    visitor.Field("Target", Target);
    visitor.Field("Duration", Duration);
    visitor.Field("Curve", Curve);
}

}  // namespace jorvel
