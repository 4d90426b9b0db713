#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/serialize/Asset.h"

namespace jorvel {

// Curves over time for numbers on an object and its children, authored as JSON under content
// ("animations/PanelShow" reads animations/PanelShow.json):
//
//   { "length": 0.5, "loop": false,
//     "curves": [ { "path": "Icon", "property": "CanvasGroup.alpha", "interpolation": "linear",
//                   "keys": [[0, 0], [0.5, 1]] } ] }
//
// `path` names a child by the names down from the animated object ("" or absent: the object itself);
// `property` is an AnimatedProperty name. A key is [time, value], [time, value, inTangent,
// outTangent] or {"time", "value", "inTangent", "outTangent"}; keys without tangents get them from
// `interpolation`: "linear" (default), "smooth" (flat ends, eased middle) or "constant" (steps).
// Curves of on/off properties always step. `length` defaults to the last key's time.
class AnimationClip final : public Asset {
public:
    struct Curve {
        std::string path;
        std::string property;
        AnimationCurve curve;
    };

    AnimationClip(float length, bool loop, std::vector<Curve> curves);

    // Null, after logging, when the text is not a clip; a bad curve is logged and left out.
    static std::shared_ptr<AnimationClip> FromText(std::string_view json, const std::string& source);
    // Errors name the file by `label`, or by its path when there is none.
    static std::shared_ptr<AnimationClip> FromFile(const std::string& file, const std::string& label = {});

    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<Curve>& curves() const { return curves_; }

private:
    float length_;
    bool loop_;
    std::vector<Curve> curves_;
};

}  // namespace jorvel
