#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace jorvel {

void FramePacer::SetRate(double framesPerSecond) { interval_ = framesPerSecond > 0.0 ? 1.0 / framesPerSecond : 0.0; }

// A swap that waits for the display makes every frame last about an interval; frames that
// mostly end well before it say that the swaps do not wait.
bool FramePacer::swapsWait() const { return quickCount_ * 2 <= window; }

double FramePacer::Next(double start, double end, bool vSync) {
    if (interval_ <= 0.0) return end;
    bool quick = end - start < 0.8 * interval_;
    quickCount_ += static_cast<int>(quick) - static_cast<int>(quick_[nextSample_]);
    quick_[nextSample_] = quick;
    nextSample_ = (nextSample_ + 1) % window;

    due_ += interval_;
    // The first frame, a frame far behind or a clock that jumped: count from now.
    if (due_ < end - interval_ || due_ > end + interval_) due_ = end;
    if (vSync && swapsWait()) {
        due_ = end;
        return end;
    }
    return std::max(due_, end);
}

}  // namespace jorvel
