#pragma once

#include <memory>

union SDL_Event;

namespace jorvel {

class InputSystem;

// Real devices through SDL: keyboard, mouse, game controllers (hot-plug, rumble) and touch fingers,
// turned into control changes of the input system's devices. Made only by windowed engines.
class SdlInputBackend {
public:
    explicit SdlInputBackend(InputSystem& input);
    SdlInputBackend(const SdlInputBackend&) = delete;
    SdlInputBackend& operator=(const SdlInputBackend&) = delete;
    ~SdlInputBackend();

    void Handle(const SDL_Event& event);
    // Once per frame, before the queued events are applied.
    void Poll();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace jorvel
