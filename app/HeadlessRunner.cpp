/*
 * Drives the engine from a text script with simulated time in place of a window's clock. Run sets
 * up the engine, the screen, the folders and the optional recorder, loads the start scene and
 * steps one frame before RunScript reads the first command. Execute maps each line to input, time
 * or scene calls; input calls only take effect when a later frame is stepped, so the commands that
 * step frames are what make them visible. All durations become whole frames of 1 / fps seconds in
 * StepFrames. A failed command is logged with its line number and makes the exit code 1.
 */
#include "app/HeadlessRunner.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/RunFolders.h"
#include "app/StartScene.h"
#include "engine/audio/Audio.h"
#include "engine/audio/LoopbackRecorder.h"
#include "engine/core/Activity.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/TimeSource.h"
#include "engine/platform/Display.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/Asset.h"
#include "engine/serialize/StateDump.h"

namespace jorvel {

namespace {

constexpr double kDefaultSettleSeconds = 30.0;
// One command simulates at most an hour: a script asking for more is mistaken and would never end.
constexpr double kLongestSeconds = 3600.0;
// An hour at 1000 frames per second, the highest rate the command line accepts. The usage text of
// the frames command repeats the number.
constexpr long long kMostFrames = 3600LL * 1000;
// A move can end one frame before its landing effects begin; settle waits for this many quiet frames.
constexpr int kQuietFramesToSettle = 2;

// Everything from the first '#' is a comment, even in the middle of a word. There is no quoting,
// so an argument cannot contain a space. A blank or comment line gives no words, which RunScript
// skips.
std::vector<std::string> SplitWords(const std::string& line) {
    std::string code = line.substr(0, line.find('#'));
    std::istringstream in(code);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Refuses trailing characters as well as "inf" and "nan", so the range checks in the callers deal
// only with finite values. As out can be written even on failure ("5s" stores 5), callers return
// at once.
bool ToNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(out);
}

// A fraction is refused, not cut off: in "2.5" the parse stops at the point, short of the end.
bool ToInteger(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

// Only a reference is kept, so the options must outlive the runner.
HeadlessRunner::HeadlessRunner(const CommandLine& options) : options_(options) {}

// Defined here because the header only declares LoopbackRecorder, and the unique_ptr needs the
// full type to delete it.
HeadlessRunner::~HeadlessRunner() = default;

// Returns false so that callers can write "return Fail(...)" or put it after a failed call with
// ||. The line number is that of the line RunScript read last.
bool HeadlessRunner::Fail(const std::string& message) const {
    Log::Error("script line " + std::to_string(lineNumber_) + ": " + message);
    return false;
}

int HeadlessRunner::Run() {
    // The script is opened before the engine is built, so a wrong path ends the run before any of
    // that work.
    std::ifstream file;
    if (!options_.script.empty() && options_.script != "-") {
        file.open(options_.script);
        if (!file) {
            Log::Error("Cannot read the script '" + options_.script + "'");
            return 1;
        }
    }

    EngineOptions engineOptions;
    engineOptions.headless = true;
    engineOptions.seed = options_.seed;
    engineOptions.contentDir = RunFolders::InstalledContent();
    Engine engine(std::move(engineOptions));
    Screen::Set(options_.screenWidth, options_.screenHeight, options_.screenDpi);
    Display::SimulateResolutions(options_.displayModes);
    RunFolders::Apply(options_);
    if (!options_.audioOut.empty()) {
        // Attached before the scene loads, so that the recording includes the very first frame.
        recorder_ = LoopbackRecorder::Attach(*engine.FindSystem<Audio>());
        if (!recorder_) {
            Log::Error("Cannot record the sound: OpenAL Soft offers no loopback device");
            return 1;
        }
    }
    // Nothing shows or saves a picture here.
    if (RenderSystem* render = RenderSystem::Current()) render->buildsFrames = false;

    std::optional<std::string> scene = StartScene::Resolve(options_.scene);
    if (!scene || !engine.scenes().LoadNow(*scene)) {
        Log::Error("The headless run stops: the scene '" + scene.value_or(options_.scene) + "' did not load");
        return 1;
    }
    // Script commands therefore start from a scene that has already run one frame.
    StepFrames(engine, 1);

    // The result is held back until the recording is written, so a script with failed commands
    // still leaves its sound file. Either failure gives 1.
    const int result = options_.script.empty() ? 0 : RunScript(engine, options_.script == "-" ? std::cin : file);
    return WriteRecording() ? result : 1;
}

bool HeadlessRunner::WriteRecording() const {
    if (!recorder_) return true;
    std::string error;
    if (recorder_->Write(options_.audioOut, error)) return true;
    Log::Error("Cannot write the sound to '" + options_.audioOut + "': " + error);
    return false;
}

// A failed command does not stop the script; the remaining lines still run, and one failure is
// enough for the result 1. Blank and comment lines count towards the line number, so that it
// matches the file. Screenshots call this without Run, in which case there is no recorder.
int HeadlessRunner::RunScript(Engine& engine, std::istream& script) {
    int failures = 0;
    for (std::string line; std::getline(script, line);) {
        ++lineNumber_;
        Words words = SplitWords(line);
        if (!words.empty() && !Execute(engine, words)) ++failures;
    }
    return failures == 0 ? 0 : 1;
}

// Needs at least one word, the command itself. Arguments are checked before anything is sent to
// the input or any frame is stepped, so a malformed line leaves the game as it was.
bool HeadlessRunner::Execute(Engine& engine, const Words& words) {
    const std::string& command = words[0];
    std::size_t arguments = words.size() - 1;
    double number = 0.0;
    long long integer = 0;

    if (command == "action") {
        if (arguments < 1 || arguments > 3) return Fail("usage: action NAME [x [y]]");
        // A bare "action NAME" sends (1, 0); with x alone, y stays 0.
        double x = 1.0, y = 0.0;
        if (arguments >= 2 && !ToNumber(words[2], x)) return Fail("'" + words[2] + "' is not a number");
        if (arguments == 3 && !ToNumber(words[3], y)) return Fail("'" + words[3] + "' is not a number");
        return input_.Action(words[1], Vector2(static_cast<float>(x), static_cast<float>(y))) ||
               Fail("unknown action '" + words[1] + "'");
    }
    if (command == "hold") return Hold(engine, words);
    if (command == "key") {
        if (arguments < 1 || arguments > 2 ||
            (arguments == 2 && (!ToNumber(words[2], number) || number < 0.0 || number > kLongestSeconds)))
            return Fail("usage: key CONTROL [SECONDS], such as key <Keyboard>/space (held from 0 to 3600 seconds)");
        if (!input_.Control(words[1], true)) return Fail("unknown control '" + words[1] + "'");
        // Released a frame later at the earliest, so that the bindings see the press.
        StepFrames(engine, 1);
        // The frame already stepped is taken off the duration: 0.5 seconds at 60 fps is that one
        // frame plus 29 more. For a duration of 0 the rest is negative and Advance steps nothing.
        if (arguments == 2) Advance(engine, number - 1.0 / options_.fps);
        input_.Control(words[1], false);
        return true;
    }
    if (command == "touch") return Touch(words);
    if (command == "step") {
        if (arguments != 1 || !ToNumber(words[1], number) || number < 0.0 || number > kLongestSeconds)
            return Fail("usage: step SECONDS (a number of seconds from 0 to 3600)");
        Advance(engine, number);
        return true;
    }
    if (command == "frames") {
        if (arguments != 1 || !ToInteger(words[1], integer) || integer < 0 || integer > kMostFrames)
            return Fail("usage: frames N (a whole number from 0 to 3600000)");
        StepFrames(engine, integer);
        return true;
    }
    if (command == "settle") {
        double maximum = kDefaultSettleSeconds;
        if (arguments > 1 ||
            (arguments == 1 && (!ToNumber(words[1], maximum) || maximum < 0.0 || maximum > kLongestSeconds)))
            return Fail("usage: settle [MAX_SECONDS] (from 0 to 3600)");
        // Reaching the maximum while the game is still busy is not reported; the command succeeds
        // either way.
        Settle(engine, maximum);
        return true;
    }
    if (command == "load") {
        if (arguments != 1) return Fail("usage: load NAME");
        return Load(engine, words[1]);
    }
    if (command == "dump") {
        // The flush of std::endl lets a program reading the output through a pipe see the line
        // before the next command runs.
        std::cout << StateDump::Line(Words(words.begin() + 1, words.end())) << std::endl;
        return true;
    }
    return Fail("unknown command '" + command + "'");
}

bool HeadlessRunner::Hold(Engine& engine, const Words& words) {
    if (words.size() < 4 || words.size() > 5) return Fail("usage: hold NAME x [y] SECONDS");
    double values[3] = {0.0, 0.0, 0.0};
    for (std::size_t i = 2; i < words.size(); ++i)
        if (!ToNumber(words[i], values[i - 2])) return Fail("'" + words[i] + "' is not a number");
    // The duration is the last word, so its place depends on y: "hold NAME 1 2.5" fills values
    // with 1, 2.5, 0 and lasts values[1], while "hold NAME 1 0 2.5" lasts values[2].
    bool withY = words.size() == 5;
    double seconds = withY ? values[2] : values[1];
    if (seconds < 0.0 || seconds > kLongestSeconds) return Fail("hold needs a duration from 0 to 3600 seconds");
    Vector2 value(static_cast<float>(values[0]), withY ? static_cast<float>(values[1]) : 0.0f);
    if (!input_.Hold(words[1], value)) return Fail("unknown action '" + words[1] + "'");
    Advance(engine, seconds);
    input_.Release(words[1]);
    return true;
}

bool HeadlessRunner::Touch(const Words& words) {
    static const char* usage = "usage: touch down|move|up ID X Y (pixels from the bottom left)";
    if (words.size() != 5) return Fail(usage);
    TouchPhase phase;
    if (words[1] == "down") phase = TouchPhase::Began;
    else if (words[1] == "move") phase = TouchPhase::Moved;
    else if (words[1] == "up") phase = TouchPhase::Ended;
    else return Fail(usage);
    long long id = 0;
    double x = 0.0, y = 0.0;
    // The upper bound also keeps the later cast to int exact.
    if (!ToInteger(words[2], id) || id < 0 || id > 1000000) return Fail("'" + words[2] + "' is not a touch id");
    if (!ToNumber(words[3], x) || !ToNumber(words[4], y)) return Fail(usage);
    return input_.Touch(phase, static_cast<int>(id), Vector2(static_cast<float>(x), static_cast<float>(y))) ||
           Fail("touch failed");
}

// Steps until enough frames in a row end without activity; one busy frame starts the count again.
// An idle game thus takes two frames, and a maximum of 0 takes none.
void HeadlessRunner::Settle(Engine& engine, double maximum) {
    double frame = 1.0 / options_.fps;
    int quietFrames = 0;
    for (double elapsed = 0.0; quietFrames < kQuietFramesToSettle && elapsed < maximum - 1e-9; elapsed += frame) {
        StepFrames(engine, 1);
        quietFrames = Activity::IsBusy() ? 0 : quietFrames + 1;
    }
}

// Takes plain scene names only, unlike the command line, which also accepts a .json path. The
// frame stepped after loading matches what Run does for the start scene.
bool HeadlessRunner::Load(Engine& engine, const std::string& argument) {
    if (!SceneSystem::IsValidSceneName(argument))
        return Fail("scene name '" + argument + "' is not a plain name");
    if (!engine.scenes().LoadNow(argument)) return Fail("scene '" + argument + "' did not load");
    StepFrames(engine, 1);
    return true;
}

// A part of a frame counts as a whole one: 0.02 seconds at 60 fps steps 2 frames. Zero or negative
// seconds step none.
void HeadlessRunner::Advance(Engine& engine, double seconds) {
    const double frame = 1.0 / options_.fps;
    // Tolerance keeps 1.0 s at 60 fps from needing a 61st frame through rounding.
    for (double t = 0.0; t < seconds - 1e-9; t += frame) StepFrames(engine, 1);
}

// The sound is captured after each step and for the same length of time, which keeps the recording
// as long as the simulated run.
void HeadlessRunner::StepFrames(Engine& engine, long long frames) {
    for (long long i = 0; i < frames; ++i) {
        engine.Step(1.0 / options_.fps);
        if (recorder_) recorder_->Capture(1.0 / options_.fps);
    }
}

}  // namespace jorvel
