#include "engine/core/BusyFlag.h"

#include "engine/core/Engine.h"

namespace jorvel {

namespace {

int setCount = 0;

const bool resetRegistered = (Engine::RegisterReset([] { setCount = 0; }), true);

}  // namespace

BusyFlag::~BusyFlag() { *this = false; }

BusyFlag& BusyFlag::operator=(bool busy) {
    if (busy == busy_) return *this;
    busy_ = busy;
    // A flag left over from an earlier Engine must not drive the count below zero.
    if (busy) ++setCount;
    else if (setCount > 0) --setCount;
    return *this;
}

int BusyFlag::SetCount() { return setCount; }

}  // namespace jorvel
