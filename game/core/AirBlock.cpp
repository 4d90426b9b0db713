/*
 * Adds to the base block only an optional marker cube, which Start deactivates after the base has
 * done its setup.
 */
#include "game/core/AirBlock.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(AirBlock)

void AirBlock::Visit(FieldVisitor& visitor) {
    BlockBase::Visit(visitor);
    visitor.Field("_editorCube", _editorCube);
}

void AirBlock::Start() {
    BlockBase::Start();
    if (_editorCube) _editorCube->SetActive(false);
}

}  // namespace jorvel
