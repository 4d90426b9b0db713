/*
 * Shows either the closed or the open padlock by switching the two icons in opposite directions;
 * an icon that is not set is skipped.
 */
#include "game/blocks/LevelLockUI.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldVisitor.h"

namespace jorvel {

JORVEL_REGISTER_COMPONENT(LevelLockUI)

void LevelLockUI::ChangeLockIcon(bool open) {
    if (LockClosedIcon) LockClosedIcon->SetActive(!open);
    if (LockOpenIcon) LockOpenIcon->SetActive(open);
}

void LevelLockUI::Visit(FieldVisitor& visitor) {
    visitor.Field("LockClosedIcon", LockClosedIcon);
    visitor.Field("LockOpenIcon", LockOpenIcon);
}

}  // namespace jorvel
