/*
 * Answers whether anything is still in motion: the count of set busy flags is tested first, then
 * the registered checks until one says yes.
 */
#include "engine/core/Activity.h"

#include <vector>

#include "engine/core/BusyFlag.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneSystem.h"

namespace jorvel {

namespace {

std::vector<std::function<bool()>>& Checks() {
    // Built on first use, so static initialisers in other source files can register safely in any
    // order.
    static std::vector<std::function<bool()>> checks;
    return checks;
}

const bool sceneLoadsRegistered =
    Activity::RegisterBusyCheck([] { return Engine::Exists() && Engine::Current().scenes().HasPendingLoad(); });

}  // namespace

bool Activity::RegisterBusyCheck(std::function<bool()> check) {
    Checks().push_back(std::move(check));
    return true;
}

bool Activity::IsBusy() {
    if (BusyFlag::SetCount() > 0) return true;
    for (const auto& check : Checks())
        if (check()) return true;
    return false;
}

}  // namespace jorvel
