#pragma once

#include "engine/core/Component.h"

namespace jorvel {

// One face of a level lock: a closed padlock or an open one.
class LevelLockUI final : public Component {
    JORVEL_COMPONENT(LevelLockUI)

    void ChangeLockIcon(bool open);

    void Visit(FieldVisitor& visitor) override;

    Ref<GameObject> LockClosedIcon;
    Ref<GameObject> LockOpenIcon;
};

}  // namespace jorvel
