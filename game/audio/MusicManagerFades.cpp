/*
 * Hands the three fades to a visitor by name, volume first and low-pass last.
 */
#include "game/audio/MusicManagerFades.h"

#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

void MusicManagerFades::Visit(FieldVisitor& visitor) {
    visitor.Field("Volume", Volume);
    visitor.Field("Reverb", Reverb);
    visitor.Field("LowPassCutOff", LowPassCutOff);
}

}  // namespace jorvel
