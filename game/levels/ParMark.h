#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace jorvel {

class GameObject;
class LevelBlock;

// The mark on a hub's level block for a level the active profile finished in no more moves than par.
class ParMark final : public Component {
    JORVEL_COMPONENT(ParMark)

    // Whether the mark shows for the level block's level now.
    bool FinishedAtPar() const;
    void Visit(FieldVisitor& visitor) override;

    Ref<LevelBlock> _levelBlock;
    Ref<GameObject> _mark;

protected:
    void Start() override;
};

}  // namespace jorvel
