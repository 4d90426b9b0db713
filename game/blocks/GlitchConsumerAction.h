#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/ActionData.h"

namespace jorvel {

class BlockBase;
class BlockDestroyer;
class GameObject;

// A model taking part in a glitch, with the local pose it goes back to afterwards.
struct ModelGlitchData {
    Ref<GameObject> Model;
    Vector3 OriginalLocalPosition;
    Quaternion OriginalLocalRotation;

    static ModelGlitchData Capture(GameObject& model);
    void Visit(FieldVisitor& visitor);
};

// A block being swallowed, with the destroyer that hides it and brings it back.
struct BlockToConsume {
    Ref<jorvel::BlockBase> BlockBase;
    Ref<jorvel::BlockDestroyer> BlockDestroyer;

    void Visit(FieldVisitor& visitor);
};

// One consumption: what it swallowed, so that undo can give it back.
class GlitchConsumerAction final : public ActionData {
public:
    std::vector<ModelGlitchData> ConsumedModels;
    std::vector<BlockToConsume> ConsumedBlocks;

    void Visit(FieldVisitor& visitor) override;
};

}  // namespace jorvel
