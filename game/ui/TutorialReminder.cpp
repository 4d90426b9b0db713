/*
 * Shows a level's reminders one at a time and retires each one when its action is performed. Start
 * reads what the scene allows and connects inputs and touch events to OnInput; Update shows the
 * first entry that MayShow accepts while none is on display. OnInput marks the entry completed,
 * hides its panel and frees the display. Show counts sit in a static map keyed by name and outlast
 * the component, while completion is kept in the component by index.
 */
#include "game/ui/TutorialReminder.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Time.h"
#include "engine/input/InputAction.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/core/LevelSettings.h"
#include "game/core/Player.h"
#include "game/input/TouchInputManager.h"
#include "game/ui/TutorialUI.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(TutorialReminder)

namespace {
// The constant exists only to run this registration during static initialization, so that an
// engine reset clears the show counts.
const bool shownReset = [] {
    Engine::RegisterReset([] { TutorialReminder::TutorialShown().clear(); });
    return true;
}();
}  // namespace

std::map<std::string, int>& TutorialReminder::TutorialShown() {
    // Built at the first call, so code that runs during static initialization cannot reach the map
    // before it exists.
    static std::map<std::string, int> shown;
    return shown;
}

void TutorialReminder::Start() {
    if (!_player) _player = FindObjectOfType<Player>();
    _multiplePlayersInScene = FindObjectsOfType<Player>().size() > 1;
    if (const LevelSettings* settings = FindObjectOfType<LevelSettings>())
        _canChangePerspective = settings->AllowPerspectiveChange();
    CreateMultipleListeners();
}

void TutorialReminder::CreateMultipleListeners() {
    // Clearing first keeps a second call from connecting every input twice.
    RemoveMultipleListeners();
    for (int entry = 0; entry < static_cast<int>(_tutorials.size()); ++entry) {
        const auto onInput = [this, entry] { OnInput(entry); };
        for (const InputActionReference& input : _tutorials[static_cast<std::size_t>(entry)].Inputs)
            if (InputAction* action = input.Resolve())
                listeners_.emplace_back(action->performed.Connect([onInput](const InputAction::CallbackContext&) { onInput(); }));
        ListenToTouchEvent(_tutorials[static_cast<std::size_t>(entry)].AdditionalTouchInput, onInput);
    }
}

void TutorialReminder::ListenToTouchEvent(TutorialData::TouchInput touchInput, const std::function<void()>& callback) {
    TouchInputManager* touch = TouchInputManager::Instance();
    if (!touch) return;
    using TouchInput = TutorialData::TouchInput;
    switch (touchInput) {
        case TouchInput::None: return;
        case TouchInput::Zoom: listeners_.emplace_back(touch->OnZoom.Connect([callback](float) { callback(); })); return;
        case TouchInput::CameraMove:
            listeners_.emplace_back(touch->OnCameraRotation.Connect([callback](Vector2) { callback(); }));
            return;
        case TouchInput::PlayerMove: listeners_.emplace_back(touch->OnMoveInput.Connect(callback)); return;
        case TouchInput::ChangePerspective: listeners_.emplace_back(touch->OnPerspectiveChange.Connect(callback)); return;
        case TouchInput::ChangePlayer: listeners_.emplace_back(touch->OnSwitchPlayerInput.Connect(callback)); return;
    }
}

void TutorialReminder::Update() {
    // An entry on display blocks all the others until OnInput clears it; no time limit ends it
    // here.
    if (!_player || !_player->Focused() || _player->IsShowingUndoTutorial() || _tutorialShowing >= 0) return;
    for (int entry = 0; entry < static_cast<int>(_tutorials.size()); ++entry) {
        if (!MayShow(entry)) continue;
        ShowTutorial(entry);
        return;
    }
}

bool TutorialReminder::MayShow(int entry) const {
    const TutorialData& tutorial = _tutorials[static_cast<std::size_t>(entry)];
    // The last two conditions exclude an entry only if it asks for them: in a scene with one
    // player, an entry with OnlyShowWhenMultiplePlayers fails and one without it passes.
    return Time::timeSinceLevelLoad() >= tutorial.TimeToWait && !HasTutorialBeenCompleted(entry) &&
           !HasShownTutorialToManyTimes(tutorial) && !tutorial.Disable &&
           !(tutorial.OnlyShowWhenMultiplePlayers && !_multiplePlayersInScene) &&
           !(tutorial.OnlyShowCanChangePerspective && !_canChangePerspective);
}

bool TutorialReminder::HasShownTutorialToManyTimes(const TutorialData& tutorial) const {
    const auto& shown = TutorialShown();
    const auto count = shown.find(tutorial.TutorialName);
    // With a limit of 2, counts of 0 and 1 allow another show and 2 blocks it. Using find leaves
    // the map unchanged for names not yet shown, and entries with the same name share one count.
    return count != shown.end() && count->second >= MaxShowsPerRun;
}

// A missing name starts at 0, so the first show stores 1.
void TutorialReminder::TrackShownTutorialsThisSession(const TutorialData& tutorial) { ++TutorialShown()[tutorial.TutorialName]; }

bool TutorialReminder::HasTutorialBeenCompleted(int entry) const {
    return std::find(_tutorialsCompleted.begin(), _tutorialsCompleted.end(), entry) != _tutorialsCompleted.end();
}

void TutorialReminder::ShowTutorial(int entry) {
    TutorialData& tutorial = _tutorials[static_cast<std::size_t>(entry)];
    _tutorialShowing = entry;
    TrackShownTutorialsThisSession(tutorial);
    if (tutorial.TutorialUI) tutorial.TutorialUI->ToggleShow(true);
}

void TutorialReminder::OnInput(int entry) {
    if (entry < 0 || entry >= static_cast<int>(_tutorials.size())) return;
    // Input counts even while the entry is not on screen: an action performed before its reminder
    // is due completes it, and Update then passes it over.
    if (!HasTutorialBeenCompleted(entry)) _tutorialsCompleted.push_back(entry);
    if (const auto& panel = _tutorials[static_cast<std::size_t>(entry)].TutorialUI) panel->ToggleShow(false);
    // Only the entry on display gives up the slot; completing entry 2 while entry 0 shows leaves 0
    // in place.
    if (_tutorialShowing == entry) _tutorialShowing = -1;
}

void TutorialReminder::Visit(FieldVisitor& visitor) {
    visitor.Field("_tutorials", _tutorials);
    visitor.Field("_player", _player);
    visitor.Field("_tutorialShowing", _tutorialShowing);
    visitor.Field("_tutorialsCompleted", _tutorialsCompleted);
    visitor.Field("_multiplePlayersInScene", _multiplePlayersInScene);
    visitor.Field("_canChangePerspective", _canChangePerspective);
}

}  // namespace jorvel
