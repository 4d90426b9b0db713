/*
 * Plays a controller's layers of states on an object and its children. Advance moves each layer's
 * clocks and may start a transition, then Evaluate samples the clips, blends fades and layers, and
 * writes the results to the components. Values travel in slots, one for each pair of child path
 * and property name, shared by all layers and added as clips are first used. Slot numbers hold
 * until Restart, which throws away everything built from the controller. Public calls go through
 * Ready first, which runs Restart when the controller has changed.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/AnimatedProperty.h"
#include "engine/render/AnimationClip.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(Animator)

namespace {

using Controller = AnimatorController;

// A state whose clip lasts no time still needs a length to count its normalised time in.
constexpr float kShortestLength = 1e-4f;
// A state without a clip counts as one second long, so its normalised time equals its seconds and
// exit times still work.
constexpr float kEmptyStateLength = 1.0f;

// Times are in clip lengths. For a loop with an exit time below 1 the exit comes round in every
// pass, so it is enough to be past it in this pass or to have crossed it since `before`. With exit
// 0.25, a step from 0.2 to 1.1 ends at fraction 0.1, but floor(0.85) = 0 exceeds floor(-0.05) =
// -1, so it counts. An exit time of 1.5 on a loop means one and a half passes.
bool ExitReached(float before, float after, float exitTime, bool loops) {
    if (loops && exitTime < 1.0f)
        return after - std::floor(after) >= exitTime || std::floor(after - exitTime) > std::floor(before - exitTime);
    return after >= exitTime;
}

const char* ParameterTypeName(Controller::ParameterType type) {
    switch (type) {
        case Controller::ParameterType::Float: return "float";
        case Controller::ParameterType::Int: return "int";
        case Controller::ParameterType::Bool: return "bool";
        case Controller::ParameterType::Trigger: return "trigger";
    }
    return "";
}

}  // namespace

// Clears the marks as well as the values: a slot with `has` at 0 is not animated, which differs
// from being animated to 0.
void Animator::Samples::Reset(std::size_t size) {
    value.assign(size, 0.0f);
    has.assign(size, 0);
}

// Grows on demand, because sampling a clip for the first time can add slots after Reset chose the
// size.
void Animator::Samples::Set(int slot, float v) {
    auto index = static_cast<std::size_t>(slot);
    if (index >= value.size()) {
        value.resize(index + 1, 0.0f);
        has.resize(index + 1, 0);
    }
    value[index] = v;
    has[index] = 1;
}

// Only marks the playback as stale; the rebuild waits for the next call to Ready. Setting the same
// controller again therefore restarts it too.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    prepared_ = nullptr;
}

// Builds the playback on first use. False means no controller or one without layers, so after true
// layer 0 exists.
bool Animator::Ready() {
    if (!controller_) return false;
    if (prepared_ != controller_.get()) Restart();
    return !layers_.empty();
}

// Puts each layer in its default state and each parameter at its default value. The slots, the
// Euler groups and the per-clip slot lists refer to one another by index, so they have to be
// cleared together. Clearing the reported names lets a missing parameter be logged again.
void Animator::Restart() {
    prepared_ = controller_.get();
    layers_.clear();
    for (const Controller::Layer& layer : controller_->layers()) {
        LayerPlayback playback;
        playback.state = layer.defaultState;
        layers_.push_back(playback);
    }
    parameters_.clear();
    for (const Controller::Parameter& parameter : controller_->parameters()) parameters_.push_back(parameter.defaultValue);
    reportedParameters_.clear();
    slots_.clear();
    eulerGroups_.clear();
    clipSlots_.clear();
}

// Finds a parameter by name and type together; a float asked for as a bool is treated as missing.
// Each missing pair is logged once until Restart, so a call in every frame does not flood the log.
// On -1 the setters do nothing and the getters return zero or false. Without a playable controller
// nothing is logged.
int Animator::ParameterIndex(std::string_view name, Controller::ParameterType type) {
    if (!Ready()) return -1;
    int index = controller_->FindParameter(name);
    if (index >= 0 && controller_->parameters()[static_cast<std::size_t>(index)].type == type) return index;
    std::string key = std::string(name) + "/" + ParameterTypeName(type);
    if (std::find(reportedParameters_.begin(), reportedParameters_.end(), key) == reportedParameters_.end()) {
        reportedParameters_.push_back(key);
        Log::Error("Animator on '" + gameObject().name() + "' has no " + ParameterTypeName(type) + " parameter '" +
                   std::string(name) + "'");
    }
    return -1;
}

// The trigger stays at 1 until a transition that tests it is taken, or until ResetTrigger.
void Animator::SetTrigger(std::string_view name) {
    if (int i = ParameterIndex(name, Controller::ParameterType::Trigger); i >= 0) parameters_[static_cast<std::size_t>(i)] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = ParameterIndex(name, Controller::ParameterType::Trigger); i >= 0) parameters_[static_cast<std::size_t>(i)] = 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = ParameterIndex(name, Controller::ParameterType::Bool); i >= 0)
        parameters_[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = ParameterIndex(name, Controller::ParameterType::Float); i >= 0) parameters_[static_cast<std::size_t>(i)] = value;
}

// All parameters are stored as floats, so whole numbers are exact up to 16777216.
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = ParameterIndex(name, Controller::ParameterType::Int); i >= 0)
        parameters_[static_cast<std::size_t>(i)] = static_cast<float>(value);
}

bool Animator::GetBool(std::string_view name) {
    int i = ParameterIndex(name, Controller::ParameterType::Bool);
    return i >= 0 && parameters_[static_cast<std::size_t>(i)] != 0.0f;
}

float Animator::GetFloat(std::string_view name) {
    int i = ParameterIndex(name, Controller::ParameterType::Float);
    return i >= 0 ? parameters_[static_cast<std::size_t>(i)] : 0.0f;
}

int Animator::GetInteger(std::string_view name) {
    int i = ParameterIndex(name, Controller::ParameterType::Int);
    return i >= 0 ? static_cast<int>(parameters_[static_cast<std::size_t>(i)]) : 0;
}

int Animator::layerCount() const { return controller_ ? static_cast<int>(controller_->layers().size()) : 0; }

// Neither index is checked, so callers have to pass a layer and a state that exist.
const Controller::State& Animator::StateOf(int layer, int state) const {
    return controller_->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
}

// At least 0.0001 for a clip, so NormalizedTime can divide by it even when the clip has length 0.
float Animator::LengthOf(int layer, int state) const {
    const auto& clip = StateOf(layer, state).clip;
    return clip ? std::max(clip->length(), kShortestLength) : kEmptyStateLength;
}

float Animator::NormalizedTime(int layer, int state, float time) const { return time / LengthOf(layer, state); }

// A negative layer searches from layer 0 upwards and takes the first match. Otherwise only the
// given layer is searched, and one past the end gives -1 without entering the loop.
int Animator::ResolveLayer(std::string_view stateName, int layer, int& state) {
    const auto& layers = controller_->layers();
    for (int i = layer < 0 ? 0 : layer; i < static_cast<int>(layers.size()); ++i) {
        state = layers[static_cast<std::size_t>(i)].FindState(stateName);
        if (state >= 0) return i;
        if (layer >= 0) break;
    }
    return -1;
}

// Cuts straight to the state, dropping any fade on that layer, and writes the pose at once instead
// of waiting for the next Update.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!Ready()) {
        Log::Error("Animator on '" + gameObject().name() + "' has no controller to play '" + std::string(stateName) + "'");
        return;
    }
    int state = -1;
    int found = ResolveLayer(stateName, layer, state);
    if (found < 0) {
        Log::Error("Animator on '" + gameObject().name() + "' has no state '" + std::string(stateName) + "'" +
                   (layer >= 0 ? " on layer " + std::to_string(layer) : std::string()));
        return;
    }
    LayerPlayback& playback = layers_[static_cast<std::size_t>(found)];
    float time = 0.0f;
    // Keeping the time applies to the state the layer is in or is fading to. A state that is being
    // faded out starts again from 0, as does any other.
    if (normalizedTime == kKeepTime) {
        if (playback.next == state) time = playback.nextTime;
        else if (playback.next < 0 && playback.state == state) time = playback.time;
    } else {
        time = normalizedTime * LengthOf(found, state);
    }
    playback.state = state;
    playback.time = time;
    playback.next = -1;
    Evaluate();
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer, float normalizedTime) {
    if (!Ready()) {
        Log::Error("Animator on '" + gameObject().name() + "' has no controller to play '" + std::string(stateName) + "'");
        return;
    }
    int state = -1;
    int found = ResolveLayer(stateName, layer, state);
    if (found < 0) {
        Log::Error("Animator on '" + gameObject().name() + "' has no state '" + std::string(stateName) + "'");
        return;
    }
    // Unlike Play, a fade has no time to carry over, so kKeepTime starts the state at its
    // beginning.
    StartTransition(found, state, seconds, normalizedTime == kKeepTime ? 0.0f : normalizedTime);
    Evaluate();
}

// During a fade this still describes the state being left; GetNextAnimatorStateInfo describes the
// one coming in. The reported speed is the state's multiplied by the animator's.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
    if (!Ready() || layer < 0 || layer >= layerCount()) return {};
    const LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
    const Controller::State& state = StateOf(layer, playback.state);
    return {state.name, NormalizedTime(layer, playback.state, playback.time), LengthOf(layer, playback.state),
            state.speed * speed, state.clip && state.clip->loop()};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) {
    // This also covers readiness and the layer range, so the index below is valid.
    if (!IsInTransition(layer)) return {};
    const LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
    const Controller::State& state = StateOf(layer, playback.next);
    return {state.name, NormalizedTime(layer, playback.next, playback.nextTime), LengthOf(layer, playback.next),
            state.speed * speed, state.clip && state.clip->loop()};
}

bool Animator::IsInTransition(int layer) {
    return Ready() && layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].next >= 0;
}

// The range check comes before ResolveLayer, so a negative layer gives false here instead of
// searching them all.
bool Animator::HasState(int layer, std::string_view stateName) {
    int state = -1;
    return Ready() && layer >= 0 && layer < layerCount() && ResolveLayer(stateName, layer, state) >= 0;
}

void Animator::Update() {
    Advance(updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// All layers move before the single Evaluate, so the pose is written once. They move in order and
// share the parameters: a trigger used by a lower layer is already off when a higher one tests it.
void Animator::Advance(float seconds) {
    if (!Ready()) return;
    for (int layer = 0; layer < layerCount(); ++layer) AdvanceLayer(layer, seconds * speed);
    Evaluate();
}

void Animator::AdvanceLayer(int layer, float seconds) {
    LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
    // During a fade both states keep playing, each at its own speed, while the fade itself runs on
    // the animator's time alone. No transition is looked for until the fade is over, so a trigger
    // set meanwhile stays set.
    if (playback.next >= 0) {
        playback.time += seconds * StateOf(layer, playback.state).speed;
        playback.nextTime += seconds * StateOf(layer, playback.next).speed;
        playback.fadeElapsed += seconds;
        if (playback.fadeElapsed >= playback.fadeDuration) {
            // The incoming state takes over with the time it has reached, so its motion does not
            // jump. Transitions out of it are first tried in the next step.
            playback.state = playback.next;
            playback.time = playback.nextTime;
            playback.next = -1;
        }
        return;
    }
    // Both ends of the step are passed on, so an exit time that falls inside a long step is not
    // missed.
    float before = NormalizedTime(layer, playback.state, playback.time);
    playback.time += seconds * StateOf(layer, playback.state).speed;
    TryTransitions(layer, before, NormalizedTime(layer, playback.state, playback.time));
}

// All conditions have to hold, and a transition without conditions passes.
bool Animator::ConditionsHold(const Controller::Transition& transition) const {
    for (const Controller::Condition& condition : transition.conditions) {
        float value = parameters_[static_cast<std::size_t>(condition.parameter)];
        bool holds = false;
        switch (condition.mode) {
            case Controller::ConditionMode::If: holds = value != 0.0f; break;
            case Controller::ConditionMode::IfNot: holds = value == 0.0f; break;
            case Controller::ConditionMode::Greater: holds = value > condition.threshold; break;
            case Controller::ConditionMode::Less: holds = value < condition.threshold; break;
            // Whole numbers are compared after rounding, so 2.4 equals 2.
            case Controller::ConditionMode::Equals: holds = std::lround(value) == std::lround(condition.threshold); break;
            case Controller::ConditionMode::NotEqual: holds = std::lround(value) != std::lround(condition.threshold); break;
        }
        if (!holds) return false;
    }
    return true;
}

// Takes the first transition that fits and returns at once, so a layer starts at most one in a
// step. An exit time and conditions have to be met together.
bool Animator::TryTransitions(int layer, float before, float after) {
    const Controller::Layer& definition = controller_->layers()[static_cast<std::size_t>(layer)];
    int current = layers_[static_cast<std::size_t>(layer)].state;
    const auto& clip = StateOf(layer, current).clip;
    bool loops = clip && clip->loop();
    // Transitions from any state are looked at first, then the current state's, each in authored order.
    for (bool fromAny : {true, false}) {
        for (const Controller::Transition& transition : definition.transitions) {
            if (fromAny != (transition.from == Controller::kAnyState)) continue;
            // A transition from any state would restart the current state over and over while its
            // condition holds, so one that leads back there is skipped unless it allows that.
            if (fromAny ? (!transition.canTransitionToSelf && transition.to == current) : transition.from != current) continue;
            if (transition.hasExitTime && !ExitReached(before, after, transition.exitTime, loops)) continue;
            if (!ConditionsHold(transition)) continue;
            // Triggers are used up only here, once the transition is certain. One that fails its
            // other conditions leaves them set for later.
            for (const Controller::Condition& condition : transition.conditions)
                if (controller_->parameters()[static_cast<std::size_t>(condition.parameter)].type == Controller::ParameterType::Trigger)
                    parameters_[static_cast<std::size_t>(condition.parameter)] = 0.0f;
            StartTransition(layer, transition.to, transition.duration, transition.offset);
            return true;
        }
    }
    return false;
}

// Starts a fade from the current state, or switches at once when the duration is zero or less.
// Evaluate can therefore divide by fadeDuration. It writes nothing itself; the callers evaluate
// afterwards.
void Animator::StartTransition(int layer, int to, float duration, float normalizedTime) {
    LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
    // A fade already under way is cut short: its target becomes the state to leave. The snapshot
    // below still records the half-blended values on the object.
    if (playback.next >= 0) {
        playback.state = playback.next;
        playback.time = playback.nextTime;
        playback.next = -1;
    }
    float start = normalizedTime * LengthOf(layer, to);
    if (duration <= 0.0f) {
        playback.state = to;
        playback.time = start;
        return;
    }
    // Creates the slots of both clips before the snapshot, so that it covers every property either
    // of them animates.
    for (int state : {playback.state, to})
        if (const auto& clip = StateOf(layer, state).clip) SlotsOf(*clip);
    playback.snapshot.resize(slots_.size());
    // Read from the components and not from the last result. These values stand in for a property
    // that only one of the two clips animates.
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) playback.snapshot[slot] = CurrentValue(static_cast<int>(slot));
    playback.next = to;
    playback.nextTime = start;
    playback.fadeElapsed = 0.0f;
    playback.fadeDuration = duration;
}

// Entry i belongs to the clip's curve i. The list is built once per clip and found by the clip's
// address afterwards.
const std::vector<int>& Animator::SlotsOf(const AnimationClip& clip) {
    if (auto it = clipSlots_.find(&clip); it != clipSlots_.end()) return it->second;
    std::vector<int> slots;
    for (const AnimationClip::Curve& curve : clip.curves()) slots.push_back(SlotFor(curve.path, curve.property));
    return clipSlots_.emplace(&clip, std::move(slots)).first->second;
}

// Returns the existing slot for the pair or appends a new one, so clips that animate the same
// property share a number and can be blended.
int Animator::SlotFor(const std::string& path, const std::string& property) {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].path == path && slots_[i].propertyName == property) return static_cast<int>(i);
    Slot slot;
    slot.path = path;
    slot.propertyName = property;
    slot.property = AnimatedProperty::Find(property);
    int index = static_cast<int>(slots_.size());
    // The three angles of one object are collected in a group for its path, since they have to be
    // written together. Each slot is filed under its axis.
    if (slot.property && slot.property->kind == AnimatedProperty::Kind::EulerAngle) {
        auto group = std::find_if(eulerGroups_.begin(), eulerGroups_.end(), [&](const EulerGroup& g) { return g.path == path; });
        if (group == eulerGroups_.end()) {
            eulerGroups_.push_back({});
            eulerGroups_.back().path = path;
            group = eulerGroups_.end() - 1;
        }
        group->slots[slot.property->axis] = index;
        slot.eulerGroup = static_cast<int>(group - eulerGroups_.begin());
    }
    slots_.push_back(std::move(slot));
    return index;
}

// Finds the component behind a slot and remembers it; the search runs again whenever the
// remembered target gives null. A failure is logged once per slot but retried each time, so a
// child added later is picked up.
Component* Animator::Resolve(Slot& slot) {
    if (Component* target = slot.target.get()) return target;
    auto report = [&](const std::string& problem) {
        if (slot.reported) return;
        slot.reported = true;
        Log::Error("Animator on '" + gameObject().name() + "': " + problem);
    };
    if (!slot.property) {
        report("no animatable property '" + slot.propertyName + "'");
        return nullptr;
    }
    GameObject* object = &gameObject();
    if (!slot.path.empty()) {
        Transform* child = transform().Find(slot.path);
        if (!child) {
            report("no child '" + slot.path + "' for " + slot.propertyName);
            return nullptr;
        }
        object = &child->gameObject();
    }
    Component* target = slot.property->Find(*object);
    if (!target) {
        report("'" + object->name() + "' has nothing to take " + slot.propertyName);
        return nullptr;
    }
    slot.target = Ref<Component>(target);
    return target;
}

// Gives 0 when the slot has no component to read.
float Animator::CurrentValue(int slot) {
    Slot& s = slots_[static_cast<std::size_t>(slot)];
    Component* target = Resolve(s);
    return target ? s.property->get(*target) : 0.0f;
}

// Fills in the slots the clip has curves for and leaves the rest unmarked; a state without a clip
// marks none.
void Animator::Sample(int layer, int state, float time, Samples& out) {
    const auto& clip = StateOf(layer, state).clip;
    if (!clip) return;
    float length = clip->length();
    // A loop wraps its time: with length 2, time 5 becomes 5 - 2 * 2 = 1, and -0.5 becomes 1.5.
    // Other clips are clamped, so they hold their last pose after the end.
    float t = clip->loop() && length > 0.0f ? time - std::floor(time / length) * length : Mathf::Clamp(time, 0.0f, length);
    const std::vector<int>& slots = SlotsOf(*clip);
    for (std::size_t i = 0; i < slots.size(); ++i) out.Set(slots[i], clip->curves()[i].curve.Evaluate(t));
}

// Computes the whole pose first and writes it last. Properties that no active layer animates are
// not written and keep their value.
void Animator::Evaluate() {
    result_.Reset(slots_.size());
    for (int layer = 0; layer < layerCount(); ++layer) {
        const Controller::Layer& definition = controller_->layers()[static_cast<std::size_t>(layer)];
        // The base layer counts in full whatever weight it was given.
        float weight = layer == 0 ? 1.0f : Mathf::Clamp01(definition.weight);
        if (weight <= 0.0f) continue;
        LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
        layerValues_.Reset(slots_.size());
        if (playback.next < 0) {
            Sample(layer, playback.state, playback.time, layerValues_);
        } else {
            from_.Reset(slots_.size());
            to_.Reset(slots_.size());
            Sample(layer, playback.state, playback.time, from_);
            Sample(layer, playback.next, playback.nextTime, to_);
            float w = Mathf::Clamp01(playback.fadeElapsed / playback.fadeDuration);
            for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
                // Sampling the second clip can add slots after from_ was sized, so each index is
                // checked against its own list.
                bool inFrom = slot < from_.has.size() && from_.has[slot];
                bool inTo = slot < to_.has.size() && to_.has[slot];
                if (!inFrom && !inTo) continue;
                // The value a property had when the fade began replaces the missing side. If only
                // the old clip sets alpha, to 1, and it stood at 0.2, then halfway the result is 1
                // + (0.2 - 1) * 0.5 = 0.6.
                float held = slot < playback.snapshot.size() ? playback.snapshot[slot] : CurrentValue(static_cast<int>(slot));
                float a = inFrom ? from_.value[slot] : held;
                float b = inTo ? to_.value[slot] : held;
                bool flag = slots_[slot].property && slots_[slot].property->kind == AnimatedProperty::Kind::Flag;
                // An on/off property changes sides at the middle of the fade, as a blend of 0 and
                // 1 would mean nothing to it.
                layerValues_.Set(static_cast<int>(slot), flag ? (w >= 0.5f ? b : a) : a + (b - a) * w);
            }
        }
        for (std::size_t slot = 0; slot < layerValues_.has.size(); ++slot) {
            if (!layerValues_.has[slot]) continue;
            float value = layerValues_.value[slot];
            // A partial layer is mixed over the layers below it, or over the component's present
            // value when none of them set the slot. With 10 below, 20 here and weight 0.3 the
            // result is 13. At full weight the layer replaces what lies below.
            if (weight < 1.0f) {
                float below = slot < result_.has.size() && result_.has[slot] ? result_.value[slot] : CurrentValue(static_cast<int>(slot));
                bool flag = slots_[slot].property && slots_[slot].property->kind == AnimatedProperty::Kind::Flag;
                value = flag ? (weight >= 0.5f ? value : below) : below + (value - below) * weight;
            }
            result_.Set(static_cast<int>(slot), value);
        }
    }

    // Euler slots are held back for the loop below. Written one by one, each would read the other
    // two angles back from the rotation, where they can come out as a different set.
    for (std::size_t slot = 0; slot < result_.has.size(); ++slot)
        if (result_.has[slot] && slots_[slot].eulerGroup < 0) Write(static_cast<int>(slot), result_.value[slot]);
    for (EulerGroup& group : eulerGroups_) {
        Transform* target = nullptr;
        bool animated = false;
        for (int slot : group.slots) {
            if (slot < 0 || static_cast<std::size_t>(slot) >= result_.has.size() || !result_.has[static_cast<std::size_t>(slot)]) continue;
            animated = true;
            if (!target) target = static_cast<Transform*>(Resolve(slots_[static_cast<std::size_t>(slot)]));
        }
        if (!animated || !target) continue;
        // Unanimated axes keep what was last written, so Euler read-back never flips them.
        Vector3 euler = group.written && target->localRotation() == group.rotation ? group.euler : target->localEulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            int slot = group.slots[axis];
            if (slot >= 0 && static_cast<std::size_t>(slot) < result_.has.size() && result_.has[static_cast<std::size_t>(slot)])
                euler[axis] = result_.value[static_cast<std::size_t>(slot)];
        }
        // Written once with all three axes, animated or not.
        target->SetLocalEulerAngles(euler);
        group.written = true;
        group.euler = euler;
        // Stored as the Transform reports it, so that the comparison in the next Evaluate notices
        // when something else has turned the object. The remembered angles are then dropped and
        // read afresh.
        group.rotation = target->localRotation();
    }
}

// A slot without a component is passed over; Resolve has already logged why.
void Animator::Write(int slot, float value) {
    Slot& s = slots_[static_cast<std::size_t>(slot)];
    if (Component* target = Resolve(s)) s.property->set(*target, value);
}

// Only the settings are visited. States, times and parameters are left out, and Restart builds
// them from the controller.
void Animator::Visit(FieldVisitor& visitor) {
    visitor.Field("controller", controller_);
    visitor.Field("speed", speed);
    visitor.Field("updateMode", updateMode);
}

}  // namespace jorvel
