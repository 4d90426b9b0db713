/*
 * Displays one profile's switch state and level counts, both supplied by the caller. ChangePoints
 * writes the numbers and then lets ShowCorrectText choose between the empty notice and the score
 * container, so a change of counts also updates which of them is visible. Each scene reference is
 * optional and is skipped when unset.
 */
#include "game/levels/ProfileBlock.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/blocks/ToggleKeyBlock.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(ProfileBlock)

void ProfileBlock::ChangeActiveState(bool activeState) {
    if (_toggleKeyBlock) _toggleKeyBlock->ChangeActiveState(activeState, false, false);
}

void ProfileBlock::ChangePoints(int normalPoints, int challengePoints) {
    if (_normalPointsText) _normalPointsText->text = std::to_string(normalPoints);
    if (_challengePointsText) _challengePointsText->text = std::to_string(challengePoints);
    ShowCorrectText(normalPoints, challengePoints);
}

void ProfileBlock::ShowCorrectText(int normalPoints, int challengePoints) {
    // Both counts must be zero: 0 normal and 1 challenge level still show the score container,
    // with the 0 in it.
    const bool empty = normalPoints == 0 && challengePoints == 0;
    if (_emptyTextObject) _emptyTextObject->SetActive(empty);
    if (_currentScoreContainer) _currentScoreContainer->SetActive(!empty);
}

void ProfileBlock::Visit(FieldVisitor& visitor) {
    visitor.Field("_profile", _profile);
    visitor.Field("_toggleKeyBlock", _toggleKeyBlock);
    visitor.Field("_normalPointsText", _normalPointsText);
    visitor.Field("_challengePointsText", _challengePointsText);
    visitor.Field("_emptyTextObject", _emptyTextObject);
    visitor.Field("_currentScoreContainer", _currentScoreContainer);
}

}  // namespace jorvel
