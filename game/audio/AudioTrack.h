#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/levels/WorldType.h"

namespace jorvel {

class AudioClip;
class FieldVisitor;

// One authored track of a track player: the clip, the worlds it belongs to, the part of it that is
// played and how it fades.
struct AudioTrack {
    virtual ~AudioTrack() = default;

    std::string name;
    std::shared_ptr<AudioClip> Clip;
    std::vector<WorldType> WorldTypesTrackCanSpawnIn;
    std::vector<WorldType> WorldTypesTrackCanPlayIn;
    float StartPercent = 0.0f;
    float EndPercent = 1.0f;
    float FadeInDuration = 2.0f;
    float FadeOutDuration = 2.0f;

    bool CanSpawnIn(WorldType world) const;
    bool CanPlayIn(WorldType world) const;
    std::string ClipName() const;

    virtual void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
