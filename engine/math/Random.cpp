/*
 * Forwards each call to one shared generator, so every draw advances the same sequence.
 */
#include "engine/math/Random.h"

namespace jorvel {

RandomGenerator& Random::generator() {
    // Built on first use with the default seed 0, so drawing before InitState works.
    static RandomGenerator instance;
    return instance;
}

// Negative seeds wrap: -1 becomes 4294967295.
void Random::InitState(int seed) { generator().Seed(static_cast<std::uint32_t>(seed)); }
float Random::value() { return generator().value(); }
float Random::Range(float min, float max) { return generator().Range(min, max); }
int Random::Range(int min, int max) { return generator().Range(min, max); }
Vector3 Random::insideUnitSphere() { return generator().insideUnitSphere(); }
Vector3 Random::onUnitSphere() { return generator().onUnitSphere(); }
Vector2 Random::insideUnitCircle() { return generator().insideUnitCircle(); }

}  // namespace jorvel
