/*
 * Follows a changed key binding from selecting a block in the menu to the stored overrides and the
 * icon that shows it. The rig wires select blocks, rebind panels, the binding manager and the
 * icons together: OnSelect starts a rebind, a simulated control answers it, and the tests then
 * read the effective path, the PlayerPrefs entry, the undo history and the icon's objects.
 * Actions, prefs and undo history are shared through singletons and static members, so each test
 * sets up its own FlowGame or SaveFolder before it touches them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/RebindPanel.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/serialize/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/ActionManager.h"
#include "game/core/PlayerEvent.h"
#include "game/input/BindedInputIcon.h"
#include "game/input/BindingManager.h"
#include "game/input/InputRebindDelegate.h"
#include "game/input/RebindSaveLoad.h"
#include "tests/game/levels/FlowGame.h"
#include "tests/game/menus/MenuObjects.h"
#include "tests/game/save/SaveFolder.h"

namespace jorvel::test {
namespace {

// One rebind block for the Forward key and the Left pad binding, with their icons, the undo history
// and the player input, written as content would write it.
constexpr const char* kRig = R"({
  "name": "Rig",
  "components": [ { "type": "PlayerInput", "_defaultControlScheme": "Keyboard&Mouse" }, { "type": "ActionManager" },
                  { "type": "BindingManager", "_resetBindingSelectBlock": "./Reset", "_rebindActionUIs": ["./Keys", "./Pad"] } ],
  "children": [
    { "name": "Block", "components": [
      { "type": "SelectBlock" },
      { "type": "InputRebindDelegate", "_selectBlock": "./Block", "_rebindUI": "./Keys", "_excludedActions": [ { "action": "GoToLevelSelect" } ] },
      { "type": "InputRebindDelegate", "_selectBlock": "./Block", "_rebindUI": "./Pad" } ] },
    { "name": "Reset", "components": [ { "type": "SelectBlock" } ] },
    { "name": "Keys", "components": [
      { "type": "RebindPanel", "_action": { "action": "Forward" }, "_bindingIndex": 0 },
      { "type": "BindedInputIcon", "_rebindUI": "./Keys", "_keycapContainer": "./Keys/Cap", "_keycapTextContainer": "./Keys/Cap/Text",
        "_keycapText": "./Keys/Cap/Text", "_keycapImageContainer": "./Keys/Cap/Image", "_keycapImage": "./Keys/Cap/Image",
        "_gamepadContainer": "./Keys/Box",
        "_alternativeText": [ { "ShowOnPath": "<Keyboard>/space", "NewText": "SPACE" } ] } ],
      "children": [
        { "name": "Cap", "children": [ { "name": "Text", "components": [ { "type": "Text" } ] },
                                       { "name": "Image", "components": [ { "type": "Image" } ] } ] },
        { "name": "Box" } ] },
    { "name": "Pad", "components": [
      { "type": "RebindPanel", "_action": { "action": "Left" }, "_bindingIndex": 2, "_cancelThroughControl": "<Gamepad>/start" },
      { "type": "BindedInputIcon", "_rebindUI": "./Pad", "_gamepadContainer": "./Pad/Box", "_gamepadImage": "./Pad/Box/Image",
        "_keycapContainer": "./Pad/Cap" } ],
      "children": [ { "name": "Box", "children": [ { "name": "Image", "components": [ { "type": "Image" } ] } ] },
                    { "name": "Cap" } ] }
  ]
})";

// Turns kRig into live objects in the MainMenu scene and reaches them by path. Paths are relative
// to the rig's root, as in "Keys/Cap/Text", and the lookups dereference what they find, so a path
// must name an object that exists in the rig and carries the requested component.
struct RebindRig {
    explicit RebindRig(FlowGame& game) {
        EXPECT_TRUE(game.Load("MainMenu"));
        Prefab prefab(std::make_shared<const Json>(Json::parse(kRig)), "RebindRig.json", "Rig");
        root = &Instantiate(prefab);
        // One frame runs before a test acts, so what the components do at their start is over when
        // a block is selected.
        game.Step();
    }
    GameObject& Child(const std::string& path) const { return root->transform().Find(path)->gameObject(); }
    template <class T>
    T& Get(const std::string& path) const { return *Child(path).GetComponent<T>(); }
    PlayerInput& Input() const { return *root->GetComponent<PlayerInput>(); }
    BindedInputIcon& KeyIcon() const { return Get<BindedInputIcon>("Keys"); }
    BindedInputIcon& PadIcon() const { return Get<BindedInputIcon>("Pad"); }

    GameObject* root = nullptr;
};

// Returns the live action, so an override applied through it is seen by the panels and by the
// storage. The name has to exist, as the pointer is dereferenced directly.
InputAction& Action(const char* name) { return *InputSystem::Instance().FindAction(name); }
std::string StoredRebinds() { return PlayerPrefs::GetString(RebindSaveLoad::PrefsKey); }

// Presses and releases a control with a frame after each change. Without the frame in between,
// press and release would fall into the same step.
void Tap(FlowGame& game, const char* path) {
    InputSystem::Instance().SimulateControl(path, true);
    game.Step();
    InputSystem::Instance().SimulateControl(path, false);
    game.Step();
}

TEST(RebindBlock, TheNextKeyBecomesTheBindingIsStoredAtOnceAndTheSelectingMoveIsUndone) {
    FlowGame game;
    RebindRig rig(game);
    // Stands for the move that brought the player into the block. The history needs an entry, or
    // finding it empty later would not prove an undo.
    ActionManager::AddPlayerEvent(std::make_shared<PlayerEvent>());
    int forwards = 0;
    // Declared after the counter it captures, so it is destroyed first and the listener cannot
    // outlive the counter.
    ScopedConnection counted = Action("Forward").performed.Connect([&](const InputAction::CallbackContext&) { ++forwards; });

    rig.Get<SelectBlock>("Block").OnSelect.Invoke();
    EXPECT_FALSE(rig.Input().enabled()) << "the answering key must not move the player";
    Tap(game, "<Keyboard>/t");
    EXPECT_EQ(Action("Forward").bindings()[0].effectivePath(), "<Keyboard>/t");
    // The press that answers the rebind must not also count as a Forward move, although T is bound
    // to Forward from then on.
    EXPECT_EQ(forwards, 0);
    EXPECT_NE(StoredRebinds().find("<Keyboard>/t"), std::string::npos) << "stored without waiting for the scene to close";
    EXPECT_TRUE(ActionManager::PlayerEvents.empty()) << "the move into the block was undone";
    EXPECT_EQ(rig.Get<Text>("Keys/Cap/Text").text, "T");

    // The input comes back after a delay. It is still off when 0.2 seconds have been added to the
    // frames of the tap, and on again after 0.1 more, so the delay has to end between these two
    // points.
    game.Advance(0.2);
    EXPECT_FALSE(rig.Input().enabled());
    game.Advance(0.1);
    EXPECT_TRUE(rig.Input().enabled());
    Tap(game, "<Keyboard>/t");
    EXPECT_EQ(forwards, 1) << "the new key moves";
}

TEST(RebindBlock, CancellingStillUndoesTheMoveAndGivesTheInputBackButStoresNothing) {
    FlowGame game;
    RebindRig rig(game);
    ActionManager::AddPlayerEvent(std::make_shared<PlayerEvent>());
    rig.Get<SelectBlock>("Block").OnSelect.Invoke();
    // Escape ends the rebind and is not taken as the new key itself, so Forward keeps its default
    // W.
    Tap(game, "<Keyboard>/escape");
    EXPECT_EQ(Action("Forward").bindings()[0].effectivePath(), "<Keyboard>/w");
    // Asks for the key and not for its text: a cancelled rebind must not create an entry at all.
    EXPECT_FALSE(PlayerPrefs::HasKey(RebindSaveLoad::PrefsKey));
    EXPECT_TRUE(ActionManager::PlayerEvents.empty());
    game.Advance(0.3);
    EXPECT_TRUE(rig.Input().enabled());
}

TEST(RebindBlock, KeysOfExcludedActionsAreNotTakenAndAHiddenPanelIgnoresTheBlock) {
    FlowGame game;
    RebindRig rig(game);
    // Both delegates listen to the same block. With Pad inactive only the Keys panel may react.
    rig.Child("Pad").SetActive(false);
    rig.Get<SelectBlock>("Block").OnSelect.Invoke();
    // L belongs to GoToLevelSelect, which the rig lists under _excludedActions for the Keys panel.
    // The press is passed over and the panel goes on waiting, so the K that follows is still
    // taken.
    Tap(game, "<Keyboard>/l");
    EXPECT_TRUE(rig.Get<RebindPanel>("Keys").rebinding()) << "L leads to the level select and stays there";
    Tap(game, "<Keyboard>/k");
    EXPECT_EQ(Action("Forward").bindings()[0].effectivePath(), "<Keyboard>/k");
    EXPECT_EQ(Action("Left").bindings()[2].effectivePath(), "<Gamepad>/dpad/left") << "the hidden pad panel did not rebind";
}

TEST(RebindBlock, TheResetBlockPutsTheListedBindingsBackAndStoresThat) {
    FlowGame game;
    RebindRig rig(game);
    // These overrides go straight to the actions, past the panels and their saving. One is for the
    // key and one for the pad entry, matching the two panels that the rig lists for
    // BindingManager.
    Action("Forward").ApplyBindingOverride(0, "<Keyboard>/t");
    Action("Left").ApplyBindingOverride(2, "<Gamepad>/buttonNorth");
    rig.Get<SelectBlock>("Reset").OnSelect.Invoke();
    EXPECT_EQ(Action("Forward").bindings()[0].effectivePath(), "<Keyboard>/w");
    EXPECT_EQ(Action("Left").bindings()[2].effectivePath(), "<Gamepad>/dpad/left");
    // The stored text must equal a fresh export of the overrides, which shows that the reset
    // itself saved.
    EXPECT_EQ(StoredRebinds(), InputSystem::Instance().actions().SaveBindingOverridesAsJson());
}

TEST(RebindStorage, OverridesSurviveARestartAndUnreadableTextLeavesTheDefaults) {
    // Needs no scene: each Start() stands for a new run of the game over the same folder.
    SaveFolder folder;
    {
        folder.Start();
        Action("Forward").ApplyBindingOverride(0, "<Keyboard>/t");
        RebindSaveLoad::SaveGameActions();
    }
    // The new run has lost the override in memory, so T can only come from the stored prefs.
    folder.Start();
    RebindSaveLoad::LoadGameActions();
    EXPECT_EQ(Action("Forward").bindings()[0].effectivePath(), "<Keyboard>/t");

    // Three kinds of unreadable text: no JSON at all, JSON with an array at the top, and an object
    // whose bindings entry has the wrong type.
    for (const char* stored : {"{not json", "[1, 2, 3]", "{\"bindings\": 7}"}) {
        folder.Start();
        PlayerPrefs::SetString(RebindSaveLoad::PrefsKey, stored);
        // This override exists only in memory. The load has to remove it even though the stored
        // text offers nothing in its place, hence the default S below.
        Action("Back").ApplyBindingOverride(0, "<Keyboard>/y");
        // Drops earlier messages, so the check below can only find what this load logged.
        folder.errors.clear();
        RebindSaveLoad::LoadGameActions();
        EXPECT_EQ(Action("Forward").bindings()[0].effectivePath(), "<Keyboard>/w") << stored;
        EXPECT_EQ(Action("Back").bindings()[0].effectivePath(), "<Keyboard>/s") << stored;
        EXPECT_TRUE(folder.Logged(folder.errors, "could not be read")) << stored;
    }
}

TEST(BindingIcon, AKeyShowsItsAlternativeTextOrOnlyItsTurnedPicture) {
    FlowGame game;
    RebindRig rig(game);
    BindedInputIcon& icon = rig.KeyIcon();
    auto arrow = Sprite::FromPixels(1, 1, {255, 255, 255, 255});
    // One entry for the left arrow key: the turn in degrees, the control path and the sprite. The
    // 90 comes back below as the picture's rotation about z.
    icon._bindedInputIconData = {{90.0f, "<Keyboard>/leftArrow", arrow}};
    GameObject& text = rig.Child("Keys/Cap/Text");
    GameObject& image = rig.Child("Keys/Cap/Image");
    InputAction& forward = Action("Forward");

    // The icon is read right after this call with no frame in between, so the refresh has to be
    // complete when the call returns.
    rig.Get<RebindPanel>("Keys").UpdateBindingDisplay();
    EXPECT_EQ(rig.Get<Text>("Keys/Cap/Text").text, "W") << "the display name in capitals";
    EXPECT_TRUE(text.activeSelf());
    EXPECT_FALSE(image.activeSelf());

    // The rig's _alternativeText has an entry for this path, and it takes precedence over the
    // display name in capitals.
    forward.ApplyBindingOverride(0, "<Keyboard>/space");
    rig.Get<RebindPanel>("Keys").UpdateBindingDisplay();
    EXPECT_EQ(rig.Get<Text>("Keys/Cap/Text").text, "SPACE");

    forward.ApplyBindingOverride(0, "<Keyboard>/leftArrow");
    rig.Get<RebindPanel>("Keys").UpdateBindingDisplay();
    EXPECT_TRUE(image.activeSelf());
    EXPECT_FALSE(text.activeSelf()) << "a picture alone unless both are asked for";
    EXPECT_EQ(rig.Get<Image>("Keys/Cap/Image").sprite, arrow);
    EXPECT_NEAR(image.transform().localEulerAngles().z, 90.0f, 1e-3f);
    // A keyboard path shows the key cap and hides the gamepad box. The pad icon below expects the
    // reverse.
    EXPECT_TRUE(rig.Child("Keys/Cap").activeSelf());
    EXPECT_FALSE(rig.Child("Keys/Box").activeSelf());

    icon._showBothImageAndText = true;
    rig.Get<RebindPanel>("Keys").UpdateBindingDisplay();
    EXPECT_TRUE(image.activeSelf());
    EXPECT_TRUE(text.activeSelf());
}

TEST(BindingIcon, ADualShockBindingShowsThePs4PictureAndTheRightStickDirectionsNone) {
    FlowGame game;
    RebindRig rig(game);
    BindedInputIcon& icon = rig.PadIcon();
    // Both sets get a sprite of their own for the same control, so the comparison below tells
    // which set was used.
    icon._ps4Icons.dpad = Sprite::FromPixels(1, 1, {1, 2, 3, 255});
    icon._xboxIcons.dpad = Sprite::FromPixels(1, 1, {4, 5, 6, 255});
    Image& picture = rig.Get<Image>("Pad/Box/Image");
    RebindPanel& panel = rig.Get<RebindPanel>("Pad");

    // The binding path says only <Gamepad>, so it is the connected device that decides between the
    // two sets.
    InputSystem::Instance().AddDevice("DualShock4GamepadHID", "Pad");
    panel.UpdateBindingDisplay();
    EXPECT_EQ(picture.sprite, icon._ps4Icons.dpad) << "dpad/left on a DualShock";
    EXPECT_TRUE(rig.Child("Pad/Box").activeSelf());
    EXPECT_FALSE(rig.Child("Pad/Cap").activeSelf());

    // The dpad picture is still showing at this point, so the icon has to clear it actively and
    // not just skip the update.
    Action("Left").ApplyBindingOverride(2, "<Gamepad>/rightStick/up");
    panel.UpdateBindingDisplay();
    EXPECT_EQ(picture.sprite, nullptr);
    EXPECT_FALSE(picture.gameObject().activeSelf()) << "no picture rather than a blank tile";
}

TEST(BindingIcon, AnXInputPadShowsTheXboxPicture) {
    FlowGame game;
    RebindRig rig(game);
    BindedInputIcon& icon = rig.PadIcon();
    icon._ps4Icons.buttonNorth = Sprite::FromPixels(1, 1, {1, 2, 3, 255});
    icon._xboxIcons.buttonNorth = Sprite::FromPixels(1, 1, {7, 8, 9, 255});
    InputSystem::Instance().AddDevice("XInputController", "Pad");
    Action("Left").ApplyBindingOverride(2, "<Gamepad>/buttonNorth");
    rig.Get<RebindPanel>("Pad").UpdateBindingDisplay();
    EXPECT_EQ(rig.Get<Image>("Pad/Box/Image").sprite, icon._xboxIcons.buttonNorth);
    EXPECT_TRUE(rig.Child("Pad/Box/Image").activeSelf());
}

}  // namespace
}  // namespace jorvel::test
