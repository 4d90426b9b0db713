#pragma once

#include "game/core/ActionData.h"

namespace jorvel {

// A corruption block was consumed; undo only needs to know that.
class CorruptionBlockData final : public ActionData {};

}  // namespace jorvel
