#pragma once

#include <string>
#include <string_view>

namespace jorvel {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };
enum class DeviceType { Unknown, Handheld, Console, Desktop };

// What the game may ask of the running program: the platform and device kind, its version, the
// frame rate it aims at, and a request to quit (the main loop ends at the end of that frame).
class Application {
public:
    static RuntimePlatform platform();
    static std::string_view platformName();
    static bool isMobilePlatform();
    static DeviceType deviceType();
    static std::string_view DeviceTypeName(DeviceType type);
    static const std::string& version();

    // -1: no limit beyond vertical sync.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static void Quit();
    static bool quitRequested();

    // Lets tests run the game as if on another platform; undone when the next Engine starts.
    static void SimulatePlatform(RuntimePlatform platform);
};

}  // namespace jorvel
