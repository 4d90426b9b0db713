/*
 * Passes the two music preferences to a visitor; the change event is left out.
 */
#include "game/levels/AudioSettings.h"

#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

void AudioSettings::Visit(FieldVisitor& visitor) {
    visitor.Field("PlayMusic", PlayMusic);
    visitor.Field("MusicVolume", MusicVolume);
}

}  // namespace jorvel
