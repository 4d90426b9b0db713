/*
 * Registers the low-pass component and gives its one field, the cut-off, to the field visitor.
 */
#include "engine/audio/AudioLowPassFilter.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(AudioLowPassFilter)

void AudioLowPassFilter::Visit(FieldVisitor& visitor) { visitor.Field("cutoffFrequency", cutoffFrequency); }

}  // namespace jorvel
