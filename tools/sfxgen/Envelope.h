#pragma once

namespace jorvel {

// Attack, exponential decay towards a sustain level, and a release that reaches silence exactly at the
// end of the layer, so a layer never stops on a step.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;  // time to fall 60 dB towards the sustain level; 0 holds full level
    float sustain = 1.0f;
    float release = 0.01f;

    float LevelAt(float seconds, float length) const;
};

}  // namespace jorvel
