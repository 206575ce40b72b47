// Destruction: the blast, the debris that fades, and the removal of the wreck.

#include "damage/props/debris.h"
#include "foundation/motor/player_controller.h"
#include "map/map_object_information.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/panels/vehicle_interface.h"
#include "vehicles/seats/ik_driving_system.h"

namespace game {

namespace {

constexpr float explosionLift = 3; ///< The upward modifier of the blast that scatters the debris.

/// The main colliders of the passengers, whose bodies the debris must not push.
List<Ref<Collider>> mainCollidersOf(const List<Ref<SceneObject>>& passengers) {
    List<Ref<Collider>> colliders;
    for (const Ref<SceneObject>& passenger : passengers) {
        const Ref<playerController> controller = passenger->get<playerController>();
        const Ref<Collider> collider = controller ? controller->getMainCollider() : passenger->get<Collider>();
        if (collider) colliders.add(collider);
    }
    return colliders;
}

} // namespace

void vehicleHUDManager::destroyAt(Vec3 position) {
    announce(eventOnDestroyed);
    if (destroyedParticles) clone(destroyedParticles, object->position(), object->rotation(), object);
    if (destroyedSource) destroyedSource->playOnce(destroyedSound);
    mainRigidbody->setVelocity(Vec3::zero);
    mainRigidbody->setKinematic(true);

    const List<Ref<SceneObject>> aboard = passengers();
    const List<Ref<Collider>> passengerColliders = mainCollidersOf(aboard);
    for (const Ref<Collider>& part : colliderParts) {
        const bool keeps = part->object->get<Renderer>() || !checkNotChildOfPassenger(aboard, part->object);
        if (!keeps) part->setEnabled(false);
    }
    if (destroyedMeshShader == Shader::none) destroyedMeshShader = Shader::seeThrough;
    for (const Ref<Renderer>& renderer : vehicleRendererList) {
        const bool debris = renderer && renderer->isEnabled() && checkNotChildOfPassenger(aboard, renderer->object) &&
                            renderer->object->layer() != layerNamed("Scanner");
        if (debris) turnIntoDebris(renderer, position, passengerColliders);
    }

    if (vehicleInterfaceManager) vehicleInterfaceManager->setInterfaceCanvasState(false);
    IKDrivingManager->disableVehicle();
    if (mapInformationManager) mapInformationManager->removeMapObject();
}

void vehicleHUDManager::turnIntoDebris(Ref<Renderer> renderer, Vec3 position,
                                       const List<Ref<Collider>>& passengerColliders) {
    rendererParts.addAll(debris::makeFadable(renderer, destroyedMeshShader));
    renderer->object->setLayer(layerNamed("Ignore Raycast"));
    debris::setLoose(renderer)->addExplosionForce(vehicleExplosionForce, position, vehicleExplosionRadius,
                                                  explosionLift, vehicleExplosionForceMode);
    // A mesh renderer without a mesh is given no box.
    if (const Ref<Collider> piece = renderer->object->get<Collider>())
        for (const Ref<Collider>& passenger : passengerColliders)
            passenger->ignore(piece);
}

void vehicleHUDManager::fadeDebris() {
    if (timeToFadePieces > 0) {
        timeToFadePieces -= Clock::frameTime();
        if (timeToFadePieces > 0) return;
    }
    debris::fade(rendererParts);
    if (!std::ranges::all_of(rendererParts.items, debris::hasFaded)) return;
    IKDrivingManager->destroyVehicle();
    vehicleDisabled = true;
}

void vehicleHUDManager::destroyVehicleAtOnce() {
    destroy(IKDrivingManager->object);
    destroy(vehicleCameraManager->object);
    destroy(object);
}

bool vehicleHUDManager::checkNotChildOfPassenger(const List<Ref<SceneObject>>& passengerSceneObjectList,
                                                 Ref<Transform> objectToCheck) {
    return !passengerSceneObjectList.any(
        [&](const Ref<SceneObject>& passenger) { return passenger && objectToCheck->isInside(passenger); });
}

} // namespace game
