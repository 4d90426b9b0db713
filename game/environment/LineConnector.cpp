/*
 * Each frame, recomputes both ends of a line from two transforms, so the line follows them as they
 * move or turn. Until the line and both transforms are assigned, nothing is written.
 */
#include "game/environment/LineConnector.h"

#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(LineConnector)

void LineConnector::Update() {
    if (!_line || !_transformStart || !_transformEnd) return;
    // The rotation is applied to the offset, so the anchor point turns with its object.
    const Vector3 start = _transformStart->position() + _transformStart->rotation() * _offsetStart;
    const Vector3 end = _transformEnd->position() + _transformEnd->rotation() * _offsetEnd;
    const Vector3 direction = (end - start).normalized();
    // Margins pull both ends inwards: anchors 10 apart with margins 1 and 2 give a line from 1 to
    // 8.
    _line->SetPositions({start + direction * _transformStartMargin, end - direction * _transformEndMargin});
}

void LineConnector::Visit(FieldVisitor& visitor) {
    visitor.Field("_line", _line);
    visitor.Field("_transformStart", _transformStart);
    visitor.Field("_transformEnd", _transformEnd);
    visitor.Field("_transformStartMargin", _transformStartMargin);
    visitor.Field("_transformEndMargin", _transformEndMargin);
    visitor.Field("_offsetStart", _offsetStart);
    visitor.Field("_offsetEnd", _offsetEnd);
}

}  // namespace jorvel
