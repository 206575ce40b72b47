#include "ai/noise/noise_system.h"

#include "common/references.h"
#include "damage/health/character_damage_receiver.h"
#include "damage/health/health.h"
#include "damage/router/apply_damage.h"
#include "devices/noise/noise_mesh_system.h"
#include "platform/physics/contact.h"
#include "vehicles/core/vehicle_damage_receiver.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "weapons/impacts/decal_manager.h"

namespace game {

COMPONENT(noiseSystem,
          FIELDS(useNoise, (noiseRadius, "m", 0), (noiseExpandSpeed, "1/s", 0), useNoiseDetection, noiseDetectionLayer,
                 showNoiseDetectionGizmo, usedOnRigidbody, useRigidbodyCollisionSpeed,
                 (maxCollisionSpeedValue, "m/s", 0), (collisionNoiseMultiplier, "", 0), enableOnlyUsedByPlayer),
          STATE(impactObject, (extraNoiseRadiusValue, "m"), (extraNoiseExpandSpeedValue, "1/s"),
                (collisionSpeed, "m/s"), impactDecalManager, noiseMeshManager),
          METHODS(activateNoise, setUseNoiseState, setimpactObject));

void noiseSystem::onContactEnter(const Contact& contact) {
    if (!useNoise || !usedOnRigidbody) return;
    impactObject = contact.object;
    if (useRigidbodyCollisionSpeed) {
        collisionSpeed = std::abs(contact.relativeVelocity.length() * collisionNoiseMultiplier);
        extraNoiseRadiusValue = std::clamp(collisionSpeed, 0.0f, maxCollisionSpeedValue);
        extraNoiseExpandSpeedValue = 2 * extraNoiseRadiusValue;
    }
    activateNoise();
}

void noiseSystem::activateNoise() {
    if (!useNoise) return;
    // A silent surface keeps the bonus of this contact for the next call.
    if (impactObject && !impactMakesNoise()) return;
    const Vec3 position = object->position();
    if (useNoiseDetection)
        applyDamage::sendNoiseSignal(noiseRadius + extraNoiseRadiusValue, position, noiseDetectionLayer,
                                     showNoiseDetectionGizmo);
    fillFromScene(noiseMeshManager);
    if (noiseMeshManager)
        noiseMeshManager->addNoiseMesh(noiseRadius + extraNoiseRadiusValue, position,
                                       noiseExpandSpeed + extraNoiseExpandSpeedValue);
    extraNoiseRadiusValue = extraNoiseExpandSpeedValue = 0;
    if (enableOnlyUsedByPlayer) useNoise = false;
}

/// Its surface-bearing components are asked in turn, and the first whose surface makes noise says yes; an object with
/// none of them is heard too, and so is any in a scene without a table of impacts, where no surface is silent.
bool noiseSystem::impactMakesNoise() {
    fillFromScene(impactDecalManager);
    if (!impactDecalManager) return true;
    bool asked = false;
    const auto makesNoise = [&](const auto& surfaceBearer) {
        if (!surfaceBearer) return false;
        asked = true;
        return impactDecalManager->surfaceUseNoise(surfaceBearer->getDecalImpactIndex());
    };
    return makesNoise(impactObject->get<decalTypeInformation>()) || makesNoise(impactObject->get<health>()) ||
           makesNoise(impactObject->get<characterDamageReceiver>()) ||
           makesNoise(impactObject->get<vehicleHUDManager>()) ||
           makesNoise(impactObject->get<vehicleDamageReceiver>()) || !asked;
}

} // namespace game
