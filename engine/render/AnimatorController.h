#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialize/Asset.h"

namespace jorvel {

class AnimationClip;

// An animator's states, transitions and parameters, authored as JSON under content
// ("animators/LevelName" reads animators/LevelName.json):
//
//   { "parameters": [ { "name": "Show", "type": "trigger" }, { "name": "Speed", "type": "float", "default": 1 } ],
//     "layers": [ { "name": "Base", "defaultState": "Hidden", "weight": 1,
//       "states": [ { "name": "Hidden", "clip": "animations/PanelHidden" },
//                   { "name": "Show", "clip": "animations/PanelShow", "speed": 1 } ],
//       "transitions": [ { "from": "Hidden", "to": "Show", "conditions": [ { "parameter": "Show", "mode": "if" } ],
//                          "hasExitTime": false, "exitTime": 1, "duration": 0.25, "offset": 0 } ] } ] }
//
// Parameter types: float, int, bool, trigger. Condition modes: if, ifNot (bools and triggers),
// greater, less (numbers), equals, notEqual (ints), with a "threshold". "from": "*" leaves any
// state ("canTransitionToSelf", default true, lets it restart the state it is in). A transition
// needs conditions, an exit time, or both; its duration is in seconds, its offset a normalised
// start time in the state it enters. The default state is the first one unless named.
class AnimatorController final : public Asset {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        // The starting value, read as the type's value (truth for bools and triggers).
        float defaultValue = 0.0f;
    };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        int parameter = 0;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.0f;
    };
    static constexpr int kAnyState = -1;
    struct Transition {
        int from = kAnyState;
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        float duration = 0.0f;
        float offset = 0.0f;
        bool canTransitionToSelf = true;
    };
    struct State {
        std::string name;
        // Null: the state animates nothing and lasts a second.
        std::shared_ptr<AnimationClip> clip;
        float speed = 1.0f;
    };
    struct Layer {
        std::string name;
        float weight = 1.0f;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> transitions;

        // -1 when the layer has no such state.
        int FindState(std::string_view stateName) const;
    };

    AnimatorController(std::vector<Parameter> parameters, std::vector<Layer> layers);

    // Null, after logging, when the text is not a controller; bad transitions are logged and left out.
    static std::shared_ptr<AnimatorController> FromText(std::string_view json, const std::string& source);
    // Errors name the file by `label`, or by its path when there is none.
    static std::shared_ptr<AnimatorController> FromFile(const std::string& file, const std::string& label = {});

    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<Layer>& layers() const { return layers_; }
    // -1 when there is no such parameter.
    int FindParameter(std::string_view name) const;

private:
    std::vector<Parameter> parameters_;
    std::vector<Layer> layers_;
};

}  // namespace jorvel
