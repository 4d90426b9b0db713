/*
 * Joins file, path and message into one line and logs it unless the set already holds that line.
 */
#include "engine/serialize/ContentReport.h"

#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace jorvel {

namespace {

std::set<std::string, std::less<>>& Reported() {
    static std::set<std::string, std::less<>> reported;
    return reported;
}

const bool resetRegistered = (Engine::RegisterReset([] { Reported().clear(); }), true);

}  // namespace

void ContentReport::Error(std::string_view file, std::string_view path, std::string_view message) {
    std::string text(file);
    text += ": ";
    if (!path.empty()) {
        text += path;
        text += ": ";
    }
    text += message;
    // The whole line is the key, so the same message at another path is still logged.
    if (Reported().insert(text).second) Log::Error(text);
}

}  // namespace jorvel
