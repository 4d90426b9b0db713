#pragma once

#include <string>

namespace jorvel::LogText {

// Numbers and flags as the audio log lines show them: shortest round-trip floats, True and False.
std::string Number(float value);
inline const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace jorvel::LogText
