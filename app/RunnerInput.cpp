#include "app/RunnerInput.h"

#include "engine/core/Log.h"

namespace jorvel {

namespace {

bool Unavailable() {
    Log::Error("This build has no input system; input commands cannot run");
    return false;
}

}  // namespace

bool RunnerInput::Action(const std::string&, Vector2) { return Unavailable(); }
bool RunnerInput::Hold(const std::string&, Vector2) { return Unavailable(); }
void RunnerInput::Release(const std::string&) {}
bool RunnerInput::Control(const std::string&, bool) { return Unavailable(); }
bool RunnerInput::Touch(TouchPhase, int, Vector2) { return Unavailable(); }

}  // namespace jorvel
