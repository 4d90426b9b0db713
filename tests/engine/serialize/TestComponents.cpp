/*
 * Implements the components that the serialization tests read, write and copy. Visit names each
 * field once for readers and writers alike, and Awake notes what was already set at that moment.
 */
#include "tests/engine/serialize/TestComponents.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/ObjectPath.h"

namespace jorvel::test {

JORVEL_REGISTER_COMPONENT(Probe)
JORVEL_REGISTER_COMPONENT(Marker)

std::vector<WakeRecord>& WakeLog() {
    // The log lives as long as the process, so records pile up until someone clears it.
    static std::vector<WakeRecord> log;
    return log;
}

void Probe::Visit(FieldVisitor& v) {
    v.Field("_speed", _speed);
    v.Field("_count", _count);
    v.Field("_flag", _flag);
    v.Field("_label", _label);
    v.Field("_size", _size);
    v.Field("_offset", _offset);
    v.Field("_weights", _weights);
    v.Field("_turn", _turn);
    v.Field("_tint", _tint);
    v.Field("_curve", _curve);
    v.Field("_gradient", _gradient);
    v.Field("_mode", _mode);
    v.Field("_target", _target);
    v.Field("_partner", _partner);
    v.Field("_marker", _marker);
    v.Field("_targets", _targets);
    v.Field("_steps", _steps);
    v.Field("_tuning", _tuning);
    v.Field("_tunings", _tunings);
    v.Field("_prefab", _prefab);
}

void Probe::Awake() {
    // A missing partner is logged as speed 0; the flag beside it tells that apart from a partner
    // whose speed really is 0.
    WakeLog().push_back({ObjectPath::Of(gameObject()), _speed, static_cast<bool>(_partner),
                         _partner ? _partner->_speed : 0.0f});
}

}  // namespace jorvel::test
