#pragma once

#include <memory>

#include "game/audio/AudioTrack.h"
#include "game/audio/MusicTracks.h"

namespace jorvel {

// A piece of music, named for the scenes that ask for it, with the sound the goal block plays
// instead of its own while this piece is on.
struct MusicTrack final : AudioTrack {
    MusicTracks TrackIdentifier = MusicTracks::EvinnerligenA;
    std::shared_ptr<AudioClip> GoalTrackToPlay;

    void Visit(FieldVisitor& visitor) override;
};

}  // namespace jorvel
