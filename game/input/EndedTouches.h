#pragma once

#include "engine/input/Touch.h"

namespace jorvel {

class FieldVisitor;

// A finger that was lifted recently, kept for gestures recognised after the lift (taps, undo).
struct EndedTouches {
    // Seconds since start-up when the finger was lifted.
    double EndTime = 0.0;
    jorvel::Touch Touch;

    double DurationInSeconds() const { return EndTime - Touch.startTime; }
    double AgeInSeconds() const;

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
