/*
 * Measures one touch by handing its frame delta or its total displacement to the unit conversions
 * of TouchInputHelper.
 */
#include "game/input/TouchExtensions.h"

#include "game/input/TouchInputHelper.h"

namespace jorvel {

Vector2 TouchExtensions::DeltaInRatio(const Touch& touch) { return TouchInputHelper::GetTouchRatio(touch.delta); }

Vector2 TouchExtensions::DeltaInMeters(const Touch& touch) { return TouchInputHelper::PixelsToMeters(touch.delta); }

// The straight line from start to current position, not the path length: a finger that returns to
// its start measures zero.
Vector2 TouchExtensions::TotalDistance(const Touch& touch) { return touch.screenPosition - touch.startScreenPosition; }

Vector2 TouchExtensions::TotalDistanceRatio(const Touch& touch) {
    return TouchInputHelper::GetTouchRatio(TotalDistance(touch));
}

Vector2 TouchExtensions::TotalDistanceMeters(const Touch& touch) {
    return TouchInputHelper::PixelsToMeters(TotalDistance(touch));
}

}  // namespace jorvel
