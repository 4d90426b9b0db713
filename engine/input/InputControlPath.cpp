#include "engine/input/InputControlPath.h"

#include <cctype>
#include <utility>

#include "engine/input/InputLayouts.h"

namespace jorvel {

namespace {

// Looked up by the whole control part without its layout, so an entry applies to every device that
// has a control of that name.
constexpr std::pair<std::string_view, std::string_view> kDisplayNames[] = {
    {"space", "Space"},
    {"enter", "Enter"},
    {"escape", "Esc"},
    {"backspace", "Backspace"},
    {"tab", "Tab"},
    {"upArrow", "Up Arrow"},
    {"downArrow", "Down Arrow"},
    {"leftArrow", "Left Arrow"},
    {"rightArrow", "Right Arrow"},
    {"leftShift", "Left Shift"},
    {"rightShift", "Right Shift"},
    {"leftCtrl", "Left Ctrl"},
    {"rightCtrl", "Right Ctrl"},
    {"leftAlt", "Left Alt"},
    {"rightAlt", "Right Alt"},
    {"pageUp", "Page Up"},
    {"pageDown", "Page Down"},
    {"minus", "-"},
    {"equals", "="},
    {"numpadPlus", "Num +"},
    {"numpadMinus", "Num -"},
    {"numpadEnter", "Num Enter"},
    {"leftButton", "LMB"},
    {"rightButton", "RMB"},
    {"middleButton", "MMB"},
    {"scroll", "Scroll"},
    {"scroll/y", "Scroll"},
    {"delta", "Delta"},
    {"buttonSouth", "Button South"},
    {"buttonEast", "Button East"},
    {"buttonWest", "Button West"},
    {"buttonNorth", "Button North"},
    {"leftShoulder", "LB"},
    {"rightShoulder", "RB"},
    {"leftTrigger", "LT"},
    {"rightTrigger", "RT"},
    {"start", "Start"},
    {"select", "Select"},
    {"leftStickPress", "LS"},
    {"rightStickPress", "RS"},
};

// "dpad/up" → "D-Pad Up", "leftStick" → "Left Stick": split the camel case, capitalise words.
std::string Words(std::string_view control) {
    std::string out;
    bool startWord = true;
    for (char c : control) {
        if (c == '/') {
            out += ' ';
            startWord = true;
            continue;
        }
        // No space is added at the start or after another space, so "leftStick/up" becomes "Left
        // Stick Up" with single spaces.
        if (std::isupper(static_cast<unsigned char>(c)) && !out.empty() && out.back() != ' ') out += ' ';
        out += startWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        startWord = false;
    }
    return out;
}

}  // namespace

InputControlPath InputControlPath::Parse(std::string_view path) {
    if (path.size() < 3 || path.front() != '<') return {};
    auto close = path.find('>');
    if (close == std::string_view::npos || close == 1) return {};
    InputControlPath parsed;
    parsed.layout = std::string(path.substr(1, close - 1));
    parsed.layoutBit = InputLayouts::BitOf(parsed.layout);
    std::string_view rest = path.substr(close + 1);
    if (!rest.empty()) {
        if (rest.front() != '/') return {};
        parsed.control = std::string(rest.substr(1));
    }
    return parsed;
}

std::string InputControlPath::Make(std::string_view layout, std::string_view control) {
    std::string path = "<" + std::string(layout) + ">";
    if (!control.empty()) path += "/" + std::string(control);
    return path;
}

bool InputControlPath::Matches(std::string_view deviceLayout, std::string_view controlName) const {
    if (!valid() || !InputLayouts::IsFirstLayoutBasedOnSecond(deviceLayout, layout)) return false;
    if (control.empty() || control == controlName) return true;
    // The character after the prefix must be '/', so "leftStick" matches "leftStick/up" but not
    // "leftStickPress".
    return controlName.size() > control.size() && controlName.starts_with(control) &&
           controlName[control.size()] == '/';
}

std::string InputControlPath::ToHumanReadableString(std::string_view path) {
    InputControlPath parsed = Parse(path);
    if (!parsed.valid()) return std::string(path);
    for (const auto& [control, name] : kDisplayNames)
        if (control == parsed.control) return std::string(name);
    // The rest keeps its slash, which Words turns into the space: "dpad/up" passes "/up" and gives
    // "D-Pad Up".
    if (parsed.control.starts_with("dpad")) return "D-Pad" + Words(parsed.control.substr(4));
    if (parsed.control.size() == 1)
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(parsed.control[0]))));
    return Words(parsed.control);
}

}  // namespace jorvel
