#pragma once

#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/RunnerInput.h"

namespace jorvel {

class Engine;
class LoopbackRecorder;

// Runs the game without window or audio device: loads the start scene, runs its first frame, then
// performs the script's commands one line at a time. Dumps go to standard output, faults to standard error.
class HeadlessRunner {
public:
    explicit HeadlessRunner(const CommandLine& options);
    ~HeadlessRunner();
    // 0 when the scene loaded and every command succeeded.
    int Run();
    // Performs the commands on a running engine; screenshots use it to stage their picture.
    int RunScript(Engine& engine, std::istream& script);

private:
    using Words = std::vector<std::string>;

    // False after naming the fault.
    bool Execute(Engine& engine, const Words& words);
    bool Hold(Engine& engine, const Words& words);
    bool Touch(const Words& words);
    void Settle(Engine& engine, double maximum);
    bool Load(Engine& engine, const std::string& argument);
    // Every frame of the run goes through here, so a recording hears all of them.
    void StepFrames(Engine& engine, long long frames);
    void Advance(Engine& engine, double seconds);
    bool Fail(const std::string& message) const;
    bool WriteRecording() const;

    const CommandLine& options_;
    RunnerInput input_;
    int lineNumber_ = 0;
    std::unique_ptr<LoopbackRecorder> recorder_;
};

}  // namespace jorvel
