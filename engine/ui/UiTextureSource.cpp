/*
 * Draws ids from one process-wide atomic counter that starts at 1.
 */
#include "engine/ui/UiTextureSource.h"

#include <atomic>

namespace jorvel {

namespace {
std::atomic<std::uint64_t> nextId{1};
}

UiTextureSource::UiTextureSource() : id(nextId++) {}

}  // namespace jorvel
