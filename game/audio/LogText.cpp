/*
 * Formats floats for the log with std::to_chars, which does not depend on the locale.
 */
#include "game/audio/LogText.h"

#include <charconv>

namespace jorvel::LogText {

std::string Number(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text), value);
    return std::string(text, result.ptr);
}

}  // namespace jorvel::LogText
