/*
 * Sends both log levels through Write, which uses the installed sink or else standard error.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace jorvel {

namespace {

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

void Write(Log::Level level, std::string_view text) {
    if (CurrentSink()) {
        CurrentSink()(level, text);
        return;
    }
    // The precision argument is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", level == Log::Level::Info ? "info" : "error", static_cast<int>(text.size()),
                 text.data());
}

}  // namespace

void Log::Info(std::string_view text) { Write(Level::Info, text); }
void Log::Error(std::string_view text) { Write(Level::Error, text); }

// Hands the old sink to the caller, who can pass it back later to restore it.
Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

}  // namespace jorvel
