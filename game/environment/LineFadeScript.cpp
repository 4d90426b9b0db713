/*
 * On waking, writes a random number from 0 to 100 into its renderer's material; without a renderer
 * it does nothing.
 */
#include "game/environment/LineFadeScript.h"

#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/serialize/ComponentRegistry.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(LineFadeScript)

void LineFadeScript::Awake() {
    if (Renderer* renderer = GetComponent<Renderer>()) renderer->material().SetFloat("_RandomSeed", Random::Range(0.0f, 100.0f));
}

}  // namespace jorvel
