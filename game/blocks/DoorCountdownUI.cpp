/*
 * Shows the first marks up to a given number and colours the leading ones as lit. SetColor only
 * stores colours; they appear at the next ChangeActiveMarks.
 */
#include "game/blocks/DoorCountdownUI.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/Image.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(DoorCountdownUI)

void DoorCountdownUI::Visit(FieldVisitor& visitor) {
    visitor.Field("_marks", _marks);
    visitor.Field("_offColor", _offColor);
    visitor.Field("_onColor", _onColor);
}

void DoorCountdownUI::SetColor(Color offColor, Color onColor) {
    _offColor = offColor;
    _onColor = onColor;
}

void DoorCountdownUI::ChangeNumberOfMarks(int number, int numberActive) {
    int i = 0;
    // The index moves on only for marks that exist, so an empty slot uses up no place.
    for (const Ref<Image>& mark : _marks)
        if (mark) mark->gameObject().SetActive(i++ < number);
    ChangeActiveMarks(numberActive);
}

void DoorCountdownUI::ChangeActiveMarks(int number) {
    // With 2 active, marks 0 and 1 get the on colour and the others the off colour, hidden ones
    // included.
    int i = 0;
    for (const Ref<Image>& mark : _marks)
        if (mark) mark->color = i++ < number ? _onColor : _offColor;
}

}  // namespace jorvel
