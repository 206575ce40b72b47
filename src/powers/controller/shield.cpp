#include "powers/controller/other_powers.h"

#include "camera/rig/player_camera.h"
#include "damage/health/armor_surface_system.h"
#include "powers/lasers/beam_puzzle.h"
#include "weapons/firing/shot_steps.h"

namespace game {

CONCERN(otherPowers, FIELDS(laserAbilityEnabled, playerLaserSceneObject, laserPlayerManager),
        STATE(activatedShield, laserActive, currentLaser, lasertype, laserPosition),
        METHODS(inputActivateShield, inputReturnProjectiles, activateShield, shootEnemyProjectiles,
                activateLaserForceField, deactivateLaserForceField, setLaserAbilityEnabledState, setValue));

namespace {

/// How fast the shield turns to face a beam that it holds: a share of the way each second.
constexpr float turnToBeamRate = 10;

} // namespace

void otherPowers::inputActivateShield() {
    if (!playerCurrentlyBusy && powersModeActive) activateShield();
}

void otherPowers::activateShield() {
    const Ref<SceneObject> shield = settings.shield;
    if (getCurrentEnergyAmount() <= 0 || laserActive || !canMove || !settings.shieldEnabled || !shield) return;
    shield->setActive(!shield->isActiveSelf());
    activatedShield = !activatedShield;
}

void otherPowers::inputReturnProjectiles() {
    if (playerCurrentlyBusy || !settings.shield) return;
    if (settings.shield->isActiveSelf() && activatedShield && !laserActive) shootEnemyProjectiles();
}

// What the shield caught flies back at its shooters, or at the point under the cursor when they are gone.
void otherPowers::shootEnemyProjectiles() {
    if (!usingPowers || !armorSurfaceManager) return;
    const Vec3 forward = mainCameraTransform->forward();
    const RayHit hit = shot::castPastShooter(mainCameraTransform->position(), forward, layerToDamage, playerCollider);
    // With nothing under the cursor, a point far along the aim.
    armorSurfaceManager->throwProjectilesStored(hit ? hit.point : mainCameraTransform->position() + forward * 1000);
}

void otherPowers::shieldStep() {
    const Ref<SceneObject> shield = settings.shield;
    if (!shield || !shield->isActiveSelf()) return;
    if (currentLaser) {
        const Quat towardsBeam = Quat::look(currentLaser->position() - shield->position());
        shield->setRotation(slerp(shield->rotation(), towardsBeam, turnToBeamRate * Clock::frameTime()));
    }
    if (!activatedShield || laserActive) return;
    const bool pitchedUp = pivotCameraTransform && pivotCameraTransform->localRotation().x < 0;
    shield->setRotation(pitchedUp ? pivotCameraTransform->rotation() : playerCameraManager->object->rotation());
    if (getCurrentEnergyAmount() > 0 || infinitePower) {
        usePowerBar(Clock::frameTime() * shootsettings.powerUsedByShield);
    } else {
        shield->setActive(false);
        activatedShield = false;
    }
}

// The force field: a beam of the puzzle that falls on the character is held, and while aiming carried on.

void otherPowers::activateLaserForceField(Vec3 pos) {
    if (!laserAbilityEnabled) return;
    activatedShield = false;
    laserActive = true;
    if (settings.shield) settings.shield->setActive(true);
    laserPosition = pos;
    if (!playerLaserSceneObject) return;
    if (usingPowers && !playerLaserSceneObject->isActiveSelf() && powersModeActive)
        playerLaserSceneObject->setActive(true);
    if (playerLaserSceneObject->isActiveSelf() && laserPlayerManager)
        laserPlayerManager->setLaserInfo(lasertype, currentLaser, laserPosition);
}

void otherPowers::setLaser(Ref<SceneObject> l, laserDevice::laserType type) {
    currentLaser = l;
    lasertype = type;
}

void otherPowers::setValue(int value) {
    if (laserPlayerManager) laserPlayerManager->reflactionLimit = value + 1;
}

void otherPowers::deactivateLaserForceField() {
    laserActive = false;
    if (settings.shield) settings.shield->setActive(false);
    if (playerLaserSceneObject) playerLaserSceneObject->setActive(false);
    if (laserPlayerManager) laserPlayerManager->removeLaserInfo();
}

} // namespace game
