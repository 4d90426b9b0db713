/*
 * Keeps the profile screen in step with GameState, which knows the active profile. Start sets the
 * switches and counts, then connects the handlers. Switching a profile on makes it active,
 * recounts the levels and sets all switches again; deleting refreshes the displayed counts and
 * recounts. The screen holds no copy of the active profile, so each refresh asks GameState again.
 */
#include "game/levels/ProfileManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/blocks/SelectBlock.h"
#include "game/blocks/ToggleKeyBlock.h"
#include "game/levels/GameState.h"
#include "game/levels/LevelManager.h"
#include "game/levels/ProfileBlock.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(ProfileManager)

namespace {

const char* ProfileName(GameState::Profiles profile) {
    switch (profile) {
    case GameState::Profiles::ProfileOne: return "ProfileOne";
    case GameState::Profiles::ProfileTwo: return "ProfileTwo";
    case GameState::Profiles::ProfileThree: return "ProfileThree";
    case GameState::Profiles::ProfileFour: return "ProfileFour";
    }
    // Reached for a value other than the four above, which is then logged as ProfileOne.
    return "ProfileOne";
}

}  // namespace

void ProfileManager::Start() {
    _levelManager = Ref(LevelManager::Instance());
    ActivateCorrectProfileBlocks();
    ShowCorrectProgress();
    // Connected after the switches have their first state, so that setting them up does not reach
    // OnNewProfileSelected.
    AddListenersToBlock();
    if (_deleteProfileBlock) connections_.emplace_back(_deleteProfileBlock->OnSelect.Connect([this] { OnDeleteProfile(); }));
}

void ProfileManager::ActivateCorrectProfileBlocks() {
    const GameState::Profiles active = GameState::Instance().CurrentUsedProfile();
    // Blocks are switched off as well as on, which is how the previously active profile's switch
    // goes out.
    for (const Ref<ProfileBlock>& block : _profileBlocks)
        if (block) block->ChangeActiveState(block->Profile() == active);
}

void ProfileManager::ShowCorrectProgress() {
    if (!_levelManager) return;
    GameState& state = GameState::Instance();
    for (const Ref<ProfileBlock>& block : _profileBlocks) {
        if (!block) continue;
        // Reads the progress of the block's own profile, not of the active one, so every block
        // shows its own counts.
        const LevelProgress progress = _levelManager->GetLevelProgress(state.GameProfileFromType(block->Profile()));
        block->ChangePoints(progress.NormalLevelsCompleted, progress.ChallengeLevelsCompleted);
    }
}

void ProfileManager::AddListenersToBlock() {
    for (const Ref<ProfileBlock>& block : _profileBlocks) {
        if (!block || !block->ToggleKeyBlock()) continue;
        // The handler holds a plain pointer, so the block has to stay alive for as long as its
        // toggle can raise the event.
        ProfileBlock* raw = block.get();
        connections_.emplace_back(
            block->ToggleKeyBlock()->OnToggleChange.Connect([this, raw](bool activated) { OnNewProfileSelected(activated, *raw); }));
    }
}

void ProfileManager::OnNewProfileSelected(bool activated, ProfileBlock& block) {
    if (!activated) {
        // The active profile cannot be switched off.
        ActivateCorrectProfileBlocks();
        return;
    }
    Log::Info(std::string("New profile selected: ") + ProfileName(block.Profile()));
    // The order matters: RecountLevels passes no profile along, so the new one must be active
    // before it runs. With ProfileOne active and ProfileTwo switched on, the last call then turns
    // the ProfileOne switch off.
    GameState::Instance().ChangeActiveProfile(block.Profile());
    RecountLevels();
    ActivateCorrectProfileBlocks();
}

void ProfileManager::OnDeleteProfile() {
    GameState::Instance().DeleteCurrentProfile();
    ShowCorrectProgress();
    RecountLevels();
}

// Needed whenever the active profile or its saved progress changes, because the level manager is
// otherwise not told from here.
void ProfileManager::RecountLevels() {
    if (!_levelManager) return;
    _levelManager->CalculateNumberOfCompletedLevels();
    _levelManager->CalculateCurrentLevel();
}

void ProfileManager::Visit(FieldVisitor& visitor) {
    visitor.Field("_profileBlocks", _profileBlocks);
    visitor.Field("_deleteProfileBlock", _deleteProfileBlock);
    visitor.Field("_levelManager", _levelManager);
}

}  // namespace jorvel
