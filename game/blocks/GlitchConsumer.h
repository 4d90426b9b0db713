/*
 * Holds the state and entry points of a glitch that either starts by chance or accompanies a
 * consumption. Both kinds share one flag and one set of animated models, which the tick methods
 * read and StopGlitchAnimation resets. Two routine ids tie the timed sequences to that state, with
 * 0 meaning none was started.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/blocks/GlitchConsumerAction.h"

namespace jorvel {

class AudioSource;
class PlayerEvent;

// Makes models jitter around its object while a looping glitch sound plays: now and then on its
// own, and while it swallows blocks, which then vanish for good until undo gives them back.
class GlitchConsumer final : public Component {
    JORVEL_COMPONENT(GlitchConsumer)

    static constexpr float TickSeconds = 0.1f;

    // Narrower than IsGlitching, which is also true during an idle glitch.
    bool IsConsuming() const { return _isConsuming; }
    bool IsGlitching() const { return _shouldRunGlitchAnimation; }
    std::vector<ModelGlitchData> AllModelsToAnimate() const;

    void Consume(const std::vector<GameObject*>& models, const std::vector<BlockBase*>& blocks,
                 const std::shared_ptr<PlayerEvent>& playerEvent);
    void StartGlitchAnimation();
    void StopGlitchAnimation();
    void OnUndo(ActionData& rawData);
    void RunGlitchAnimation();
    void EnableGlitchAnimationOnRandom();
    void FinishConsumption();
    void HideConsumedModels();
    static void ShowConsumedModels(const std::vector<ModelGlitchData>& models);
    static void RestoreConsumedBlocks(const std::vector<BlockToConsume>& blocks);
    void PreDestroyConsumedBlocks();
    void DestroyConsumedBlocks();
    void ResetModelsTransformations();

    void Visit(FieldVisitor& visitor) override;

    Ref<AudioSource> _glitchAudioSource;
    std::vector<Ref<GameObject>> _visualModels;
    // Chance per tick, from 0 to 1, that an idle glitch starts; at 1 a new one follows almost as
    // soon as the last ends.
    float _glitchFrequency = 1.0f;
    // Shortest duration in x, longest in y, in seconds.
    Vector2 _glitchDuration = {1.0f, 1.0f};
    float _glitchRotationRange = 15.0f;
    float _glitchPositionRange = 0.2f;
    std::vector<ModelGlitchData> _modelsToConsume;
    std::vector<BlockToConsume> _blockToConsume;
    // The swallowed models plus the swallowed blocks' active models; cleared whenever a glitch
    // stops.
    std::vector<ModelGlitchData> _modelsToAnimate;
    // The consumer's own models, captured in Start and kept from one glitch to the next.
    std::vector<ModelGlitchData> _visualModelsToAnimate;
    bool _shouldRunGlitchAnimation = false;
    RoutineId _currentGlitchCoroutine = 0;
    RoutineId _currentConsumeCoroutine = 0;
    bool _isConsuming = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine GlitchRoutine();
    Routine ConsumptionRoutine();
    void GlitchModel(GameObject& model) const;
    void ResumeGlitchSound();
};

}  // namespace jorvel
