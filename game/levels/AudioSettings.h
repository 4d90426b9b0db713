#pragma once

#include "engine/core/Event.h"

namespace jorvel {

class FieldVisitor;

// A profile's music preferences. Copies carry the stored values only: listeners stay with the object
// they subscribed to.
class AudioSettings {
public:
    AudioSettings() = default;
    AudioSettings(const AudioSettings& other) : PlayMusic(other.PlayMusic), MusicVolume(other.MusicVolume) {}
    AudioSettings& operator=(const AudioSettings& other) {
        PlayMusic = other.PlayMusic;
        MusicVolume = other.MusicVolume;
        return *this;
    }

    bool PlayMusic = true;
    float MusicVolume = 0.75f;
    Event<> OnAudioSettingChanged;

    void NotifyAudioSettingChanged() const { OnAudioSettingChanged.Invoke(); }

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
