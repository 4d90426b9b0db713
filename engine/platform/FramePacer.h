#pragma once

#include <array>

namespace jorvel {

// Keeps a windowed game from drawing frames nobody sees. While vertical sync makes the swap
// wait for the display, the swaps pace the loop; where the driver returns at once (a virtual
// display, many drivers), the pacer tells the loop to sleep until the next frame is due, at
// the display's rate or a lower cap. Times are in seconds on one steady clock.
class FramePacer {
public:
    // Frames per second to keep to; 0 or less does not pace.
    void SetRate(double framesPerSecond);
    // The frame that started at `start` was swapped at `end`: when the next one should start.
    double Next(double start, double end, bool vSync);

    // Whether recent swaps waited for the display, as far as they tell.
    bool swapsWait() const;

private:
    static constexpr int window = 32;

    double interval_ = 0.0;
    double due_ = 0.0;
    // Which of the last frames were done well within the interval.
    std::array<bool, window> quick_{};
    int nextSample_ = 0;
    int quickCount_ = 0;
};

}  // namespace jorvel
