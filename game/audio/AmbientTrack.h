#pragma once

#include "game/audio/AudioTrack.h"

namespace jorvel {

// A bed of ambient sound; a track with nothing added.
struct AmbientTrack final : AudioTrack {};

}  // namespace jorvel
