/*
 * Turns the command line into one CommandLine value, or into an error text for the caller to show.
 * Parse walks the arguments once from left to right, and an option that takes a value consumes the
 * argument after it. Numbers go through ParseNumber directly or by way of ParseScreen and
 * ParseDisplayModes, which split the compound forms first. The first fault ends the walk, and the
 * half-filled options are dropped with it. A repeated option overwrites its earlier value, except
 * that content folders and display modes add up.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace jorvel {

namespace {

// Accepts the text only when the number uses all of it: "60" passes, while "60fps", " 60", "+60"
// and "" fail. std::from_chars ignores the locale, so the decimal separator is a point on every
// system. On failure out may already hold the leading digits, so callers must not use it then.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, out);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// "1280x720" or "1280x720@96".
bool ParseScreen(const std::string& text, CommandLine& options) {
    std::size_t x = text.find('x');
    std::size_t at = text.find('@');
    if (x == std::string::npos) return false;
    std::string width = text.substr(0, x);
    // For "1280x720@96" x is 4 and at is 8, so the height is the 3 characters from position 5. An
    // '@' ahead of the 'x' ends up in the width, which then fails to parse.
    std::string height = text.substr(x + 1, at == std::string::npos ? std::string::npos : at - x - 1);
    if (!ParseNumber(width, options.screenWidth) || !ParseNumber(height, options.screenHeight)) return false;
    if (at != std::string::npos && !ParseNumber(text.substr(at + 1), options.screenDpi)) return false;
    // from_chars also reads "inf" and "nan" into a float; nan fails the comparison with zero and
    // inf fails isfinite.
    return options.screenWidth > 0 && options.screenHeight > 0 && options.screenDpi > 0.0f &&
           std::isfinite(options.screenDpi);
}

// "1920x1080@60,1280x720" (the refresh rate is optional).
bool ParseDisplayModes(const std::string& text, std::vector<Resolution>& modes) {
    std::size_t start = 0;
    // The test is <= so that the empty piece after a trailing comma is still looked at:
    // "1280x720," is refused for want of an 'x', and so is an empty text.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        std::string mode = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::size_t x = mode.find('x');
        std::size_t at = mode.find('@');
        if (x == std::string::npos) return false;
        Resolution resolution;
        if (!ParseNumber(mode.substr(0, x), resolution.width) ||
            !ParseNumber(mode.substr(x + 1, at == std::string::npos ? std::string::npos : at - x - 1), resolution.height))
            return false;
        if (at != std::string::npos && !ParseNumber(mode.substr(at + 1), resolution.refreshRate)) return false;
        // A refresh rate of 0 passes; without an '@' the rate keeps the default that Resolution
        // gives it.
        if (resolution.width <= 0 || resolution.height <= 0 || resolution.refreshRate < 0) return false;
        modes.push_back(resolution);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return !modes.empty();
}

}  // namespace

// The option names here and the comparisons in Parse are separate lists, so a new option has to be
// added to both.
const char* CommandLine::Usage() {
    return "usage: jorvel [--scene NAME|FILE] [--data-dir DIR]\n"
           "       jorvel --screenshot OUT.png [--frames N] [--scene NAME|FILE] [--script FILE]\n"
           "       jorvel --headless [--scene NAME|FILE] [--script FILE|-] [--seed N] [--fps 60]\n"
           "              [--screen WxH[@DPI]] [--display-modes WxH[@HZ],...] [--data-dir DIR] [--content-dir DIR]\n"
           "              [--audio-out FILE.wav]\n";
}

std::optional<CommandLine> CommandLine::Parse(int argc, char** argv, std::string& error) {
    CommandLine options;
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        // Moves i past the value, so the loop never reads it as an option: "--scene --headless"
        // asks for a scene called "--headless".
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                error = option + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        auto invalid = [&](const char* text) {
            error = "invalid value for " + option + ": '" + text + "'";
            return std::nullopt;
        };
        if (option == "--headless") {
            options.headless = true;
        } else if (option == "--help" || option == "-h") {
            // Parsing goes on after the help option, so a fault further along still gives null.
            options.help = true;
        } else if (option == "--scene" || option == "--script" || option == "--data-dir" ||
                   option == "--content-dir" || option == "--screenshot" || option == "--audio-out") {
            const char* text = value();
            if (!text) return std::nullopt;
            // Empty stands for "not given" in these fields, so an explicitly empty value is
            // refused here.
            if (!*text) return invalid(text);
            if (option == "--scene") options.scene = text;
            else if (option == "--script") options.script = text;
            else if (option == "--data-dir") options.dataDir = text;
            else if (option == "--content-dir") options.contentDirs.push_back(text);
            else if (option == "--audio-out") options.audioOut = text;
            else options.screenshot = text;
        } else if (option == "--seed") {
            const char* text = value();
            if (!text) return std::nullopt;
            // The field is unsigned, so "-1" is refused, not wrapped around to a large seed.
            if (!ParseNumber(text, options.seed)) return invalid(text);
        } else if (option == "--fps") {
            const char* text = value();
            if (!text) return std::nullopt;
            // A bounded frame rate keeps every runner command's frame count bounded too.
            if (!ParseNumber(text, options.fps) || !(options.fps >= 1.0 && options.fps <= 1000.0)) {
                // Called only for its message, which the next line extends with the range. The
                // range test is written as a negation so that nan, which fails every comparison,
                // lands here too.
                invalid(text);
                error += " (frames per second from 1 to 1000)";
                return std::nullopt;
            }
        } else if (option == "--frames") {
            const char* text = value();
            if (!text) return std::nullopt;
            if (!ParseNumber(text, options.frames) || options.frames < 1) return invalid(text);
        } else if (option == "--screen") {
            const char* text = value();
            if (!text) return std::nullopt;
            if (!ParseScreen(text, options)) return invalid(text);
        } else if (option == "--display-modes") {
            const char* text = value();
            if (!text) return std::nullopt;
            if (!ParseDisplayModes(text, options.displayModes)) return invalid(text);
        } else {
            error = "unknown option '" + option + "'";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace jorvel
