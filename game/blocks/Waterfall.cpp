/*
 * Builds a column of water segments below this object and keeps the sound where the water lands.
 * Start creates the copies, links each one to its neighbours, warms them up and starts the sound;
 * from then on Update moves the audio source. Linking has to precede the warm-up, in which a
 * segment asks the one above whether it passes water on. _waterfallBlocks is read from top to
 * bottom throughout.
 */
#include "game/blocks/Waterfall.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/serialize/Prefab.h"
#include "game/blocks/WaterfallBlock.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(Waterfall)

void Waterfall::Visit(FieldVisitor& visitor) {
    visitor.Field("_waterfallBlockPrefab", _waterfallBlockPrefab);
    visitor.Field("_waterfallAudioSource", _waterfallAudioSource);
    visitor.Field("_maxLengthInBlocks", _maxLengthInBlocks);
    visitor.Field("_waterfallBlocks", _waterfallBlocks);
}

void Waterfall::Start() {
    CreateWaterfallBlocks();
    LinkWaterfallBlocks();
    WarmupWaterfallBlocks();
    StartSoundAtRandomPoint();
}

void Waterfall::Update() { MoveWaterfallSound(); }

void Waterfall::CreateWaterfallBlocks() {
    WaterfallBlock* segmentTemplate = _waterfallBlockPrefab.get();
    if (!segmentTemplate) return;
    const Vector3 spring = transform().position();
    const Quaternion rotation = transform().rotation();
    // Counting from 1 leaves out the spring's own cell: a length of 10 makes nine copies, one to
    // nine units below. Segments already in the list stay ahead of them.
    for (int i = 1; i < _maxLengthInBlocks; ++i) {
        GameObject& copy = Instantiate(segmentTemplate->gameObject());
        copy.SetName(name() + "_Segment" + std::to_string(i));
        copy.transform().SetPositionAndRotation(spring + Vector3::down() * static_cast<float>(i), rotation);
        copy.SetActive(true);
        _waterfallBlocks.emplace_back(copy.GetComponent<WaterfallBlock>());
    }
}

void Waterfall::LinkWaterfallBlocks() {
    for (std::size_t i = 0; i < _waterfallBlocks.size(); ++i) {
        WaterfallBlock* previous = i > 0 ? _waterfallBlocks[i - 1].get() : nullptr;
        WaterfallBlock* next = i + 1 < _waterfallBlocks.size() ? _waterfallBlocks[i + 1].get() : nullptr;
        if (WaterfallBlock* segment = _waterfallBlocks[i].get()) segment->SetWaterfallLink(previous, next);
    }
}

void Waterfall::WarmupWaterfallBlocks() {
    // Going downwards means the segment above has its final height before the next one asks it for
    // water.
    for (const Ref<WaterfallBlock>& segment : _waterfallBlocks)
        if (segment) segment->Warmup();
}

void Waterfall::StartSoundAtRandomPoint() {
    AudioSource* source = _waterfallAudioSource.get();
    if (!source || !source->clip()) return;
    // Several waterfalls in one level should not sound in step.
    source->SetTime(Random::Range(0.0f, source->clip()->length()));
    source->Play();
}

void Waterfall::MoveWaterfallSound() {
    AudioSource* source = _waterfallAudioSource.get();
    if (!source || _waterfallBlocks.empty()) return;
    // If nothing is hit, the sound sits at the lowest segment. Otherwise the first segment from
    // the top that hits something wins, since the water goes no further.
    const WaterfallBlock* landing = _waterfallBlocks.back().get();
    for (const Ref<WaterfallBlock>& segment : _waterfallBlocks)
        if (segment && segment->IsHittingSomething()) {
            landing = segment.get();
            break;
        }
    if (landing && source->transform().position() != landing->transform().position())
        source->transform().SetPosition(landing->transform().position());
}

}  // namespace jorvel
