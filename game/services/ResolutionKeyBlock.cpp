/*
 * Shows one resolution as a size label, a named and tinted aspect ratio, and a switch. Switching
 * it on applies the size through Display and saves the graphics preferences. Update compares the
 * block's size with the screen's and corrects the switch to match, so the screen, not the click,
 * has the last word on which block is on.
 */
#include "game/services/ResolutionKeyBlock.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Display.h"
#include "engine/platform/Screen.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/blocks/ToggleKeyBlock.h"
#include "game/services/GraphicsPreferences.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(ResolutionKeyBlock)

namespace {

std::string SizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

struct AspectClass {
    float minimumRatio;
    const char* label;
    Color tint;
};

// Ordered from the highest minimum to the lowest, because the lookup takes the first row the ratio
// reaches. 1280x1024 gives 1.25, misses the first four rows and lands on 5:4.
constexpr AspectClass kAspects[] = {
    {1.7f, "16:9", {0.5f, 0.75f, 0.75f, 1.0f}}, {1.6f, "16:10", {0.75f, 0.5f, 0.75f, 1.0f}},
    {1.5f, "3:2", {0.75f, 0.75f, 0.5f, 1.0f}},  {1.3f, "4:3", {0.75f, 0.5f, 0.5f, 1.0f}},
    {1.2f, "5:4", {0.5f, 0.75f, 0.5f, 1.0f}},   {1.1f, "11:10", {0.5f, 0.5f, 0.75f, 1.0f}},
    {1.0f, "1:1", {0.5f, 0.5f, 0.5f, 1.0f}},
};

// A resolution read and dumped as {"width", "height", "refreshRate"}.
class ResolutionSlot final : public RecordSlot {
public:
    explicit ResolutionSlot(Resolution& resolution) : resolution_(resolution) {}
    void Visit(FieldVisitor& visitor) override {
        visitor.Field("width", resolution_.width);
        visitor.Field("height", resolution_.height);
        visitor.Field("refreshRate", resolution_.refreshRate);
    }

private:
    // A reference, so that reading a field writes straight into the block's resolution; the slot
    // must not outlive it.
    Resolution& resolution_;
};

}  // namespace

void ResolutionKeyBlock::Start() {
    if (_toggleBlock) toggled_ = _toggleBlock->OnToggleChange.Connect([this](bool on) { OnSelect(on); });
}

void ResolutionKeyBlock::Update() {
    _isSelected = _resolutionForBlock.width == Screen::width() && _resolutionForBlock.height == Screen::height();
    // Acts only on a mismatch, so a switch that already agrees with the screen is left alone.
    if (_toggleBlock && _toggleBlock->Activated() != _isSelected) _toggleBlock->ChangeActiveState(_isSelected, false, false);
}

void ResolutionKeyBlock::OnSelect(bool isSelected) {
    // Switching off picks no other size, so the display stays as it is.
    if (!isSelected) return;
    Display::SetResolution(_resolutionForBlock.width, _resolutionForBlock.height, Display::fullScreen());
    GraphicsPreferences::Save();
    Log::Info("Resolution changed to: " + SizeText(Screen::width(), Screen::height()));
}

void ResolutionKeyBlock::SetResolution(const Resolution& resolution) {
    _resolutionForBlock = resolution;
    UpdateText(resolution);
}

void ResolutionKeyBlock::UpdateText(const Resolution& resolution) {
    if (_resolutionText) _resolutionText->text = SizeText(resolution.width, resolution.height);
    SetAspectColorAndText(resolution);
}

void ResolutionKeyBlock::SetAspectColorAndText(const Resolution& resolution) {
    // Guards the division below; label and tint keep their last values.
    if (resolution.height <= 0) return;
    const float ratio = static_cast<float>(resolution.width) / static_cast<float>(resolution.height);
    for (const AspectClass& aspect : kAspects) {
        // A ratio below 1.0, as for a portrait size, matches no row and also leaves label and tint
        // unchanged.
        if (ratio < aspect.minimumRatio) continue;
        if (_aspectText) _aspectText->text = aspect.label;
        if (_aspectContainer) _aspectContainer->color = aspect.tint;
        return;
    }
}

void ResolutionKeyBlock::Visit(FieldVisitor& visitor) {
    visitor.Field("_resolutionText", _resolutionText);
    visitor.Field("_aspectText", _aspectText);
    visitor.Field("_aspectContainer", _aspectContainer);
    visitor.Field("_toggleBlock", _toggleBlock);
    visitor.Field("_isSelected", _isSelected);
    ResolutionSlot slot(_resolutionForBlock);
    visitor.Record("_resolutionForBlock", slot);
}

}  // namespace jorvel
