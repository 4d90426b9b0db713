#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/levels/LevelSelectEventQueue.h"

namespace jorvel {

// A request on the hub's queue: the camera goes to Target, calls OnLookReachedTarget once there and
// keeps looking ExtraDelay seconds.
struct CameraLookAtEvent final : LevelSelectEventQueue::Item {
    CameraLookAtEvent(GameObject* target, std::function<void()> onLookReachedTarget, float extraDelay)
        : Target(target), OnLookReachedTarget(std::move(onLookReachedTarget)), ExtraDelay(extraDelay) {}

    Ref<GameObject> Target;
    std::function<void()> OnLookReachedTarget;
    float ExtraDelay = 0.0f;
};

}  // namespace jorvel
