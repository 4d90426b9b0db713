#pragma once

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/render/AnimatorController.h"

namespace jorvel {

class AnimationClip;
struct AnimatedProperty;

struct AnimatorStateInfo {
    std::string name;
    // Grows past 1 as a clip repeats or holds its end; the whole part counts the loops.
    float normalizedTime = 0.0f;
    // Seconds of the clip.
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// Plays an AnimatorController's states on this object and its children: each layer runs one state
// (or fades between two), transitions follow the parameters, and the sampled values are written
// every frame. Later layers override earlier ones by their weight. Play writes its pose at once;
// parameters are read by the transitions as the animator advances. While the object is inactive
// the animator waits where it was.
class Animator final : public Component {
    JORVEL_COMPONENT(Animator)

    enum class UpdateMode { Normal, UnscaledTime };
    // Play's normalised time that keeps a state's time if it is already playing (else starts it at 0).
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    float speed = 1.0f;
    UpdateMode updateMode = UpdateMode::Normal;

    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
    // Starts every layer again in its default state.
    void SetController(std::shared_ptr<AnimatorController> controller);

    // Jumps to a state; layer -1 takes the first layer that has it. Ends any fade on that layer.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    // Fades from the current state into another over `seconds`.
    void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1, float normalizedTime = 0.0f);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name);
    float GetFloat(std::string_view name);
    int GetInteger(std::string_view name);

    int layerCount() const;
    // During a fade the current state is the one being left.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer);
    bool IsInTransition(int layer);
    bool HasState(int layer, std::string_view stateName);

    // Moves every layer on by `seconds` (times speed), follows transitions and writes the values.
    void Advance(float seconds);

    void Visit(FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    struct LayerPlayback {
        int state = 0;
        // Seconds into the state's clip, with the state's speed applied.
        float time = 0.0f;
        int next = -1;
        float nextTime = 0.0f;
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
        // Values at the start of the fade, for properties that only one of the two states drives.
        std::vector<float> snapshot;
    };
    // One property of one object that some clip drives.
    struct Slot {
        std::string path;
        std::string propertyName;
        const AnimatedProperty* property = nullptr;
        Ref<Component> target;
        bool reported = false;
        int eulerGroup = -1;
    };
    // The three Euler axes of one transform, set together so that unanimated axes keep their values.
    struct EulerGroup {
        std::string path;
        int slots[3] = {-1, -1, -1};
        bool written = false;
        Vector3 euler;
        Quaternion rotation;
    };
    struct Samples {
        std::vector<float> value;
        std::vector<unsigned char> has;
        void Reset(std::size_t size);
        void Set(int slot, float v);
    };

    bool Ready();
    void Restart();
    int ParameterIndex(std::string_view name, AnimatorController::ParameterType type);
    int ResolveLayer(std::string_view stateName, int layer, int& state);
    const AnimatorController::State& StateOf(int layer, int state) const;
    float LengthOf(int layer, int state) const;
    float NormalizedTime(int layer, int state, float time) const;
    void AdvanceLayer(int layer, float seconds);
    bool TryTransitions(int layer, float before, float after);
    bool ConditionsHold(const AnimatorController::Transition& transition) const;
    void StartTransition(int layer, int to, float duration, float normalizedTime);
    const std::vector<int>& SlotsOf(const AnimationClip& clip);
    int SlotFor(const std::string& path, const std::string& property);
    Component* Resolve(Slot& slot);
    float CurrentValue(int slot);
    void Sample(int layer, int state, float time, Samples& out);
    void Evaluate();
    void Write(int slot, float value);

    std::shared_ptr<AnimatorController> controller_;
    const AnimatorController* prepared_ = nullptr;
    std::vector<LayerPlayback> layers_;
    std::vector<float> parameters_;
    std::vector<std::string> reportedParameters_;
    std::vector<Slot> slots_;
    std::vector<EulerGroup> eulerGroups_;
    std::map<const AnimationClip*, std::vector<int>> clipSlots_;
    Samples from_, to_, layerValues_, result_;
};

}  // namespace jorvel
