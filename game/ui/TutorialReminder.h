#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/ui/TutorialData.h"

namespace jorvel {

class Player;

// A level's reminders: the first listed one whose wait has passed and whose action the player has not
// yet performed here is shown, at most twice per run of the game.
class TutorialReminder final : public Component {
    JORVEL_COMPONENT(TutorialReminder)

    static constexpr int MaxShowsPerRun = 2;

    // How often each reminder has been shown since the game started; never saved.
    static std::map<std::string, int>& TutorialShown();

    void OnInput(int entry);
    void ShowTutorial(int entry);
    bool HasShownTutorialToManyTimes(const TutorialData& tutorial) const;
    void TrackShownTutorialsThisSession(const TutorialData& tutorial);
    bool HasTutorialBeenCompleted(int entry) const;
    void CreateMultipleListeners();
    void RemoveMultipleListeners() { listeners_.clear(); }
    // The entry on screen; none is -1.
    int TutorialShowing() const { return _tutorialShowing; }

    void Visit(FieldVisitor& visitor) override;

    std::vector<TutorialData> _tutorials;
    Ref<Player> _player;
    // Entries are named by their place in _tutorials.
    int _tutorialShowing = -1;
    std::vector<int> _tutorialsCompleted;
    bool _multiplePlayersInScene = false;
    bool _canChangePerspective = true;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { RemoveMultipleListeners(); }

private:
    bool MayShow(int entry) const;
    void ListenToTouchEvent(TutorialData::TouchInput touchInput, const std::function<void()>& callback);

    std::vector<ScopedConnection> listeners_;
};

}  // namespace jorvel
