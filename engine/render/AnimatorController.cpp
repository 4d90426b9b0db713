/*
 * Turns the JSON text of an animator controller into a checked object whose cross-references are
 * list indexes instead of names. An asset path becomes a file, the file becomes text, the text
 * becomes a JSON tree, and a parser walks the tree and collects parameters and layers. Parameters
 * are read before layers, and a layer's states before its transitions, because the later parts
 * look up the earlier ones. A fault in a parameter, layer or state gives null for the whole
 * controller, while a faulty transition is only dropped.
 */
#include "engine/render/AnimatorController.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/AnimationClip.h"

namespace jorvel {

namespace {

using Json = nlohmann::json;
using Controller = AnimatorController;

// The asset path has no extension: "doors/Gate" is looked up as "doors/Gate.json". An empty result
// from ContentFile means the path was refused, and nothing is opened.
std::shared_ptr<Asset> LoadController(std::string_view path) {
    std::string relative = std::string(path) + ".json";
    std::string file = Assets::ContentFile(relative);
    if (file.empty()) {
        Log::Error("Bad animator path '" + std::string(path) + "'");
        return nullptr;
    }
    return AnimatorController::FromFile(file, Assets::ContentLabel(relative));
}

// The comma expression runs the registration while static objects are initialised and then yields
// true, which gives the constant a value to hold.
const bool loaderRegistered = (Assets::RegisterLoader(typeid(AnimatorController), LoadController), true);

std::optional<Controller::ParameterType> ParameterTypeNamed(const std::string& name) {
    if (name == "float") return Controller::ParameterType::Float;
    if (name == "int") return Controller::ParameterType::Int;
    if (name == "bool") return Controller::ParameterType::Bool;
    if (name == "trigger") return Controller::ParameterType::Trigger;
    return std::nullopt;
}

std::optional<Controller::ConditionMode> ConditionModeNamed(const std::string& name) {
    if (name == "if") return Controller::ConditionMode::If;
    if (name == "ifNot") return Controller::ConditionMode::IfNot;
    if (name == "greater") return Controller::ConditionMode::Greater;
    if (name == "less") return Controller::ConditionMode::Less;
    if (name == "equals") return Controller::ConditionMode::Equals;
    if (name == "notEqual") return Controller::ConditionMode::NotEqual;
    return std::nullopt;
}

// Decides which tests make sense for a type: a bool or trigger is only on or off, a float can only
// be compared by order, and an int can also be tested for equality. So "equals" on a float
// parameter fails here and its transition is left out.
bool ModeFits(Controller::ConditionMode mode, Controller::ParameterType type) {
    using Mode = Controller::ConditionMode;
    using Type = Controller::ParameterType;
    switch (mode) {
        case Mode::If:
        case Mode::IfNot: return type == Type::Bool || type == Type::Trigger;
        case Mode::Greater:
        case Mode::Less: return type == Type::Float || type == Type::Int;
        case Mode::Equals:
        case Mode::NotEqual: return type == Type::Int;
    }
    return false;
}

// Holds the lists while one document is read. Parse moves them into the result, so a parser serves
// for one document only. Each method gets the place it reads as a path such as
// "/layers/0/states/2", which the error messages show.
class ControllerParser {
public:
    explicit ControllerParser(const std::string& source) : source_(source) {}

    std::shared_ptr<AnimatorController> Parse(const Json& root) {
        if (!root.is_object()) return Fail("", "an animator controller is an object");
        if (root.contains("parameters")) {
            if (!root["parameters"].is_array()) return Fail("/parameters", "expected a list of parameters");
            for (std::size_t i = 0; i < root["parameters"].size(); ++i)
                if (!ParseParameter(root["parameters"][i], "/parameters/" + std::to_string(i))) return nullptr;
        }
        // The order of the tests matters: on a const JSON object, operator[] needs the key to
        // exist, so contains comes first.
        if (!root.contains("layers") || !root["layers"].is_array() || root["layers"].empty())
            return Fail("/layers", "expected a list of layers");
        for (std::size_t i = 0; i < root["layers"].size(); ++i)
            if (!ParseLayer(root["layers"][i], "/layers/" + std::to_string(i))) return nullptr;
        return std::make_shared<AnimatorController>(std::move(parameters_), std::move(layers_));
    }

private:
    // Returning nullptr_t lets Parse report and return null in one statement; Refuse does the same
    // for the methods that return bool.
    std::nullptr_t Fail(const std::string& at, const std::string& message) {
        Report(at, message);
        return nullptr;
    }

    bool Refuse(const std::string& at, const std::string& message) {
        Report(at, message);
        return false;
    }

