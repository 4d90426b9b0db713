#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/story/GameClockFreeze.h"

namespace jorvel {

class AudioSource;
class LevelManager;
class MusicManager;

// A goal volume: the music cuts, time stands still for a second, and the next level follows.
class CorruptionBlockGoal final : public Component {
    JORVEL_COMPONENT(CorruptionBlockGoal)

    static constexpr float FreezeSeconds = 1.0f;

    Routine StartNextSceneCoroutine();

    void Visit(FieldVisitor& visitor) override;

    Ref<AudioSource> _freezeSoundSource;
    Ref<jorvel::LevelManager> _levelManager;
    Ref<jorvel::MusicManager> _musicManager;
    // Kept for authored scenes; the next level comes from the catalogue.
    std::string _nextSceneName;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

private:
    GameClockFreeze freeze_;
};

}  // namespace jorvel
