#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace jorvel {

class Image;

// The marks on a door's face: as many shown as keys are needed, lit from the first for each key on.
class DoorCountdownUI final : public Component {
    JORVEL_COMPONENT(DoorCountdownUI)

    void SetColor(Color offColor, Color onColor);
    void ChangeNumberOfMarks(int number, int numberActive);
    void ChangeActiveMarks(int number);

    void Visit(FieldVisitor& visitor) override;

    std::vector<Ref<Image>> _marks;
    Color _offColor = Color::black();
    Color _onColor = Color::white();
};

}  // namespace jorvel
