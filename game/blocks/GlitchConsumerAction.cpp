/*
 * Captures the poses that a glitch returns to, and passes the fields of an undo record to a
 * visitor, down to its model and block entries.
 */
#include "game/blocks/GlitchConsumerAction.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldVisitor.h"
#include "game/core/BlockBase.h"
#include "game/core/BlockDestroyer.h"

namespace jorvel {

ModelGlitchData ModelGlitchData::Capture(GameObject& model) {
    // Reads the pose at the moment of the call, so a capture must come before the first jitter.
    return ModelGlitchData{Ref<GameObject>(&model), model.transform().localPosition(), model.transform().localRotation()};
}

void ModelGlitchData::Visit(FieldVisitor& visitor) {
    visitor.Field("Model", Model);
    visitor.Field("OriginalLocalPosition", OriginalLocalPosition);
    visitor.Field("OriginalLocalRotation", OriginalLocalRotation);
}

void BlockToConsume::Visit(FieldVisitor& visitor) {
    visitor.Field("BlockBase", BlockBase);
    visitor.Field("BlockDestroyer", BlockDestroyer);
}

void GlitchConsumerAction::Visit(FieldVisitor& visitor) {
    visitor.Field("ConsumedModels", ConsumedModels);
    visitor.Field("ConsumedBlocks", ConsumedBlocks);
}

}  // namespace jorvel
