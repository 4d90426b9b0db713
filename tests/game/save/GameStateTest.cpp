/*
 * Tests the profiles held by the GameState singleton and the JSON file they are saved in: layout
 * and defaults, the choice of the active profile, progress lists, damaged files, failed writes and
 * the order of saving and notifying. A test typically prepares or inspects Jorvel.json in a
 * SaveFolder and calls Start() to begin a new run over the same files. GameState::Instance() is
 * asked for again after each Start(), so that what is read comes from the new run. The closing
 * test does without a save folder and shows that play goes on from memory.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/serialize/Asset.h"
#include "game/blocks/LevelBlockCompletedEvent.h"
#include "game/levels/GameState.h"
#include "game/levels/LevelSelectEventQueue.h"
#include "game/services/LocalAchievementStore.h"
#include "tests/game/save/SaveFolder.h"

namespace jorvel::test {
namespace {

using Profiles = GameState::Profiles;

// A profile as the file holds it before anything was played. It is spelled out by hand and not
// taken from GameProfile, so a changed default or a changed key order in the game makes the
// comparisons fail.
Json DefaultProfile() {
    return Json::parse(R"({
        "AudioSettings": {"PlayMusic": true, "MusicVolume": 0.75},
        "GameProgress": {"CompletedLevelsSceneName": [], "LevelLockBlocksOpenedIDs": [],
                         "LevelLockBlocksHaveBeenLookedAtIDs": [], "SecretBlocksFoundIDs": []},
        "LastPlayedLevel": ""})");
}

// Adds the keys in the order the file has them, the profile number first and then the four
// profiles, because the ordered JSON keeps the order of insertion.
Json DefaultFile() {
    Json file = Json::object();
    file["LastUsedGameProfile"] = 0;
    for (const char* name : {"ProfileOne", "ProfileTwo", "ProfileThree", "ProfileFour"}) file[name] = DefaultProfile();
    return file;
}

// Fills in the scene name alone, since that is what progress is stored and compared by.
LevelData Level(const std::string& sceneName) {
    LevelData level;
    level.SceneName = sceneName;
    return level;
}

TEST(GameState, AFirstStartWritesTheWholeLayoutWithDefaultsAndTheDemoKeepsItsOwnFile) {
    SaveFolder folder;
    folder.Start();
    GameState& state = GameState::Instance();
    EXPECT_EQ(state.GameStateFullPath(), folder.path + "/Jorvel.json");
    // Nothing has been changed yet, so the file must come from loading without one.
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"Jorvel.json"});
    // Key order counts: dumps of ordered JSON compare it.
    EXPECT_EQ(folder.ReadJson("Jorvel.json").dump(), DefaultFile().dump());
    EXPECT_TRUE(folder.Logged(folder.infos, "Loaded game state: ProfileOne"));
    // Leaves a mark in the file of the full edition, which the demo must neither read nor
    // overwrite.
    state.SetLastPlayedLevel("Full");

    // The demo edition, by its settings asset.
    SaveFolder demoContent;
    std::filesystem::create_directories(demoContent.path + "/GlobalSettings");
    demoContent.Write("GlobalSettings/Settings.json", R"({"DemoMode": true})");
    folder.Start();
    // The settings have to be reachable before GameState is asked for in this run, because the
    // demo mode decides which file name it uses.
    Assets::AddContentFolder(demoContent.path);
    GameState& demo = GameState::Instance();
    EXPECT_EQ(demo.GameStateFullPath(), folder.path + "/Jorvel_Demo.json");
    EXPECT_EQ(demo.ActiveProfile().LastPlayedLevel, "");
    demo.SetLastPlayedLevel("Demo");
    EXPECT_EQ(folder.ReadJson("Jorvel.json")["ProfileOne"]["LastPlayedLevel"], "Full");
    EXPECT_EQ(folder.ReadJson("Jorvel_Demo.json")["ProfileOne"]["LastPlayedLevel"], "Demo");
}

TEST(GameState, TheActiveProfileMapsStoredValuesOutsideTheFourToTheFirst) {
    // 0 to 3 stand for themselves, while 4, 7 and -1 fall back to the first profile. 4 and -1 are
    // the nearest values beyond either end.
    const struct {
        int stored;
        int profileIndex;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}, {7, 0}};
    SaveFolder folder;
    for (const auto& c : cases) {
        Json file = DefaultFile();
        file["LastUsedGameProfile"] = c.stored;
        // Gives each profile a level name of its own, so the active one can be recognised: a
        // stored 2 must lead to "Level2", a stored 7 to "Level0".
        for (int i = 0; i < 4; ++i)
            file[std::array{"ProfileOne", "ProfileTwo", "ProfileThree", "ProfileFour"}[i]]["LastPlayedLevel"] =
                "Level" + std::to_string(i);
        folder.Write("Jorvel.json", file.dump());
        folder.Start();
        GameState& state = GameState::Instance();
        // The stored number is reported as it is, so 7 stays 7. Only the access to a profile maps
        // it.
        EXPECT_EQ(static_cast<int>(state.CurrentUsedProfile()), c.stored);
        EXPECT_EQ(state.ActiveProfile().LastPlayedLevel, "Level" + std::to_string(c.profileIndex)) << c.stored;
        // Compares addresses, since the lookup has to return the profile itself and not a copy;
        // changes to a copy would never be saved.
        EXPECT_EQ(&state.GameProfileFromType(static_cast<Profiles>(c.stored)), state.GetAllProfiles()[c.profileIndex]);
        state.SetLastPlayedLevel("Changed");
        EXPECT_EQ(folder.ReadJson("Jorvel.json")["LastUsedGameProfile"], c.stored) << "written back unmapped";
    }
}

TEST(GameState, CompletedLevelsAndSecretsHaveNoDuplicatesWhileLocksMayRepeat) {
    SaveFolder folder;
    folder.Start();
    GameProgress& progress = GameState::Instance().ActiveProfile().GameProgress;
    EXPECT_TRUE(progress.HaveNotPlayedBefore());
    // A missing level simply counts as not completed, so callers may ask without checking first.
    EXPECT_FALSE(progress.LevelIsCompleted(nullptr));

    // Three calls for two levels: the second Intro may add neither a name nor a queued event,
    // which leaves two of each.
    progress.MarkLevelCompleted(Level("Intro"));
    progress.MarkLevelCompleted(Level("Intro"));
    progress.MarkLevelCompleted(Level("Second"));
    EXPECT_EQ(progress.CompletedLevelsSceneName, (std::vector<std::string>{"Intro", "Second"}));
    auto queued = LevelSelectEventQueue::AllItemsOfType<LevelBlockCompletedEvent>();
    ASSERT_EQ(queued.size(), 2u) << "only first completions are queued";
    EXPECT_EQ(queued[0]->Level.SceneName, "Intro");
    EXPECT_TRUE(progress.LevelIsCompleted(Level("Second")));
    EXPECT_FALSE(progress.LevelIsCompleted(Level("second"))) << "names compare exactly";
    EXPECT_FALSE(progress.HaveNotPlayedBefore());

    // Each mark is made twice. The two lock lists end up with two entries, the secrets with one,
    // and asking for a lock works the same with repeated entries.
    for (int i = 0; i < 2; ++i) {
        progress.MarkLockOpened("Lock");
        progress.MarkLockLookedAt("Lock");
        progress.MarkSecretBlockFound("Secret");
    }
    EXPECT_EQ(progress.LevelLockBlocksOpenedIDs, (std::vector<std::string>{"Lock", "Lock"}));
    EXPECT_EQ(progress.LevelLockBlocksHaveBeenLookedAtIDs, (std::vector<std::string>{"Lock", "Lock"}));
    EXPECT_TRUE(progress.LockHasAlreadyBeenOpened("Lock"));
    EXPECT_TRUE(progress.LockHasAlreadyBeenLookedAt("Lock"));
    EXPECT_FALSE(progress.LockHasAlreadyBeenOpened("Other"));
    EXPECT_EQ(progress.SecretBlocksFoundIDs, std::vector<std::string>{"Secret"});
    EXPECT_EQ(progress.NumberOfSecretBlocksFound(), 1);

    // Through the state, a known secret still rewrites the file.
    GameState& state = GameState::Instance();
    // With the file gone, its return proves a write. The secret is already known, so the content
    // alone could not show whether anything was saved.
    std::filesystem::remove(folder.File("Jorvel.json"));
    state.MarkSecretBlockFound("Secret");
    EXPECT_TRUE(state.SecretBlockAlreadyFound("Secret"));
    Json saved = folder.ReadJson("Jorvel.json");
    EXPECT_EQ(saved["ProfileOne"]["GameProgress"]["SecretBlocksFoundIDs"], Json::array({"Secret"}));
    // A save writes the whole state, so the locks that were marked directly on the progress are in
    // the file as well.
    EXPECT_EQ(saved["ProfileOne"]["GameProgress"]["LevelLockBlocksOpenedIDs"], Json::array({"Lock", "Lock"}));

    // What was saved is what the next run plays with.
    folder.Start();
    EXPECT_EQ(GameState::Instance().ActiveProfile().GameProgress.CompletedLevelsSceneName,
              (std::vector<std::string>{"Intro", "Second"}));
}

TEST(GameState, DeletingAProfileWipesOnlyItsProgressAndLastLevel) {
    SaveFolder folder;
    folder.Start();
    GameState& state = GameState::Instance();
    // All four profiles get the same progress, so deleting the wrong one, or more than one, would
    // leave a visible gap.
    for (GameProfile* profile : state.GetAllProfiles()) {
        profile->GameProgress.MarkLevelCompleted(Level("Done"));
        profile->GameProgress.MarkSecretBlockFound("Secret");
        profile->LastPlayedLevel = "Done";
    }
    // Both values differ from the defaults of true and 0.75, so settings that were kept can be
    // told from settings that were reset.
    state.ProfileThree().AudioSettings.PlayMusic = false;
    state.ProfileThree().AudioSettings.MusicVolume = 0.25f;
    state.ChangeActiveProfile(Profiles::ProfileThree);

    int changes = 0;
    // Connected after the profile was changed, so the count of 1 belongs to the delete alone.
    // Listeners are told even though the active profile is still the same one, because its content
    // has changed.
    ScopedConnection c = state.OnActiveGameProfileChanged.Connect([&] { ++changes; });
    state.DeleteCurrentProfile();

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(state.CurrentUsedProfile(), Profiles::ProfileThree);
    EXPECT_TRUE(state.ProfileThree().GameProgress.HaveNotPlayedBefore());
    EXPECT_EQ(state.ProfileThree().GameProgress.NumberOfSecretBlocksFound(), 0);
    EXPECT_EQ(state.ProfileThree().LastPlayedLevel, "");
    EXPECT_FALSE(state.ProfileThree().AudioSettings.PlayMusic);
    EXPECT_EQ(state.ProfileThree().AudioSettings.MusicVolume, 0.25f);
    for (GameProfile* other : {&state.ProfileOne(), &state.ProfileTwo(), &state.ProfileFour()}) {
        EXPECT_EQ(other->GameProgress.CompletedLevelsSceneName, std::vector<std::string>{"Done"});
        EXPECT_EQ(other->LastPlayedLevel, "Done");
    }
    Json saved = folder.ReadJson("Jorvel.json");
    Json expectedThree = DefaultProfile();
    // Assigning to an existing key keeps its place in ordered JSON, so the dumps can still be
    // compared as text. 0.25 is exact in binary and prints the same whether it was held as float
    // or double.
    expectedThree["AudioSettings"] = Json::parse(R"({"PlayMusic": false, "MusicVolume": 0.25})");
    EXPECT_EQ(saved["ProfileThree"].dump(), expectedThree.dump());
    EXPECT_EQ(saved["ProfileFour"]["LastPlayedLevel"], "Done");
}

TEST(GameState, ChangingTheProfileSavesBeforeAnyListenerHearsOfIt) {
    SaveFolder folder;
    folder.Start();
    GameState& state = GameState::Instance();
    std::vector<std::string> heard;
    ScopedConnection profileChanged = state.OnActiveGameProfileChanged.Connect([&] {
        // Reads the file inside the listener, so the entry records what was on disk at the moment
        // of the call.
        heard.push_back("profile, file says " + folder.ReadJson("Jorvel.json")["LastUsedGameProfile"].dump());
    });
    // Holds the four connections until the end of the test; a ScopedConnection that is not kept
    // would disconnect at once.
    std::vector<ScopedConnection> audio;
    for (GameProfile* profile : state.GetAllProfiles())
        audio.emplace_back(profile->AudioSettings.OnAudioSettingChanged.Connect([&, profile] {
            // The distance between the pointers gives the profile's index, 3 for ProfileFour. This
            // relies on the four profiles lying one after another in memory. The pointer itself is
            // captured by value, as the loop variable is gone when the listener runs.
            heard.push_back("audio of " + std::to_string(profile - state.GetAllProfiles()[0]));
        }));

    state.ChangeActiveProfile(Profiles::ProfileFour);
    // The file already says 3 when the first listener runs. After that only the audio listeners of
    // the newly active profile are called, so its sound settings can take effect.
    EXPECT_EQ(heard, (std::vector<std::string>{"profile, file says 3", "audio of 3"}));
    EXPECT_EQ(&state.ActiveProfile(), &state.ProfileFour());
}

TEST(GameState, AReplacedProfileKeepsItsListenersAndCopiesNone) {
    SaveFolder folder;
    folder.Start();
    GameState& state = GameState::Instance();
    int heard = 0;
    ScopedConnection c = state.ProfileTwo().AudioSettings.OnAudioSettingChanged.Connect([&] { ++heard; });
    // The copy takes over the values but not the connections, so the notification below reaches no
    // one.
    GameProfile replacement = state.ProfileTwo();
    replacement.AudioSettings.MusicVolume = 0.1f;
    replacement.AudioSettings.NotifyAudioSettingChanged();
    EXPECT_EQ(heard, 0) << "a copy has no listeners";
    // Takes over the values and leaves the connections of the stored profile in place. Code that
    // connected once therefore keeps hearing the profile after it has been replaced.
    state.SetProfileTwo(replacement);
    state.ProfileTwo().AudioSettings.NotifyAudioSettingChanged();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(state.ProfileTwo().AudioSettings.MusicVolume, 0.1f);
}

TEST(GameState, AnUnreadableFileIsKeptAsideAndTheGameStartsAfresh) {
    SaveFolder folder;
    // Breaks off in the middle of a key, as a write that was cut short would. The 2 at the front
    // could still be made out, but nothing is taken from such a text, so the start falls back to
    // ProfileOne.
    const std::string broken = "{\"LastUsedGameProfile\": 2, \"ProfileOne\": {\"AudioSet";
    folder.Write("Jorvel.json", broken);
    folder.Start();
    GameState& state = GameState::Instance();
    EXPECT_EQ(state.CurrentUsedProfile(), Profiles::ProfileOne);
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"Jorvel.json", "Jorvel.unreadable.json"}));
    EXPECT_EQ(folder.Read("Jorvel.unreadable.json"), broken);
    EXPECT_EQ(folder.ReadJson("Jorvel.json").dump(), DefaultFile().dump());
    EXPECT_TRUE(folder.Logged(folder.errors, folder.File("Jorvel.json") + " cannot be read; it is kept as " +
                                                 folder.File("Jorvel.unreadable.json")));

    // Later accidents keep the earlier copies; a JSON text that is no object counts as unreadable, and so
    // does a number beyond every number type.
    for (const std::string& text :
         {std::string("[1, 2]"), std::string("\xff\xfe garbage"), std::string(R"({"LastUsedGameProfile": 1e999})")}) {
        // The round before has left a valid file behind, so each start meets exactly one
        // unreadable text and adds exactly one copy: -2, -3 and then -4.
        folder.Write("Jorvel.json", text);
        folder.Start();
        // Called for its effect, since asking for the state is what loads the file; the result is
        // not needed.
        GameState::Instance();
    }
    // The numbered copies come before the first one in the list because '-' sorts before '.'.
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"Jorvel.json", "Jorvel.unreadable-2.json", "Jorvel.unreadable-3.json",
                                                        "Jorvel.unreadable-4.json", "Jorvel.unreadable.json"}));
    EXPECT_EQ(folder.Read("Jorvel.unreadable.json"), broken);
    EXPECT_EQ(folder.Read("Jorvel.unreadable-2.json"), "[1, 2]");
}

TEST(GameState, MissingAndMistypedKeysKeepEverythingReadableAndFillInDefaults) {
    SaveFolder folder;
    // ProfileTwo mixes good and bad values: a string for a flag, a number within a list of names,
    // a string for a whole list, a number for a name, and a key the game does not know.
    // ProfileThree is no object at all, while ProfileOne and ProfileFour merely lack keys.
    folder.Write("Jorvel.json", R"({
        "LastUsedGameProfile": 1,
        "ProfileOne": {"LastPlayedLevel": "Cliffs", "GameProgress": {"SecretBlocksFoundIDs": ["S1"]}},
        "ProfileTwo": {
            "AudioSettings": {"PlayMusic": "yes", "MusicVolume": 0.5},
            "GameProgress": {"CompletedLevelsSceneName": ["Intro", 3, "Bridge"], "LevelLockBlocksOpenedIDs": "L1",
                             "LevelLockBlocksHaveBeenLookedAtIDs": ["L1", "L1"]},
            "LastPlayedLevel": 12,
            "FromANewerVersion": true
        },
        "ProfileThree": "lost",
        "ProfileFour": {"AudioSettings": {"PlayMusic": false}}
    })");
    folder.Start();
    GameState& state = GameState::Instance();
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"Jorvel.json"}) << "a readable file is not set aside";
    EXPECT_EQ(state.CurrentUsedProfile(), Profiles::ProfileTwo);

    EXPECT_EQ(state.ProfileOne().LastPlayedLevel, "Cliffs");
    EXPECT_EQ(state.ProfileOne().GameProgress.SecretBlocksFoundIDs, std::vector<std::string>{"S1"});
    EXPECT_TRUE(state.ProfileOne().AudioSettings.PlayMusic);
    EXPECT_EQ(state.ProfileOne().AudioSettings.MusicVolume, 0.75f);

    const GameProfile& two = state.ProfileTwo();
    EXPECT_TRUE(two.AudioSettings.PlayMusic) << "mistyped: the default";
    EXPECT_EQ(two.AudioSettings.MusicVolume, 0.5f);
    // Only the 3 drops out and its neighbours keep their order. Where the list itself has the
    // wrong type, as with the opened locks below, it becomes empty.
    EXPECT_EQ(two.GameProgress.CompletedLevelsSceneName, (std::vector<std::string>{"Intro", "Bridge"}));
    EXPECT_TRUE(two.GameProgress.LevelLockBlocksOpenedIDs.empty());
    EXPECT_EQ(two.GameProgress.LevelLockBlocksHaveBeenLookedAtIDs, (std::vector<std::string>{"L1", "L1"}));
    EXPECT_EQ(two.LastPlayedLevel, "");

    EXPECT_TRUE(state.ProfileThree().GameProgress.HaveNotPlayedBefore());
    EXPECT_FALSE(state.ProfileFour().AudioSettings.PlayMusic);
    EXPECT_EQ(state.ProfileFour().AudioSettings.MusicVolume, 0.75f);

    const std::string file = folder.File("Jorvel.json");
    // The messages name the spot in the manner of a JSON pointer. The final /1 is the list index
    // of the 3, between Intro at 0 and Bridge at 2.
    for (const char* path : {"/ProfileTwo/AudioSettings/PlayMusic", "/ProfileTwo/GameProgress/CompletedLevelsSceneName/1",
                             "/ProfileTwo/LastPlayedLevel", "/ProfileThree"})
        EXPECT_TRUE(folder.Logged(folder.errors, file + ": " + path)) << path;

    // The next write has the complete layout again.
    state.SetLastPlayedLevel("Bridge");
    Json saved = folder.ReadJson("Jorvel.json");
    EXPECT_EQ(saved["ProfileThree"].dump(), DefaultProfile().dump());
    EXPECT_EQ(saved["ProfileTwo"]["GameProgress"]["CompletedLevelsSceneName"], Json::array({"Intro", "Bridge"}));
    EXPECT_EQ(saved["ProfileTwo"]["LastPlayedLevel"], "Bridge");
}

TEST(GameState, AFailedWriteIsLoggedAndTheNextChangeWritesEverything) {
    SaveFolder folder;
    folder.Start();
    GameState& state = GameState::Instance();

    // Makes a write fail for real by limiting the size of files this process may write. The old
    // limit is kept so it can be put back. This needs a POSIX system.
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    // Going beyond the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error that the game can handle.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // 16 bytes are far fewer than a complete save needs. Only the soft limit is lowered; the hard
    // one stays, so the process may raise the soft limit again without special rights.
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
    folder.errors.clear();
    state.ActiveProfile().GameProgress.MarkLevelCompleted(Level("Intro"));
    // The result is checked only after the limit and the handler are back. Otherwise the test's
    // own output to a file could hit the limit, and a failure could carry both over into later
    // tests.
    bool written = state.SaveCurrentGameState();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_TRUE(folder.Logged(folder.errors, "Cannot write " + folder.File("Jorvel.json")));
    // Writing straight over the file would have destroyed it at the limit, so the old one must
    // stay untouched until the new text is complete.
    EXPECT_EQ(folder.ReadJson("Jorvel.json").dump(), DefaultFile().dump()) << "the old file stays whole";
    EXPECT_TRUE(state.ActiveProfile().GameProgress.LevelIsCompleted(Level("Intro")));

    // The completed level was never undone in memory, and each save writes the whole state, so
    // this unrelated change carries Intro into the file too.
    state.SetLastPlayedLevel("Second");
    Json saved = folder.ReadJson("Jorvel.json");
    EXPECT_EQ(saved["ProfileOne"]["GameProgress"]["CompletedLevelsSceneName"], Json::array({"Intro"}));
    EXPECT_EQ(saved["ProfileOne"]["LastPlayedLevel"], "Second");
}

// The file names once began with a separator of their own: with no folder they named the root.
TEST(GameState, WithoutADataFolderNothingIsSavedAnywhereAndPlayGoesOnFromMemory) {
    // Without a SaveFolder nobody collects the log, so the messages are dropped here. The previous
    // sink is put back only after the inner block has destroyed the Engine, which keeps its
    // shutdown quiet as well.
    Log::Sink previous = Log::SetSink([](Log::Level, std::string_view) {});
    {
        Engine engine;
        // Comes before the first use of GameState and of the achievement store, so neither has
        // loaded anything from another place.
        DataFolder::Set("");
        GameState& state = GameState::Instance();
        LocalAchievementStore achievements;

        EXPECT_EQ(state.GameStateFullPath(), "");
        state.ActiveProfile().GameProgress.MarkLevelCompleted(Level("Intro"));
        EXPECT_FALSE(state.SaveCurrentGameState());
        EXPECT_TRUE(state.ActiveProfile().GameProgress.LevelIsCompleted(Level("Intro")));
        // Unlike the save above, an unlock reports success with nowhere to write: the achievement
        // counts for the rest of this run.
        EXPECT_TRUE(achievements.Unlock("FIRST"));
        EXPECT_TRUE(achievements.IsUnlocked("FIRST"));
    }
    Log::SetSink(previous);
}

}  // namespace
}  // namespace jorvel::test
