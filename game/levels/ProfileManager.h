#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace jorvel {

class LevelManager;
class ProfileBlock;
class SelectBlock;

// The profile screen: one switch per save profile, the active one lit, and a block that wipes the
// active profile.
class ProfileManager final : public Component {
    JORVEL_COMPONENT(ProfileManager)

    void ActivateCorrectProfileBlocks();
    void ShowCorrectProgress();
    void AddListenersToBlock();
    void OnNewProfileSelected(bool activated, ProfileBlock& block);
    void OnDeleteProfile();

    void Visit(FieldVisitor& visitor) override;

    std::vector<Ref<ProfileBlock>> _profileBlocks;
    Ref<SelectBlock> _deleteProfileBlock;
    Ref<LevelManager> _levelManager;

protected:
    void Start() override;

private:
    void RecountLevels();

    std::vector<ScopedConnection> connections_;
};

}  // namespace jorvel
