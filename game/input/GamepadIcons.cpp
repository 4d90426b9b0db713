/*
 * Maps a control path to one of the pictures of a gamepad family. GetSprite compares the path with
 * fixed names, and several paths can share a picture; Visit exposes the same pictures to
 * serialization under their member names.
 */
#include "game/input/GamepadIcons.h"

#include <initializer_list>

#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/Sprite.h"

namespace jorvel {

namespace {

// Compares whole names, so "dpad/up" matches only if it is listed itself.
bool IsOneOf(std::string_view path, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names)
        if (path == name) return true;
    return false;
}

}  // namespace

// Expects the path relative to the device: "buttonSouth" is found, "<Gamepad>/buttonSouth" is not.
// The result shares ownership of the sprite, and is also null when the matching field was never
// set.
std::shared_ptr<Sprite> GamepadIcons::GetSprite(std::string_view controlPath) const {
    if (controlPath == "buttonSouth") return buttonSouth;
    if (controlPath == "buttonNorth") return buttonNorth;
    if (controlPath == "buttonEast") return buttonEast;
    if (controlPath == "buttonWest") return buttonWest;
    // For start and select the control name differs from the field name.
    if (controlPath == "start") return startButton;
    if (controlPath == "select") return selectButton;
    if (controlPath == "leftTrigger") return leftTrigger;
    if (controlPath == "rightTrigger") return rightTrigger;
    if (controlPath == "leftShoulder") return leftShoulder;
    if (controlPath == "rightShoulder") return rightShoulder;
    // All four directions share the picture of the whole pad, so "dpad/left" and "dpad/right" look
    // the same.
    if (IsOneOf(controlPath, {"dpad", "dpad/up", "dpad/down", "dpad/left", "dpad/right"})) return dpad;
    // The left stick's directions fall back to the whole stick in the same way.
    if (IsOneOf(controlPath, {"leftStick", "leftStick/up", "leftStick/down", "leftStick/left", "leftStick/right"}))
        return leftStick;
    if (controlPath == "rightStick") return rightStick;
    if (controlPath == "leftStickPress") return leftStickPress;
    if (controlPath == "rightStickPress") return rightStickPress;
    // Callers have to handle null; BindedInputIcon hides its image then.
    return nullptr;
}

void GamepadIcons::Visit(FieldVisitor& visitor) {
    visitor.Field("buttonSouth", buttonSouth);
    visitor.Field("buttonNorth", buttonNorth);
    visitor.Field("buttonEast", buttonEast);
    visitor.Field("buttonWest", buttonWest);
    visitor.Field("startButton", startButton);
    visitor.Field("selectButton", selectButton);
    visitor.Field("leftTrigger", leftTrigger);
    visitor.Field("rightTrigger", rightTrigger);
    visitor.Field("leftShoulder", leftShoulder);
    visitor.Field("rightShoulder", rightShoulder);
    visitor.Field("dpad", dpad);
    visitor.Field("leftStick", leftStick);
    visitor.Field("rightStick", rightStick);
    visitor.Field("leftStickPress", leftStickPress);
    visitor.Field("rightStickPress", rightStickPress);
}

}  // namespace jorvel
