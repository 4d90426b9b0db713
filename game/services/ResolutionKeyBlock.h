#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/platform/Resolution.h"

namespace jorvel {

class Image;
class Text;
class ToggleKeyBlock;

// One display resolution on the graphics screen; its switch is on exactly while the window has
// that size, so the blocks behave as radio buttons.
class ResolutionKeyBlock final : public Component {
    JORVEL_COMPONENT(ResolutionKeyBlock)

    const Resolution& ResolutionForBlock() const { return _resolutionForBlock; }

    void OnSelect(bool isSelected);
    void SetResolution(const Resolution& resolution);
    void UpdateText(const Resolution& resolution);
    void SetAspectColorAndText(const Resolution& resolution);

    void Visit(FieldVisitor& visitor) override;

    Ref<Text> _resolutionText;
    Ref<Text> _aspectText;
    Ref<Image> _aspectContainer;
    Ref<ToggleKeyBlock> _toggleBlock;
    bool _isSelected = false;
    Resolution _resolutionForBlock;

protected:
    void Start() override;
    void Update() override;

private:
    ScopedConnection toggled_;
};

}  // namespace jorvel
