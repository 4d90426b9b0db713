#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace jorvel {

class LineRenderer;

// Keeps a two-point line between two objects, held back from each end by a margin.
class LineConnector final : public Component {
    JORVEL_COMPONENT(LineConnector)

    void Visit(FieldVisitor& visitor) override;

    Ref<LineRenderer> _line;
    Ref<Transform> _transformStart;
    Ref<Transform> _transformEnd;
    float _transformStartMargin = 0.0f;
    float _transformEndMargin = 0.0f;
    Vector3 _offsetStart;
    Vector3 _offsetEnd;

protected:
    void Update() override;
};

}  // namespace jorvel
