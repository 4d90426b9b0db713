/*
 * Answers clock queries from the current Engine's TimeState or time source, narrowing most stored
 * doubles to float. While inFixedStep is set, deltaTime and time give the fixed-step values
 * instead.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"
#include "engine/core/TimeSource.h"

namespace jorvel {

namespace {
TimeState& State() { return Engine::Current().time(); }
}  // namespace

float Time::deltaTime() {
    const TimeState& s = State();
    return static_cast<float>(s.inFixedStep ? s.fixedDeltaTime : s.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(State().unscaledDeltaTime); }
float Time::timeScale() { return static_cast<float>(State().timeScale); }
// A negative scale is stored as 0.
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0.0f ? 0.0f : scale; }
float Time::time() {
    const TimeState& s = State();
    return static_cast<float>(s.inFixedStep ? s.fixedTime : s.time);
}
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::fixedDeltaTime() { return static_cast<float>(State().fixedDeltaTime); }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
// Asks the time source on each call instead of reading a stored time, so it can advance within a
// frame.
float Time::realtimeSinceStartup() {
    return static_cast<float>(Engine::Current().timeSource().Now() - State().startup);
}
float Time::timeSinceLevelLoad() { return static_cast<float>(State().time - State().levelLoadTime); }
long long Time::frameCount() { return State().frameCount; }
// Stays double and keeps the source's own origin, without subtracting startup.
double Time::WallClock() { return Engine::Current().timeSource().Now(); }

}  // namespace jorvel
