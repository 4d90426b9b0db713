#pragma once

#include "game/audio/MusicManagerFade.h"

namespace jorvel {

class FieldVisitor;

// Targets for the music's three knobs. The low-pass opens fully over a second unless authored otherwise.
struct MusicManagerFades {
    MusicManagerFade Volume;
    MusicManagerFade Reverb;
    MusicManagerFade LowPassCutOff{22000.0f, 1.0f, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)};

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
