#pragma once

#include <optional>
#include <string_view>

namespace jorvel {

// Robert Penner's easing curves, named as content names them ("InOutSine", "OutBack", ...).
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

class Eases {
public:
    static constexpr Ease Default = Ease::OutQuad;
    static constexpr float DefaultOvershoot = 1.70158f;

    // Progress at t in [0, 1]. Overshoot drives the Back eases and the amplitude of the Elastic ones
    // (below 1 counts as 1); period 0 picks each Elastic ease's usual period.
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = DefaultOvershoot, float period = 0.0f);
    // Exact, case-sensitive names; empty for an unknown name.
    static std::optional<Ease> FromName(std::string_view name);
    static std::string_view Name(Ease ease);
};

}  // namespace jorvel
