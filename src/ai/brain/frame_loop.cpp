// What the brain does every frame, in order: the partner's vehicle, the ground, the weapon search, the target, and
// the attack or the suspicion. Also the eyes and pausing.

#include "ai/brain/find_objectives_system.h"
#include "ai/navigation/ai_nav_mesh.h"
#include "foundation/motor/player_controller.h"
#include "platform/render/debug_draw.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

namespace {

/// Share of the way the eyes turn toward their target in a second, so that the aim ray lags a moving one.
constexpr float eyesTurnRate = 10;

} // namespace

void findObjectivesSystem::onFrame() {
    if (showGizmo) DebugDraw::sphere(object->position(), alertFactionRadius, gizmoColor);
    if (playerControllerPartner && AINavMeshManager && !AINavMeshManager->isCharacterWaiting()) followPartnerVehicle();
    if (paused) return;
    checkOnGround();
    if (!updateWeaponSearch()) return;
    if (ignoreVisionRangeActive && Clock::now() > lastTimePaused + timeToIgnoreVisionRange)
        ignoreVisionRangeActive = false;
    // Such a character neither attacks nor carries a suspicion through.
    if (attackType == AIAttackType::none) return;
    if (onSpotted)
        attackIfAimed();
    else if (checkingThreat && posibleThreat)
        checkThreat();
}

void findObjectivesSystem::checkOnGround() {
    const bool onGround = playerControllerManager && playerControllerManager->isPlayerOnGround();
    if (AINavMeshManager) AINavMeshManager->setOnGroundState(onGround);
    if (onGroundCheck && !onGround) aimingWeapon = false;
    onGroundCheck = onGround;
}

/// While it walks to a pickup there is no target; once the pickup is gone the search ends, and so does the frame.
bool findObjectivesSystem::updateWeaponSearch() {
    if (!searchingWeapon) {
        closestTarget();
        return true;
    }
    if (currentWeaponToGet) return false;
    characterHasWeapons = weaponsManager && weaponsManager->checkIfWeaponsAvailable();
    searchingWeapon = false;
    return true;
}

/// An attack decision only when the aim ray finds the target within the cone.
void findObjectivesSystem::attackIfAimed() {
    lootAtTarget(placeToShoot);
    if (!enemyToShoot) return;
    const RayHit hit = castAimRay();
    if (!hit || !hit.object->isInside(enemyToShoot)) return;
    if (angleTo(enemyToShoot->position()) < visionRange / 2 || ignoreVisionRangeActive) setAttackMode();
}

void findObjectivesSystem::lootAtTarget(Ref<Transform> objective) {
    if (!objective) return;
    const Vec3 eyes = rayCastPosition->position();
    const Quat look = Quat::look(objective->position() - eyes, object->up());
    rayCastPosition->setRotation(slerp(rayCastPosition->rotation(), look, Clock::frameTime() * eyesTurnRate));
}

void findObjectivesSystem::pauseAction(bool state) {
    paused = state;
    weaponEquiped = aimingWeapon = false;
    if (!ignoreVisionRangeWhenGetUp) return;
    ignoreVisionRangeActive = true;
    lastTimePaused = Clock::now();
}

} // namespace game
