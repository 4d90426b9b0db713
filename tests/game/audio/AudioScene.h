#pragma once

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioChorusFilter.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioReverbFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/core/ActivationBatch.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Storage.h"
#include "engine/serialize/Json.h"

#include <nlohmann/json.hpp>

#include "game/audio/AmbientSoundManager.h"
#include "game/audio/MusicManager.h"
#include "game/levels/GameState.h"
#include "game/levels/WorldTypeManager.h"
#include "tests/engine/audio/TestClips.h"

namespace jorvel::test {

// The run-wide audio objects on a loopback device: what the game would play is mixed into memory
// frame by frame, in step with the game clock, and can be measured. Scenes load empty by name, so
// the world tracker follows hub names as in the game.
class AudioScene {
public:
    static constexpr int Rate = 48000;
    static constexpr double Frame = 0.02;
    static constexpr int FrameSamples = 960;

    AudioScene() {
        std::string pattern = (std::filesystem::temp_directory_path() / "jorvel-audio-XXXXXX").string();
        dataFolder_ = mkdtemp(pattern.data()) ? pattern : std::string();
        logSink_ = Log::SetSink([this](Log::Level, std::string_view text) { logLines.emplace_back(text); });
        previousFactory_ = SceneSystem::SetSourceFactory([](std::string_view) -> std::unique_ptr<SceneSource> {
            return std::make_unique<EmptyScene>();
        });
        engine.emplace();
        DataFolder::Set(dataFolder_);
        auto loopback = OpenALBackend::OpenLoopback(Rate);
        device = loopback.get();
        if (loopback) engine->FindSystem<Audio>()->ReplaceBackend(std::move(loopback));
        // A returning player, whose music starts after a cooldown rather than at once.
        GameState::Instance().ActiveProfile().GameProgress.CompletedLevelsSceneName.push_back("Level");
        batch_.emplace();
        GameObject& tracker = GameObject::Create("WorldTypeManager");
        SceneManager::DontDestroyOnLoad(tracker);
        worldTypes = &tracker.AddComponent<WorldTypeManager>();
    }
    ~AudioScene() {
        engine.reset();
        SceneSystem::SetSourceFactory(previousFactory_);
        Log::SetSink(logSink_);
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder_, ignored);
    }

    bool HasDevice() const { return device != nullptr; }

    // A run-wide object with a source and the music's three filters.
    GameObject& AddSpeaker(const std::string& name) {
        GameObject& object = GameObject::Create(name);
        SceneManager::DontDestroyOnLoad(object);
        AudioSource& source = object.AddComponent<AudioSource>();
        source.playOnAwake = false;
        return object;
    }

    MusicManager& AddMusic(std::vector<MusicTrack> tracks) {
        GameObject& object = AddSpeaker("Music");
        MusicManager& music = object.AddComponent<MusicManager>();
        music._audioSource = object.GetComponent<AudioSource>();
        music._worldTypeManager = worldTypes;
        music._lowPassFilter = &object.AddComponent<AudioLowPassFilter>();
        music._chorusFilter = &object.AddComponent<AudioChorusFilter>();
        music._chorusFilter->depth = 0.0f;
        music._audioReverbFilter = &object.AddComponent<AudioReverbFilter>();
        music._musicTracks = std::move(tracks);
        return music;
    }

    AmbientSoundManager& AddAmbience(std::vector<AmbientTrack> tracks, float volume) {
        GameObject& object = AddSpeaker("Ambience");
        object.GetComponent<AudioSource>()->volume = volume;
        AmbientSoundManager& ambience = object.AddComponent<AmbientSoundManager>();
        ambience._audioSource = object.GetComponent<AudioSource>();
        ambience._worldTypeManager = worldTypes;
        ambience._ambientTracks = std::move(tracks);
        return ambience;
    }

    // Wakes everything made so far and runs the first frame.
    void Begin() {
        batch_.reset();
        Step();
    }

    void Step() {
        engine->Step(Frame);
        if (device) {
            const auto mix = device->Render(FrameSamples);
            heard_.insert(heard_.end(), mix.begin(), mix.end());
        }
    }

    // Loudness of what was heard over the next `seconds`.
    float Loudness(double seconds) {
        heard_.clear();
        for (double t = 0.0; t < seconds - 1e-9; t += Frame) Step();
        double sum = 0.0;
        for (float s : heard_) sum += static_cast<double>(s) * s;
        return heard_.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(heard_.size())));
    }
    void Advance(double seconds) { Loudness(seconds); }

    // Loads an empty scene of that name, as a scene change of the game.
    void LoadScene(const std::string& name) { engine->scenes().LoadNow(name); }

    static std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds, float hz = 440.0f) {
        return std::make_shared<AudioClip>(name, Rate, 1, test::SineClip(seconds, hz, Rate)->Decode());
    }
    // Loudness of a clip at full volume, dry, as the reference for factors; after Begin.
    float FullScale(const std::shared_ptr<AudioClip>& clip) {
        GameObject& object = GameObject::Create("Reference");
        AudioSource& source = object.AddComponent<AudioSource>();
        source.SetClip(clip);
        source.loop = true;
        source.Play();
        Step();
        const float loudness = Loudness(0.5);
        Object::Destroy(object);
        Step();
        return loudness;
    }

    // The active profile's audio settings as the save file holds them.
    Json SavedAudioSettings() const {
        const Json saved = Json::parse(Storage::ReadAllText(dataFolder_ + "/Jorvel.json").value_or(""), nullptr, false);
        return saved.is_object() && saved.contains("ProfileOne") ? saved["ProfileOne"]["AudioSettings"] : Json();
    }

    bool Logged(const std::string& line) const {
        for (const auto& l : logLines)
            if (l == line) return true;
        return false;
    }

    std::optional<Engine> engine;
    OpenALBackend* device = nullptr;
    WorldTypeManager* worldTypes = nullptr;
    std::vector<std::string> logLines;

private:
    struct EmptyScene final : SceneSource {
        void Build(Scene&) override {}
    };

    std::string dataFolder_;
    Log::Sink logSink_;
    SceneSystem::SourceFactory previousFactory_;
    std::optional<ActivationBatch> batch_;
    std::vector<float> heard_;
};

template <class Track>
Track MakeTrack(std::shared_ptr<AudioClip> clip, std::vector<WorldType> worlds, float fade = 2.0f) {
    Track track;
    track.name = clip->name();
    track.Clip = std::move(clip);
    track.WorldTypesTrackCanSpawnIn = worlds;
    track.WorldTypesTrackCanPlayIn = std::move(worlds);
    track.FadeInDuration = fade;
    track.FadeOutDuration = fade;
    return track;
}

}  // namespace jorvel::test
