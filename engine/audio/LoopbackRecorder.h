#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace jorvel {

class Audio;
class OpenALBackend;

// Records what the engine would play: the audio goes to a loopback device, mixed in step with the
// game clock and written to a WAV file, so a headless run can be listened to.
class LoopbackRecorder {
public:
    static constexpr int Frequency = 48000;

    // Replaces the engine's audio backend; none when OpenAL Soft has no loopback device.
    static std::unique_ptr<LoopbackRecorder> Attach(Audio& audio);

    // Mixes the next `seconds` of sound.
    void Capture(double seconds);
    double recordedSeconds() const { return static_cast<double>(mix_.size() / 2) / Frequency; }
    // 16-bit stereo; false with the reason in `error`.
    bool Write(const std::filesystem::path& file, std::string& error) const;

private:
    explicit LoopbackRecorder(OpenALBackend& device) : device_(device) {}

    OpenALBackend& device_;
    std::vector<float> mix_;
    double owed_ = 0.0;
};

}  // namespace jorvel
