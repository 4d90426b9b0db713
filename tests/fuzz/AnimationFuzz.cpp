// Animation clips and animator controllers on arbitrary bytes: reading never crashes, a clip it
// accepts has a finite length and curves that give finite values at every time, and a controller's
// numbers are finite and its states, transitions and conditions point inside its own lists.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorController.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace jorvel;

// Aborting makes the fuzzer report the input as a crash, and unlike assert it stays active in
// builds with NDEBUG.
void Check(bool condition) {
    if (!condition) std::abort();
}

void CheckClip(const AnimationClip& clip) {
    Check(std::isfinite(clip.length()) && clip.length() >= 0.0f);
    for (const AnimationClip::Curve& curve : clip.curves()) {
        const auto& keys = curve.curve.keys();
        // Must come before front and back, which are undefined on an empty list.
        Check(!keys.empty());
        const float first = keys.front().time, last = keys.back().time;
        // For keys at 0 and 2 this samples -1, 0, 1, 2 and 3, then the clip's length, so times
        // outside the keys are covered too.
        for (float t : {first - 1.0f, first, (first + last) * 0.5f, last, last + 1.0f, clip.length()})
            Check(std::isfinite(curve.curve.Evaluate(t)));
        // Reaches the inside of each segment. Two keys at the same time give that very time, where
        // dividing by the gap would show up as a value that isn't finite.
        for (std::size_t i = 1; i < keys.size(); ++i)
            Check(std::isfinite(curve.curve.Evaluate((keys[i - 1].time + keys[i].time) * 0.5f)));
    }
}

void CheckController(const AnimatorController& controller) {
    const int parameters = static_cast<int>(controller.parameters().size());
    for (const AnimatorController::Parameter& parameter : controller.parameters())
        Check(std::isfinite(parameter.defaultValue));
    for (const AnimatorController::Layer& layer : controller.layers()) {
        Check(std::isfinite(layer.weight));
        const int states = static_cast<int>(layer.states.size());
        // A layer may have no states, and its default is then not checked. Such a layer can't hold
        // transitions, as no target is both at least 0 and below 0.
        Check(states == 0 || (layer.defaultState >= 0 && layer.defaultState < states));
        for (const AnimatorController::State& state : layer.states) Check(std::isfinite(state.speed));
        for (const AnimatorController::Transition& transition : layer.transitions) {
            Check(transition.from == AnimatorController::kAnyState || (transition.from >= 0 && transition.from < states));
            Check(transition.to >= 0 && transition.to < states);
            Check(std::isfinite(transition.exitTime) && std::isfinite(transition.duration) &&
                  std::isfinite(transition.offset));
            // Conditions index the parameter list shared by the whole controller, whereas
            // transitions index the states of their own layer.
            for (const AnimatorController::Condition& condition : transition.conditions)
                Check(condition.parameter >= 0 && condition.parameter < parameters && std::isfinite(condition.threshold));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    // States load their clips from content.
    static Engine engine;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Both readers get the same bytes. Input that a reader turns down gives an empty result and is
    // passed over, not treated as a failure.
    if (auto clip = AnimationClip::FromText(text, "Fuzz.json")) CheckClip(*clip);
    if (auto controller = AnimatorController::FromText(text, "Fuzz.json")) CheckController(*controller);
    return 0;
}
