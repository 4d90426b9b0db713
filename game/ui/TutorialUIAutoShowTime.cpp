/*
 * Waits the set number of seconds in a coroutine begun at Start, then shows the TutorialUI that
 * Awake found on the same object.
 */
#include "game/ui/TutorialUIAutoShowTime.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/ui/TutorialUI.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(TutorialUIAutoShowTime)

void TutorialUIAutoShowTime::Awake() { _tutorialUI = GetComponent<TutorialUI>(); }

void TutorialUIAutoShowTime::Start() { StartRoutine(ShowLater()); }

Routine TutorialUIAutoShowTime::ShowLater() {
    co_await Seconds{_timeUntilVisible};
    // The panel is checked after the wait, when it is needed.
    if (_tutorialUI) _tutorialUI->ToggleShow(true);
}

void TutorialUIAutoShowTime::Visit(FieldVisitor& visitor) {
    visitor.Field("_timeUntilVisible", _timeUntilVisible);
    visitor.Field("_tutorialUI", _tutorialUI);
}

}  // namespace jorvel
