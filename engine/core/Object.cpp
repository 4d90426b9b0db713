/*
 * Gives each object a fresh id and marks its shared life token dead on destruction.
 */
#include "engine/core/Object.h"

namespace jorvel {

namespace {
int nextInstanceId = 0;
}

Object::Object() : instanceId_(++nextInstanceId), life_(std::make_shared<LifeToken>()) {}

Object::~Object() { life_->alive = false; }

void Object::Destroy(Object& object) { object.RequestDestroy(); }

}  // namespace jorvel
