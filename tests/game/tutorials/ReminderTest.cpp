/*
 * Tests the reminder that shows a hint when the player has not performed an action within a given
 * time. The fixture makes the component, and the tests add entries before Begin, let time pass,
 * perform actions and read the entries back by index. How often each entry was shown is kept in
 * static state that outlives a level, which the last test uses by loading one scene three times in
 * the same engine.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneSystem.h"
#include "engine/serialize/Asset.h"
#include "game/ui/TutorialReminder.h"
#include "tests/game/tutorials/TutorialLevel.h"

namespace jorvel::test {
namespace {

class Reminders : public TutorialLevel {
public:
    Reminders() { reminder = &GameObject::Create("Reminders").AddComponent<TutorialReminder>(); }

    // The panel and the entry share the name, which is also the key in the record of shown
    // reminders. Set options on the returned reference at once, as adding another entry may move
    // the list's storage.
    TutorialData& Entry(const std::string& name, const char* action, float wait) {
        TutorialData entry;
        entry.TutorialName = name;
        entry.Inputs = {{action}};
        entry.TimeToWait = wait;
        entry.TutorialUI = &Panel(name);
        return reminder->_tutorials.emplace_back(std::move(entry));
    }
    // The index follows the order of the Entry calls.
    bool Shown(int entry) const { return reminder->_tutorials[static_cast<std::size_t>(entry)].TutorialUI->IsVisible(); }

    TutorialReminder* reminder = nullptr;
};

TEST(Reminder, ShowsAfterItsWaitOnlyWhileItsActionHasNotBeenPerformed) {
    Reminders level;
    level.Entry("undo", "Undo", 3.0f);
    level.Entry("switch", "TogglePerspective", 3.0f);
    level.Begin();
    level.Advance(1.0);
    // Performed at 1 second, before the wait of 3 is over. By the check at about 3.5 seconds both
    // waits have passed, so only the early action can explain why the first entry stays hidden.
    level.Perform("Undo");
    level.Advance(2.5);
    EXPECT_FALSE(level.Shown(0)) << "performed before its time: never shown in this level";
    EXPECT_TRUE(level.Shown(1));
    EXPECT_EQ(level.reminder->TutorialShowing(), 1);

    level.Perform("TogglePerspective");
    level.Advance(0.6);
    EXPECT_FALSE(level.Shown(1));
    EXPECT_EQ(level.reminder->TutorialShowing(), -1);
    level.Advance(5.0);
    EXPECT_FALSE(level.Shown(0));
    EXPECT_FALSE(level.Shown(1));
    // An entry that was never shown has no record at all, rather than a count of zero.
    EXPECT_EQ(TutorialReminder::TutorialShown().count("undo"), 0u);
    EXPECT_EQ(TutorialReminder::TutorialShown().at("switch"), 1);
}

TEST(Reminder, OfTwoEligibleEntriesTheFirstShowsAndTheSecondOnlyOnceItIsDone) {
    Reminders level;
    level.Entry("first", "Undo", 1.0f);
    // This entry is due at 0.5 seconds and takes the screen. The first is due at 1.0 but has to
    // wait until this one's action is performed, although it comes earlier in the list.
    level.Entry("second", "TogglePerspective", 0.5f);
    level.Begin();
    level.Advance(1.2);
    EXPECT_TRUE(level.Shown(0) != level.Shown(1)) << "one at a time";
    EXPECT_TRUE(level.Shown(1)) << "the second was eligible first";
    level.Perform("TogglePerspective");
    level.Step();
    EXPECT_TRUE(level.Shown(0));
}

TEST(Reminder, EntriesLeftOutByTheirConditionsNeverShow) {
    Reminders level;
    // All three waits are zero, so only the conditions can keep these entries hidden.
    level.Entry("disabled", "Undo", 0.0f).Disable = true;
    level.Entry("players", "SwitchPlayer", 0.0f).OnlyShowWhenMultiplePlayers = true;
    level.Entry("perspective", "TogglePerspective", 0.0f).OnlyShowCanChangePerspective = true;
    level.settings->_allowPerspectiveChange = false;
    level.Begin();
    level.Advance(2.0);
    for (int entry = 0; entry < 3; ++entry) EXPECT_FALSE(level.Shown(entry)) << entry;
    EXPECT_EQ(level.reminder->TutorialShowing(), -1);
}

TEST(Reminder, IsShownInTwoLevelsOfARunAndNoMoreInTheThird) {
    std::vector<std::string> errors;
    // The sink writes into a local vector, so the previous sink is put back at the end of the
    // test.
    Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) errors.emplace_back(text);
    });
    Engine engine;
    // The folder has to be known before the first load, since the scene is looked up by name.
    Assets::AddContentFolder(JORVEL_FIXTURES_DIR "/tutorials");
    auto play = [&] {
        EXPECT_TRUE(engine.scenes().LoadNow("ReminderLevel"));
        engine.Advance(2.5);
        // The reminder is looked up again after each load, because the one from the level before
        // is gone. Index 0 means its first entry is on screen.
        return FindObjectOfType<TutorialReminder>()->TutorialShowing() == 0;
    };
    EXPECT_TRUE(play());
    EXPECT_TRUE(play());
    EXPECT_FALSE(play());
    EXPECT_EQ(TutorialReminder::TutorialShown().at("UndoReminder"), 2);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
    Log::SetSink(previous);
}

}  // namespace
}  // namespace jorvel::test
