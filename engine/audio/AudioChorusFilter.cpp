/*
 * Registers the chorus filter as a component and presents its depth to field visitors by name.
 */
#include "engine/audio/AudioChorusFilter.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(AudioChorusFilter)

void AudioChorusFilter::Visit(FieldVisitor& visitor) { visitor.Field("depth", depth); }

}  // namespace jorvel
