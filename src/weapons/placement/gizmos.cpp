// Authoring: a marker's pose through the clipboard, and the markers drawn as gizmos.

#include "weapons/placement/ik_weapon_system.h"

namespace game {

CONCERN(IKWeaponSystem,
        FIELDS(showThirdPersonGizmo, showFirstPersonGizmo, gizmoLabelColor, showHandsWaypointGizmo,
               showWeaponWaypointGizmo, showPositionGizmo, showThirdPersonSettings, showFirstPersonSettings,
               showShotShakeettings, showSettings, showElementSettings, showSwaySettings, showWalkSwaySettings,
               showRunSwaySettings),
        METHODS(createWeaponTemplate, copyTransformValuesToBuffer, pasteTransformValuesToBuffer));

void IKWeaponSystem::copyTransformValuesToBuffer(Ref<Transform> /*transformToCopyValues*/) {
    notBuilt("IKWeaponSystem::copyTransformValuesToBuffer");
}

void IKWeaponSystem::pasteTransformValuesToBuffer(Ref<Transform> /*transformToPasteValues*/) {
    notBuilt("IKWeaponSystem::pasteTransformValuesToBuffer");
}

} // namespace game
