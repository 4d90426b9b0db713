/*
 * Declares the view of a single save profile: _profile says which one it stands for, and
 * ProfileManager drives the rest through the public methods.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/levels/GameState.h"

namespace jorvel {

class Text;
class ToggleKeyBlock;

// One save profile on the profile screen: its switch and its completed-level counts.
class ProfileBlock final : public Component {
    JORVEL_COMPONENT(ProfileBlock)

    GameState::Profiles Profile() const { return _profile; }
    // The type is qualified because this method's name hides the class inside ProfileBlock.
    // ProfileManager tests the result for null before connecting to it.
    jorvel::ToggleKeyBlock* ToggleKeyBlock() const { return _toggleKeyBlock.get(); }

    void ChangeActiveState(bool activeState);
    void ChangePoints(int normalPoints, int challengePoints);
    void ShowCorrectText(int normalPoints, int challengePoints);

    void Visit(FieldVisitor& visitor) override;

    GameState::Profiles _profile = GameState::Profiles::ProfileOne;
    Ref<jorvel::ToggleKeyBlock> _toggleKeyBlock;
    Ref<Text> _normalPointsText;
    Ref<Text> _challengePointsText;
    Ref<GameObject> _emptyTextObject;
    Ref<GameObject> _currentScoreContainer;
};

}  // namespace jorvel
