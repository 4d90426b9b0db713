/*
 * Two repeating ticks drive the effect: one rolls for an idle glitch, the other jitters the listed
 * models while _shouldRunGlitchAnimation is set. Consume captures the given models and blocks,
 * files an undo record with the player's turn and starts a routine that glitches them for a while
 * and then hides or destroys them. Starting, consuming and undoing all pass through
 * StopGlitchAnimation, which puts models back in their stored poses, so that this component's own
 * jitter is not captured as an original pose. OnUndo works from the record, since the member lists
 * are emptied when a consumption ends.
 */
#include "game/blocks/GlitchConsumer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/core/BlockBase.h"
#include "game/core/BlockDestroyer.h"
#include "game/core/FieldAdapters.h"
#include "game/core/PlayerEvent.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(GlitchConsumer)

void GlitchConsumer::Visit(FieldVisitor& visitor) {
    visitor.Field("_glitchAudioSource", _glitchAudioSource);
    visitor.Field("_visualModels", _visualModels);
    visitor.Field("_glitchFrequency", _glitchFrequency);
    visitor.Field("_glitchDuration", _glitchDuration);
    visitor.Field("_glitchRotationRange", _glitchRotationRange);
    visitor.Field("_glitchPositionRange", _glitchPositionRange);
    visitor.Field("_modelsToConsume", _modelsToConsume);
    visitor.Field("_blockToConsume", _blockToConsume);
    visitor.Field("_modelsToAnimate", _modelsToAnimate);
    visitor.Field("_visualModelsToAnimate", _visualModelsToAnimate);
    visitor.Field("_shouldRunGlitchAnimation", _shouldRunGlitchAnimation);
    VisitRoutineId(visitor, "_currentGlitchCoroutine", _currentGlitchCoroutine);
    VisitRoutineId(visitor, "_currentConsumeCoroutine", _currentConsumeCoroutine);
    visitor.Field("_isConsuming", _isConsuming);
}

void GlitchConsumer::Start() {
    InvokeRepeating([this] { RunGlitchAnimation(); }, 0.0f, TickSeconds);
    InvokeRepeating([this] { EnableGlitchAnimationOnRandom(); }, 0.0f, TickSeconds);
    // Visit can leave entries in this list, so it is rebuilt from the models' present poses;
    // appending to it would animate a model twice.
    _visualModelsToAnimate.clear();
    for (const auto& model : _visualModels)
        if (model) _visualModelsToAnimate.push_back(ModelGlitchData::Capture(*model));
    if (_glitchAudioSource) _glitchAudioSource->Pause();
}

void GlitchConsumer::OnDestroy() {
    // Models of other blocks may be mid-jump: they must not be left scattered around this one.
    if (_shouldRunGlitchAnimation) ResetModelsTransformations();
}

// Returns a fresh list, so a caller's loop does not depend on the members staying unchanged.
std::vector<ModelGlitchData> GlitchConsumer::AllModelsToAnimate() const {
    std::vector<ModelGlitchData> all = _modelsToAnimate;
    all.insert(all.end(), _visualModelsToAnimate.begin(), _visualModelsToAnimate.end());
    return all;
}

void GlitchConsumer::EnableGlitchAnimationOnRandom() {
    // A running glitch, idle or consuming, is not restarted by the roll. With ticks 0.1 s apart, a
    // frequency of 0.05 means about ten rolls a second and, on average, a start after two seconds
    // of quiet.
    if (_shouldRunGlitchAnimation) return;
    if (Random::value() < _glitchFrequency) StartGlitchAnimation();
}

void GlitchConsumer::StartGlitchAnimation() {
    // Ends the previous glitch first, so that two timers do not compete for the same flag.
    StopGlitchAnimation();
    _currentGlitchCoroutine = StartRoutine(GlitchRoutine());
}

