#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"

namespace jorvel {

class Canvas;

// The current Engine's enabled canvases, and the layout pass that runs before they are drawn.
class UiSystem final : public EngineSystem {
public:
    // Of the current Engine; null when there is none.
    static UiSystem* Current();

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    // Enabled canvases without a canvas above them, in drawing order: by sorting order, then by
    // the order in which they were enabled.
    std::vector<Canvas*> RootCanvases() const;

    // Moves every rect transform of the enabled canvases to where its anchors put it.
    void UpdateLayout();
    void Render() override { UpdateLayout(); }

private:
    std::vector<Canvas*> canvases_;
};

}  // namespace jorvel
