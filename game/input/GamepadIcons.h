#pragma once

#include <memory>
#include <string_view>

namespace jorvel {

class FieldVisitor;
class Sprite;

// The button pictures of one gamepad family.
struct GamepadIcons {
    std::shared_ptr<Sprite> buttonSouth;
    std::shared_ptr<Sprite> buttonNorth;
    std::shared_ptr<Sprite> buttonEast;
    std::shared_ptr<Sprite> buttonWest;
    std::shared_ptr<Sprite> startButton;
    std::shared_ptr<Sprite> selectButton;
    std::shared_ptr<Sprite> leftTrigger;
    std::shared_ptr<Sprite> rightTrigger;
    std::shared_ptr<Sprite> leftShoulder;
    std::shared_ptr<Sprite> rightShoulder;
    std::shared_ptr<Sprite> dpad;
    std::shared_ptr<Sprite> leftStick;
    std::shared_ptr<Sprite> rightStick;
    std::shared_ptr<Sprite> leftStickPress;
    std::shared_ptr<Sprite> rightStickPress;

    // Null for a control without a picture (the right stick's directions among them).
    std::shared_ptr<Sprite> GetSprite(std::string_view controlPath) const;

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
