#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace jorvel {

class GameObject;

// While one is open, new objects get no lifecycle calls; when the outermost closes, every object made
// meanwhile is woken in creation order. Loading uses it so that all fields and references are set first.
class ActivationBatch {
public:
    ActivationBatch();
    ActivationBatch(const ActivationBatch&) = delete;
    ActivationBatch& operator=(const ActivationBatch&) = delete;
    ~ActivationBatch();

    static bool Open();
    static void Enlist(GameObject& object);
};

}  // namespace jorvel
