/*
 * Holds the program-wide settings in one state object that an Engine reset restores to its
 * defaults. Platform names, the mobile test and the device type all derive from platform(), so
 * simulating a platform changes them together. Quit only records the request for others to read.
 */
#include "engine/platform/Application.h"

#include <optional>

#include "engine/core/Engine.h"

#ifndef JORVEL_VERSION
// Used only when the build does not define a version itself.
#define JORVEL_VERSION "1.0.0"
#endif

namespace jorvel {

namespace {

struct ApplicationState {
    int targetFrameRate = -1;
    bool quitRequested = false;
    std::optional<RuntimePlatform> simulated;
};

ApplicationState& State() {
    // Created on first use, so it is ready even for calls made during static initialisation.
    static ApplicationState state;
    return state;
}

const bool registered = [] {
    // Replacing the whole state also clears an old quit request and the frame rate target.
    Engine::RegisterReset([] { State() = ApplicationState(); });
    return true;
}();

// Any target not matched below counts as Linux. IPhonePlayer is not chosen here and comes only
// from SimulatePlatform.
constexpr RuntimePlatform kBuildPlatform =
#if defined(__ANDROID__)
    RuntimePlatform::Android;
#elif defined(__APPLE__)
    RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    RuntimePlatform::WindowsPlayer;
#else
    RuntimePlatform::LinuxPlayer;
#endif

}  // namespace

RuntimePlatform Application::platform() { return State().simulated.value_or(kBuildPlatform); }

std::string_view Application::platformName() {
    switch (platform()) {
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    }
    // Reached only by a value outside the enum.
    return "LinuxPlayer";
}

bool Application::isMobilePlatform() {
    RuntimePlatform current = platform();
    return current == RuntimePlatform::Android || current == RuntimePlatform::IPhonePlayer;
}

// Only these two kinds are returned; Unknown and Console exist for DeviceTypeName.
DeviceType Application::deviceType() { return isMobilePlatform() ? DeviceType::Handheld : DeviceType::Desktop; }

std::string_view Application::DeviceTypeName(DeviceType type) {
    switch (type) {
    case DeviceType::Unknown: return "Unknown";
    case DeviceType::Handheld: return "Handheld";
    case DeviceType::Console: return "Console";
    case DeviceType::Desktop: return "Desktop";
    }
    return "Unknown";
}

const std::string& Application::version() {
    static const std::string version = JORVEL_VERSION;
    return version;
}

int Application::targetFrameRate() { return State().targetFrameRate; }

// Zero and negative rates are all stored as -1, so readers have one value to test for no limit.
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond <= 0 ? -1 : framesPerSecond; }

void Application::Quit() { State().quitRequested = true; }

bool Application::quitRequested() { return State().quitRequested; }

void Application::SimulatePlatform(RuntimePlatform simulated) { State().simulated = simulated; }

}  // namespace jorvel
