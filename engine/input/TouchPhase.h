#pragma once

namespace jorvel {

// Where a finger is in its life. A touch is Began on its first frame, Moved or Stationary while down,
// and Ended (lifted) or Canceled (taken away by the system) on its last frame.
enum class TouchPhase { None, Began, Moved, Stationary, Ended, Canceled };

}  // namespace jorvel
