#pragma once

#include <string>
#include <string_view>

namespace jorvel {

// How a button action turns presses into phases. Press: started and performed on press, canceled
// on release. Hold: started on press, performed once held for `duration` seconds, canceled on
// release (also after performing).
struct InputInteraction {
    enum class Kind { Press, Hold };
    Kind kind = Kind::Press;
    float duration = 0.4f;

    // "" or "press" or "hold" or "hold(duration=1.5)". On a malformed text returns false.
    static bool Parse(std::string_view text, InputInteraction& out, std::string& error);
};

}  // namespace jorvel
