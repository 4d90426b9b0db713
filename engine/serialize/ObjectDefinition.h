#pragma once

#include "engine/serialize/Json.h"

namespace jorvel {

class GameObject;

// A live object and its children written back as a content object definition: pose, flags, components with
// every visited field. References into the subtree are written relative to its root ("./Child").
class ObjectDefinition {
public:
    static Json Of(const GameObject& root);
};

}  // namespace jorvel
