/*
 * Empties the shared queue whenever the engine resets, through a callback registered during static
 * initialisation.
 */
#include "game/levels/LevelSelectEventQueue.h"

#include "engine/core/Engine.h"

namespace jorvel {

namespace {
const bool resetRegistered = (Engine::RegisterReset([] { LevelSelectEventQueue::ClearQueue(); }), true);
}  // namespace

}  // namespace jorvel
