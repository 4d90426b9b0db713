/*
 * Sets the time scale to zero and puts it back to 1 only while a freeze is held, so a second
 * Release, or one without a Freeze, leaves the time scale alone.
 */
#include "game/story/GameClockFreeze.h"

#include "engine/core/Time.h"

namespace jorvel {

void GameClockFreeze::Freeze() {
    Time::SetTimeScale(0.0f);
    held_ = true;
}

void GameClockFreeze::Release() {
    if (!held_) return;
    Time::SetTimeScale(1.0f);
    held_ = false;
}

}  // namespace jorvel
