/*
 * Reads the steady clock, which never runs backwards, as fractional seconds.
 */
#include "engine/core/TimeSource.h"

#include <chrono>

namespace jorvel {

double SystemTimeSource::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace jorvel