Routine GlitchConsumer::GlitchRoutine() {
    ResumeGlitchSound();
    _shouldRunGlitchAnimation = true;
    // The length is drawn anew each time: a duration of (1, 3) waits between 1 and 3 seconds, the
    // default (1, 1) waits 1 second, room for about ten jitter ticks.
    co_await Seconds{Random::Range(_glitchDuration.x, _glitchDuration.y)};
    StopGlitchAnimation();
}

void GlitchConsumer::ResumeGlitchSound() {
    if (!_glitchAudioSource) return;
    // A paused loop continues where it left off; Play is for a source that is neither paused nor
    // playing.
    if (_glitchAudioSource->isPaused()) _glitchAudioSource->UnPause();
    else if (!_glitchAudioSource->isPlaying()) _glitchAudioSource->Play();
}

void GlitchConsumer::StopGlitchAnimation() {
    // The field is zeroed before StopRoutine gets the id. For a consumption, Consume has already
    // left it at 0, so the routine running the glitch inline is not stopped from here.
    if (_currentGlitchCoroutine != 0) StopRoutine(std::exchange(_currentGlitchCoroutine, 0));
    _shouldRunGlitchAnimation = false;
    _isConsuming = false;
    // Must come before _modelsToAnimate is cleared, because the stored poses are read from that
    // list; otherwise swallowed models would stay where the last jitter put them.
    ResetModelsTransformations();
    if (_glitchAudioSource) _glitchAudioSource->Pause();
    _modelsToAnimate.clear();
}

void GlitchConsumer::RunGlitchAnimation() {
    if (!_shouldRunGlitchAnimation) return;
    for (const ModelGlitchData& entry : AllModelsToAnimate())
        if (GameObject* model = entry.Model.get()) GlitchModel(*model);
}

// Absolute, around the consumer itself: that is what draws swallowed models into it.
void GlitchConsumer::GlitchModel(GameObject& model) const {
    // Each axis gets its own draw, symmetric about zero: with a position range of 0.2 and the
    // consumer at x = 3, a model lands between x = 2.8 and 3.2.
    const auto jitter = [](float range) { return Random::Range(-range, range); };
    const Vector3 offset(jitter(_glitchPositionRange), jitter(_glitchPositionRange), jitter(_glitchPositionRange));
    model.transform().SetPosition(transform().position() + offset);
    model.transform().SetRotation(Quaternion::Euler(jitter(_glitchRotationRange), jitter(_glitchRotationRange),
                                                    jitter(_glitchRotationRange)));
}

void GlitchConsumer::ResetModelsTransformations() {
    for (const ModelGlitchData& entry : AllModelsToAnimate()) {
        if (GameObject* model = entry.Model.get()) {
            // Local values put a model back relative to its parent, even if the parent has moved
            // since the capture.
            model->transform().SetLocalPosition(entry.OriginalLocalPosition);
            model->transform().SetLocalRotation(entry.OriginalLocalRotation);
        }
    }
}