    void Report(const std::string& at, const std::string& message) {
        Log::Error(source_ + ": " + (at.empty() ? "/" : at) + ": " + message);
    }

    // A missing key and a value that is not a string both give an empty string. Callers rely on
    // this: states and parameters cannot have empty names, so a lookup with it finds nothing and
    // is reported as an error.
    static std::string Text(const Json& json, const char* key) {
        return json.contains(key) && json[key].is_string() ? json[key].get<std::string>() : std::string();
    }

    // False (after reporting) when a present value is not a number a float holds: beyond its range
    // it would turn into infinity, and a state's time into no number at all.
    bool Number(const Json& json, const char* key, float& out, const std::string& at) {
        // An absent key is no error and leaves out as it was, so the caller's default stands.
        if (!json.contains(key)) return true;
        if (!json[key].is_number() || !std::isfinite(json[key].get<float>())) {
            Report(at + "/" + key, "expected a finite number");
            return false;
        }
        out = json[key].get<float>();
        return true;
    }

    bool Flag(const Json& json, const char* key, bool& out, const std::string& at) {
        if (!json.contains(key)) return true;
        if (!json[key].is_boolean()) {
            Report(at + "/" + key, "expected true or false");
            return false;
        }
        out = json[key].get<bool>();
        return true;
    }

    // The index found here is stored in conditions, so parameters_ may only grow at its end while
    // layers are being parsed.
    int FindParameter(const std::string& name) const {
        for (std::size_t i = 0; i < parameters_.size(); ++i)
            if (parameters_[i].name == name) return static_cast<int>(i);
        return -1;
    }

    bool ParseParameter(const Json& json, const std::string& at) {
        if (!json.is_object()) return Refuse(at, "a parameter is an object");
        Controller::Parameter parameter;
        parameter.name = Text(json, "name");
        if (parameter.name.empty()) return Refuse(at + "/name", "expected a parameter name");
        if (FindParameter(parameter.name) >= 0) return Refuse(at + "/name", "a second parameter '" + parameter.name + "'");
        auto type = ParameterTypeNamed(Text(json, "type"));
        if (!type) return Refuse(at + "/type", "expected float, int, bool or trigger");
        parameter.type = *type;
        if (json.contains("default")) {
            const Json& value = json["default"];
            // true and false become 1 and 0 because a default is stored as a float whatever the
            // parameter's type; a plain number is accepted for each type as well.
            if (value.is_boolean()) parameter.defaultValue = value.get<bool>() ? 1.0f : 0.0f;
            else if (!Number(json, "default", parameter.defaultValue, at)) return false;
        }
        parameters_.push_back(std::move(parameter));
        return true;
    }

    // Builds the layer in a local and appends it only when it is complete. Its states must all be
    // in place before the default state and the transitions are read, since both are found by name
    // among them.
    bool ParseLayer(const Json& json, const std::string& at) {
        if (!json.is_object()) return Refuse(at, "a layer is an object");
        Controller::Layer layer;
        layer.name = Text(json, "name");
        if (!Number(json, "weight", layer.weight, at)) return false;
        if (!json.contains("states") || !json["states"].is_array() || json["states"].empty())
            return Refuse(at + "/states", "expected a list of states");
        const Json& states = json["states"];
        for (std::size_t i = 0; i < states.size(); ++i) {
            std::string stateAt = at + "/states/" + std::to_string(i);
            if (!states[i].is_object()) return Refuse(stateAt, "a state is an object");
            Controller::State state;
            state.name = Text(states[i], "name");
            if (state.name.empty()) return Refuse(stateAt + "/name", "expected a state name");
            if (layer.FindState(state.name) >= 0) return Refuse(stateAt + "/name", "a second state '" + state.name + "'");
            if (!Number(states[i], "speed", state.speed, stateAt)) return false;
            // A state without a clip is allowed. The result of Load is stored unchecked, so a clip
            // that cannot be loaded does not by itself reject the controller.
            if (states[i].contains("clip")) {
                if (!states[i]["clip"].is_string()) return Refuse(stateAt + "/clip", "expected an animation path");
                state.clip = Assets::Load<AnimationClip>(states[i]["clip"].get<std::string>());
            }
            layer.states.push_back(std::move(state));
        }
        // When the key is absent the layer keeps its initial defaultState; when present it must
        // name a state, or the whole controller is refused.
        if (json.contains("defaultState")) {
            layer.defaultState = layer.FindState(Text(json, "defaultState"));
            if (layer.defaultState < 0) return Refuse(at + "/defaultState", "no such state in the layer");
        }
        if (json.contains("transitions")) {
            if (!json["transitions"].is_array()) return Refuse(at + "/transitions", "expected a list of transitions");
            const Json& transitions = json["transitions"];
            for (std::size_t i = 0; i < transitions.size(); ++i)
                if (auto transition = ParseTransition(transitions[i], layer, at + "/transitions/" + std::to_string(i)))
                    layer.transitions.push_back(std::move(*transition));
        }
        layers_.push_back(std::move(layer));
        return true;
    }

