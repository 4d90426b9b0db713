/*
 * Answers which worlds a track may start or go on in by searching its two lists, so an empty list
 * means no world at all. AudioTrackPlayer asks the first when it picks the next track and the
 * second when the world changes.
 */
#include "game/audio/AudioTrack.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

bool AudioTrack::CanSpawnIn(WorldType world) const {
    return std::ranges::find(WorldTypesTrackCanSpawnIn, world) != WorldTypesTrackCanSpawnIn.end();
}

bool AudioTrack::CanPlayIn(WorldType world) const {
    return std::ranges::find(WorldTypesTrackCanPlayIn, world) != WorldTypesTrackCanPlayIn.end();
}

// A track without a clip gives an empty name, so it can be logged without a check.
std::string AudioTrack::ClipName() const { return Clip ? Clip->name() : std::string(); }

void AudioTrack::Visit(FieldVisitor& visitor) {
    visitor.Field("name", name);
    visitor.Field("Clip", Clip);
    visitor.Field("WorldTypesTrackCanSpawnIn", WorldTypesTrackCanSpawnIn);
    visitor.Field("WorldTypesTrackCanPlayIn", WorldTypesTrackCanPlayIn);
    visitor.Field("StartPercent", StartPercent);
    visitor.Field("EndPercent", EndPercent);
    visitor.Field("FadeInDuration", FadeInDuration);
    visitor.Field("FadeOutDuration", FadeOutDuration);
}

}  // namespace jorvel
