/*
 * Declares the component that links one RebindPanel to two groups of UI objects, one for keycaps
 * and one for gamepad buttons. The public fields are filled through Visit, and the lookup methods
 * search them whenever the panel reports a binding.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/input/BindedInputIconData.h"
#include "game/input/GamepadIcons.h"

namespace jorvel {

class Image;
class RebindPanel;
class Text;
struct InputBinding;

// Shows a rebind panel's binding as a keycap (a picture or a text) or as a gamepad button picture
// of the family in hand.
class BindedInputIcon final : public Component {
    JORVEL_COMPONENT(BindedInputIcon)

    void OnUpdateBindingDisplay(RebindPanel& panel, const std::string& bindingDisplayString,
                                const std::string& deviceLayoutName, const std::string& controlPath);
    void ActivateCorrectKeyboardIcon(const std::string& bindingDisplayString, const InputBinding& binding);
    void ActivateCorrectGamepadIcon(const std::string& bindingDisplayString, const std::string& deviceLayoutName,
                                    const std::string& controlPath, const InputBinding& binding);
    std::string CheckForAlternativeText(const std::string& path, const std::string& originalText) const;
    // Null when no entry has this path.
    const BindedInputIconData* GetBindedInputIconData(const std::string& path) const;
    void DisableAllInputTypes();
    void ShowKeycapImage();
    void ShowKeycapText();
    void ShowKeycapAndText();

    void Visit(FieldVisitor& visitor) override;

    // Searched from the front by exact path; a match also decides that the keycap shows its
    // picture rather than its text.
    std::vector<BindedInputIconData> _bindedInputIconData;
    // Replaces the upper-cased display string for the paths listed here.
    std::vector<AlternativeText> _alternativeText;
    Ref<RebindPanel> _rebindUI;
    Ref<GameObject> _gamepadContainer;
    Ref<Image> _gamepadImage;
    // Used for gamepad layouts that are not based on "DualShockGamepad".
    GamepadIcons _xboxIcons;
    GamepadIcons _ps4Icons;
    Ref<GameObject> _keycapContainer;
    Ref<GameObject> _keycapTextContainer;
    Ref<Text> _keycapText;
    Ref<GameObject> _keycapImageContainer;
    Ref<Image> _keycapImage;
    // When true, the picture and text containers both stay on, whether or not the path has picture
    // data.
    bool _showBothImageAndText = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The connected handler captures this, so the connection must not outlive the component.
    ScopedConnection displayUpdated_;
};

}  // namespace jorvel
