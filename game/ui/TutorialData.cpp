/*
 * Hands each setting of a reminder, together with its name, to a field visitor, so that an entry
 * can be visited as part of the list that holds it.
 */
#include "game/ui/TutorialData.h"

#include "engine/serialize/FieldVisitor.h"
#include "game/ui/TutorialUI.h"

namespace jorvel {

void TutorialData::Visit(FieldVisitor& visitor) {
    visitor.Field("TutorialName", TutorialName);
    visitor.Field("Inputs", Inputs);
    visitor.Field("AdditionalTouchInput", AdditionalTouchInput);
    visitor.Field("TimeToWait", TimeToWait);
    visitor.Field("TutorialUI", TutorialUI);
    visitor.Field("OnlyShowWhenMultiplePlayers", OnlyShowWhenMultiplePlayers);
    visitor.Field("OnlyShowCanChangePerspective", OnlyShowCanChangePerspective);
    visitor.Field("Disable", Disable);
}

}  // namespace jorvel
