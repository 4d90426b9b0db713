#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Vector2.h"

namespace jorvel {

class Canvas;

// The current Engine's UI: the screen size that screen-space canvases fill, and the enabled canvases.
class UiSystem final : public EngineSystem {
public:
    // Of the current Engine; null when there is none.
    static UiSystem* Current();

    // Pixels; headless runs keep the default until the runner sets its screen.
    Vector2 screenSize() const { return screenSize_; }
    void SetScreenSize(int width, int height);

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    // Enabled canvases without a canvas above them, in drawing order: by sorting order, then by
    // the order in which they were enabled.
    std::vector<Canvas*> RootCanvases() const;

    // Moves every rect transform of the enabled canvases to where its anchors put it.
    void UpdateLayout();
    void Render() override { UpdateLayout(); }

private:
    Vector2 screenSize_{1280.0f, 720.0f};
    std::vector<Canvas*> canvases_;
};

}  // namespace jorvel
