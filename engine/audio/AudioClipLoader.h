#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace jorvel {

// Finds a clip's file under the content folder ("audio/hit1" is audio/hit1.wav, .ogg or .flac)
// and reads its header: the samples are decoded when an audio device takes the clip, or while it
// plays when it is long enough to be streamed. A file read before in the process, and unchanged
// since, is not read again. A clip that cannot be loaded is reported and comes back empty, so it
// plays nothing; Assets caches it, so the report appears once.
struct AudioClipLoader {
    static std::shared_ptr<AudioClip> Load(std::string_view assetPath);
};

}  // namespace jorvel
