#pragma once

#include "game/core/BlockBase.h"

namespace jorvel {

// A block that doors count: it reports whether it is switched on.
class KeyBlock : public BlockBase {
public:
    virtual bool Activated() const = 0;
};

}  // namespace jorvel