    // Gives nothing for a bad transition, after logging it, so that the caller goes on with the
    // next one. One bad condition drops the whole transition: without that condition it could fire
    // when it should not.
    std::optional<Controller::Transition> ParseTransition(const Json& json, const Controller::Layer& layer, const std::string& at) {
        auto skip = [&](const std::string& where, const std::string& message) {
            Report(where, message + "; the transition is left out");
            return std::nullopt;
        };
        if (!json.is_object()) return skip(at, "a transition is an object");
        Controller::Transition transition;
        std::string from = Text(json, "from");
        // "*" skips the lookup and leaves from at its initial value. A missing "from" reads as an
        // empty name, matches no state and is refused, so it does not stand for "*".
        if (from != "*") {
            transition.from = layer.FindState(from);
            if (transition.from < 0) return skip(at + "/from", "expected a state of the layer or \"*\"");
        }
        transition.to = layer.FindState(Text(json, "to"));
        if (transition.to < 0) return skip(at + "/to", "expected a state of the layer");
        // Reading stops at the first bad setting. Flag or Number has then already logged the exact
        // key, and skip adds a second message saying that the transition is dropped.
        if (!Flag(json, "hasExitTime", transition.hasExitTime, at) || !Number(json, "exitTime", transition.exitTime, at) ||
            !Number(json, "duration", transition.duration, at) || !Number(json, "offset", transition.offset, at) ||
            !Flag(json, "canTransitionToSelf", transition.canTransitionToSelf, at))
            return skip(at, "bad settings");
        if (json.contains("conditions")) {
            if (!json["conditions"].is_array()) return skip(at + "/conditions", "expected a list of conditions");
            const Json& conditions = json["conditions"];
            for (std::size_t i = 0; i < conditions.size(); ++i) {
                std::string conditionAt = at + "/conditions/" + std::to_string(i);
                if (!conditions[i].is_object()) return skip(conditionAt, "a condition is an object");
                Controller::Condition condition;
                condition.parameter = FindParameter(Text(conditions[i], "parameter"));
                if (condition.parameter < 0) return skip(conditionAt + "/parameter", "no such parameter");
                auto mode = ConditionModeNamed(Text(conditions[i], "mode"));
                // mode is tested first because ModeFits needs its value; the index is known to be
                // valid from the check above.
                if (!mode || !ModeFits(*mode, parameters_[static_cast<std::size_t>(condition.parameter)].type))
                    return skip(conditionAt + "/mode", "not a condition for this parameter's type");
                condition.mode = *mode;
                if (!Number(conditions[i], "threshold", condition.threshold, conditionAt)) return skip(conditionAt, "bad threshold");
                transition.conditions.push_back(condition);
            }
        }
        // With neither, nothing would say when to leave the state. An empty "conditions" list
        // counts as having none.
        if (transition.conditions.empty() && !transition.hasExitTime)
            return skip(at, "a transition needs conditions or an exit time");
        return transition;
    }

    // Only a reference, so the string passed to the constructor must outlive the parser; in
    // FromText it is the caller's argument and does.
    const std::string& source_;
    std::vector<Controller::Parameter> parameters_;
    std::vector<Controller::Layer> layers_;
};

}  // namespace

// Compares names exactly, including case, and gives -1 when none matches. Parsing refuses
// duplicate names, so the first match is the only one in a parsed layer.
int AnimatorController::Layer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

AnimatorController::AnimatorController(std::vector<Parameter> parameters, std::vector<Layer> layers)
    : parameters_(std::move(parameters)), layers_(std::move(layers)) {}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromText(std::string_view json, const std::string& source) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which is
    // tested next, instead of a throw.
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded()) {
        Log::Error(source + ": not valid JSON");
        return nullptr;
    }
    return ControllerParser(source).Parse(root);
}

std::shared_ptr<AnimatorController> AnimatorController::FromFile(const std::string& file, const std::string& label) {
    std::ifstream in(file);
    if (!in) {
        Log::Error("Cannot read the animator '" + file + "'");
        return nullptr;
    }
    // The whole file is read before parsing, so FromText handles text from a file and text from
    // memory alike.
    std::stringstream text;
    text << in.rdbuf();
    return FromText(text.str(), label.empty() ? file : label);
}

}  // namespace jorvel
