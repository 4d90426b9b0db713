#pragma once

#include <memory>
#include <string>

namespace jorvel {

class FieldVisitor;
class Sprite;

// A keycap picture for one binding path, turned about the view axis ("<Keyboard>/leftArrow").
struct BindedInputIconData {
    float Rotation = 0.0f;
    std::string ShowOnPath;
    std::shared_ptr<Sprite> Icon;

    void Visit(FieldVisitor& visitor);
};

// A keycap text for one binding path, shown instead of the input system's name for it.
struct AlternativeText {
    std::string ShowOnPath;
    std::string NewText;

    void Visit(FieldVisitor& visitor);
};

}  // namespace jorvel
