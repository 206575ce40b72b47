// Authoring calls, run over a built vehicle before play, and the editor's drawing of the weak spots.

#include "platform/physics/collider.h"
#include "platform/render/debug_draw.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/renderer.h"
#include "vehicles/core/vehicle_damage_receiver.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "weapons/impacts/decal_manager.h"

namespace game {

void vehicleHUDManager::setVehicleParts() {
    vehicleDamageReceiverList = object->getAllInChildren<vehicleDamageReceiver>(Search::includeHidden);
    for (const Ref<vehicleDamageReceiver>& receiver : vehicleDamageReceiverList)
        receiver->setVehicle(object);
    colliderParts.clear();
    for (const Ref<Collider>& collider : object->getAllInChildren<Collider>(Search::includeHidden))
        if (!collider->isTrigger()) colliderParts.add(collider);
    vehicleRendererList = object->getAllInChildren<Renderer>(Search::includeHidden);
    if (damageParticles) fireParticles = damageParticles->getAllInChildren<ParticleEmitter>(Search::includeHidden);
    logInfo("Vehicle list for damage receivers, colliders, renderer and particles have been updated");
}

void vehicleHUDManager::getAllDamageReceivers() {
    auto& spots = advancedSettings.damageReceiverList;
    spots.clear();
    for (const Ref<vehicleDamageReceiver>& receiver :
         object->getAllInChildren<vehicleDamageReceiver>(Search::includeHidden)) {
        auto spot = Shared<damageReceiverInfo>::make();
        spot->name = fmt::format("Spot {}", spots.size() + 1);
        spot->spotTransform = receiver->object;
        spot->damageMultiplier = receiver->damageMultiplier;
        spot->vehicleDamageReceiverManager = receiver;
        spots.add(spot);
    }
}

void vehicleHUDManager::getImpactListInfo() { fillImpactNames(impactDecalManager, impactDecalList); }

void vehicleHUDManager::drawGizmos() {
    if (object->isInScene()) return;
    if (getImpactListEveryFrame && useImpactSurface) getImpactListInfo();
    if (!advancedSettings.showGizmo) return;
    for (const Shared<damageReceiverInfo>& spot : advancedSettings.damageReceiverList) {
        if (!spot->spotTransform) continue;
        const bool oneShot = spot->killedWithOneShoot;
        const Color color = (oneShot ? Color::yellow : Color::red * (spot->damageMultiplier / 10))
                                .withAlpha(advancedSettings.alphaColor);
        DebugDraw::sphere(spot->spotTransform->position(), advancedSettings.gizmoRadius, color);
        if (spot->vehicleDamageReceiverManager)
            spot->vehicleDamageReceiverManager->damageMultiplier = spot->damageMultiplier;
    }
}

} // namespace game
