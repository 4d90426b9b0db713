/*
 * Registers the listener component with the component registry; it adds no behaviour.
 */
#include "engine/audio/AudioListener.h"

#include "engine/serialize/ComponentRegistry.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(AudioListener)

}  // namespace jorvel