void GlitchConsumer::Consume(const std::vector<GameObject*>& models, const std::vector<BlockBase*>& blocks,
                             const std::shared_ptr<PlayerEvent>& playerEvent) {
    // Restores poses before anything is captured below; a jittered pose would otherwise be stored
    // as the one to return to.
    StopGlitchAnimation();
    if (_currentConsumeCoroutine != 0) {
        // A consumption interrupted by the next one is completed at once, so its blocks and models
        // do not stay half swallowed. If it had already ended, its lists are empty and this does
        // nothing.
        FinishConsumption();
        StopRoutine(_currentConsumeCoroutine);
    }
    _modelsToConsume.clear();
    for (GameObject* model : models)
        if (model) _modelsToConsume.push_back(ModelGlitchData::Capture(*model));
    _blockToConsume.clear();
    for (BlockBase* block : blocks) {
        if (!block) continue;
        // Without a destroyer a block could be neither hidden nor given back.
        BlockDestroyer* destroyer = block->GetComponent<BlockDestroyer>();
        if (!destroyer) {
            Log::Error("Cannot consume " + block->name() + ": it has no BlockDestroyer");
            continue;
        }
        _blockToConsume.push_back(BlockToConsume{Ref<BlockBase>(block), Ref<BlockDestroyer>(destroyer)});
    }
    // The blocks' active models join the jitter only. They are not added to _modelsToConsume, so
    // at the end the destroyer deals with them and not HideConsumedModels.
    _modelsToAnimate = _modelsToConsume;
    for (const BlockToConsume& entry : _blockToConsume)
        if (GameObject* active = entry.BlockBase ? entry.BlockBase->ActiveModel() : nullptr)
            _modelsToAnimate.push_back(ModelGlitchData::Capture(*active));
    // The record copies both lists because FinishConsumption empties the members. Without a turn
    // to attach to, nothing is recorded for undo.
    if (playerEvent) {
        auto record = std::make_shared<GlitchConsumerAction>();
        record->ConsumedModels = _modelsToConsume;
        record->ConsumedBlocks = _blockToConsume;
        playerEvent->ActionEvents.push_back(ActionEvent::Bind(*this, &GlitchConsumer::OnUndo, std::move(record)));
    }
    _currentConsumeCoroutine = StartRoutine(ConsumptionRoutine());
}

// Runs the glitch inline, not as the idle routine, so that stopping an idle glitch cannot cut it short.
Routine GlitchConsumer::ConsumptionRoutine() {
    _isConsuming = true;
    PreDestroyConsumedBlocks();
    // Ends in StopGlitchAnimation, so poses are restored before FinishConsumption hides the
    // models, and an undo shows them where they stood.
    co_await GlitchRoutine();
    FinishConsumption();
    _isConsuming = false;
}

void GlitchConsumer::FinishConsumption() {
    DestroyConsumedBlocks();
    HideConsumedModels();
    _blockToConsume.clear();
    _modelsToConsume.clear();
}

void GlitchConsumer::PreDestroyConsumedBlocks() {
    for (const BlockToConsume& entry : _blockToConsume)
        if (entry.BlockDestroyer) entry.BlockDestroyer->PreDestroy();
}

void GlitchConsumer::DestroyConsumedBlocks() {
    for (const BlockToConsume& entry : _blockToConsume)
        if (entry.BlockDestroyer) entry.BlockDestroyer->Destroy(Vector3::zero(), true);
}

void GlitchConsumer::HideConsumedModels() {
    for (const ModelGlitchData& entry : _modelsToConsume)
        if (entry.Model) entry.Model->SetActive(false);
}

void GlitchConsumer::ShowConsumedModels(const std::vector<ModelGlitchData>& models) {
    for (const ModelGlitchData& entry : models)
        if (entry.Model) entry.Model->SetActive(true);
}

void GlitchConsumer::RestoreConsumedBlocks(const std::vector<BlockToConsume>& blocks) {
    for (const BlockToConsume& entry : blocks)
        if (entry.BlockDestroyer) entry.BlockDestroyer->Restore();
}

void GlitchConsumer::OnUndo(ActionData& rawData) {
    // The unchecked cast holds because Consume binds a GlitchConsumerAction to this handler; no
    // other record type may be bound to it.
    const auto& data = static_cast<const GlitchConsumerAction&>(rawData);
    // A routine left waiting would wake later and end whatever glitch was running by then.
    if (_currentConsumeCoroutine != 0) StopRoutine(_currentConsumeCoroutine);
    StopGlitchAnimation();
    // The same calls serve an undo in mid-glitch, when the blocks are only pre-destroyed, and one
    // after the consumption has ended.
    RestoreConsumedBlocks(data.ConsumedBlocks);
    ShowConsumedModels(data.ConsumedModels);
    _blockToConsume.clear();
    _modelsToConsume.clear();
}

}  // namespace jorvel
