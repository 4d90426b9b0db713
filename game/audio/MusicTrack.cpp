/*
 * Visits a music track's fields: the base AudioTrack fields first, then the identifier and the
 * goal sound.
 */
#include "game/audio/MusicTrack.h"

#include "engine/audio/AudioClip.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

void MusicTrack::Visit(FieldVisitor& visitor) {
    AudioTrack::Visit(visitor);
    visitor.Field("TrackIdentifier", TrackIdentifier);
    visitor.Field("GoalTrackToPlay", GoalTrackToPlay);
}

}  // namespace jorvel
