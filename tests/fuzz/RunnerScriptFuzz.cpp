// The headless runner's scripts, on a shipped level. Commands that would simulate more than a few
// seconds are left out: they are valid, merely slow, and would drown the search in time-outs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneSystem.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

bool IsQuick(const std::string& line) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string command, word;
    words >> command;
    const bool timed = command == "step" || command == "frames" || command == "hold" || command == "settle";
    if (!timed) return true;
    const double limit = command == "frames" ? 240.0 : 3.0;
    while (words >> word) {
        char* end = nullptr;
        const double value = std::strtod(word.c_str(), &end);
        if (end != word.c_str() && !(value <= limit)) return false;
    }
    return command != "settle" || line.find_first_of("0123456789") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace jorvel;
    fuzz::Quiet();
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    std::string script;
    for (std::string line; std::getline(input, line);)
        if (IsQuick(line)) script += line + "\n";
    Engine engine;
    if (!engine.scenes().LoadNow("MovementShowcase")) return 0;
    engine.Step(1.0 / 60.0);
    CommandLine options;
    HeadlessRunner runner(options);
    std::istringstream commands(script);
    runner.RunScript(engine, commands);
    return 0;
}
