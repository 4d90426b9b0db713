#pragma once

#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace jorvel {

class CanvasGroup;
class Text;

// A short screen-space notice at the top of the screen: "Achievement unlocked" and the title. Several
// titles show one after another. It builds its own canvas when created.
class AchievementNotice final : public Component {
    JORVEL_COMPONENT(AchievementNotice)

    void Show(const std::string& title);
    // The title on screen, empty when the notice is hidden.
    const std::string& ShownTitle() const { return _shownTitle; }

    void Visit(FieldVisitor& visitor) override;

    float _fadeSeconds = 0.35f;
    float _holdSeconds = 2.5f;
    std::string _shownTitle;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Routine ShowQueued();
    Routine Fade(float from, float to);

    std::deque<std::string> waiting_;
    bool showing_ = false;
    Ref<CanvasGroup> group_;
    Ref<Text> title_;
};

}  // namespace jorvel
