#pragma once

namespace jorvel {

// A display mode: size in pixels and refresh rate in Hz (0 when the display does not say).
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    bool operator==(const Resolution&) const = default;
};

}  // namespace jorvel
