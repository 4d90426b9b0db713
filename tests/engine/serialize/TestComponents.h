#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/serialize/FieldVisitor.h"
#include "engine/serialize/Prefab.h"

namespace jorvel::test {

// What each Probe saw when it woke, in order: proves that fields come before Awake.
struct WakeRecord {
    std::string path;
    float speed;
    bool partnerSet;
    float partnerSpeed;
};
std::vector<WakeRecord>& WakeLog();

struct Tuning {
    float _a = 0.0f;
    std::string _b;
    void Visit(FieldVisitor& v) {
        v.Field("_a", _a);
        v.Field("_b", _b);
    }
};

class Marker final : public Component {
    JORVEL_COMPONENT(Marker)

    std::string _note;
    void Visit(FieldVisitor& v) override { v.Field("_note", _note); }
};

// A component with a field of every kind the visitor knows.
class Probe final : public Component {
    JORVEL_COMPONENT(Probe)

    enum class Mode { Idle, Busy, Done };

    float _speed = 1.0f;
    int _count = 0;
    bool _flag = false;
    std::string _label;
    Vector2 _size;
    Vector3 _offset;
    Vector4 _weights;
    Quaternion _turn;
    Color _tint = Color::white();
    AnimationCurve _curve;
    Gradient _gradient;
    Mode _mode = Mode::Idle;
    Ref<GameObject> _target;
    Ref<Probe> _partner;
    Ref<Marker> _marker;
    std::vector<Ref<GameObject>> _targets;
    std::vector<float> _steps;
    Tuning _tuning;
    std::vector<Tuning> _tunings;
    std::shared_ptr<Prefab> _prefab;

    void Visit(FieldVisitor& v) override;

protected:
    void Awake() override;
};

}  // namespace jorvel::test
