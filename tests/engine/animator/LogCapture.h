/*
 * Redirects the log for the length of a scope so that a test can count error lines and search them
 * by substring.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace jorvel::test {

// Collects error lines while it lives.
class LogCapture {
public:
    LogCapture() {
        previous_ = Log::SetSink([this](Log::Level level, std::string_view text) {
            if (level == Log::Level::Error) errors.emplace_back(text);
        });
    }
    // Puts the earlier sink back, so nested captures must end in reverse order.
    ~LogCapture() { Log::SetSink(previous_); }
    // The installed sink holds this object's address, so a copy would not receive anything.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Has(std::string_view part) const {
        for (const std::string& line : errors)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> errors;

private:
    Log::Sink previous_;
};

}  // namespace jorvel::test
