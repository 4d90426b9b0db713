#pragma once

#include "game/core/BlockBase.h"

namespace jorvel {

// An invisible, fully working landing surface; its marker cube shows only while authoring.
class AirBlock final : public BlockBase {
    JORVEL_COMPONENT(AirBlock)

    void Visit(FieldVisitor& visitor) override;

    Ref<GameObject> _editorCube;

protected:
    void Start() override;
};

}  // namespace jorvel
