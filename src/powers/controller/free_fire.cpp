/*
 * Lets fire be used without aiming first. In the 3D world a press in third person takes the aim,
 * the release marks that aim as kept, and checkFreeFireTimeout later drops it once the last shot
 * is old enough. Since useAimMode is a toggle, the flags here decide when it may be called. The
 * player controller is told of the same changes through its setters.
 */
#include "powers/controller/other_powers.h"

#include "foundation/motor/player_controller.h"
#include "movement/ik/head_track.h"
#include "movement/ik/ik_system.h"

namespace game {

CONCERN(otherPowers,
        FIELDS(canFirePowersWithoutAiming, useAimCameraOnFreeFireMode, (timeToStopAimAfterStopFiring, "s", 0)),
        STATE(aimingPowerFromShooting, usingFreeFireMode, checkToKeepPowersAfterAimingPowerFromShooting,
              checkToKeepPowersAfterAimingPowerFromShooting2_5d, weaponAimedFromFiringActive),
        METHODS(disableFreeFireModeState, disableFreeFireModeAfterStopFiring,
                resetPowerFiringAndAimingIfPlayerDisabled));

// At the press and each held frame of fire: firing without an aim takes the aim by itself.
void otherPowers::freeFireStep() {
    if (!canFirePowersWithoutAiming || isFirstPerson()) return;
    if (!playerControllerManager->isPlayerMovingOn3dWorld()) {
        if (aimingInThirdPerson) return;
        // Set at the press rather than at the release, so the timeout can end this aim without
        // freeFireRelease having marked it.
        checkToKeepPowersAfterAimingPowerFromShooting2_5d = true;
        useAimMode();
        return;
    }
    // An aim without the keep flag was taken by other means or is already held by free fire, so it
    // stays as it is. One kept after a release goes on and is claimed again.
    if (aimingInThirdPerson && !checkToKeepPowersAfterAimingPowerFromShooting) return;
    const bool wasAiming = aimingInThirdPerson;
    playerControllerManager->setUsingFreeFireModeState(true);
    aimingPowerFromShooting = usingFreeFireMode = weaponAimedFromFiringActive = true;
    checkToKeepPowersAfterAimingPowerFromShooting = false;
    // A kept aim needs only its flags renewed; useAimMode would toggle it off.
    if (wasAiming) return;
    playerControllerManager->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(false);
    aimModeInputPressed = false;
    useAimMode();
}

// At the release, an aim that firing took is kept until the timeout.
void otherPowers::freeFireRelease() {
    // Reads aimingPowerFromShooting before it is cleared below; an aim not taken by firing has it
    // false and is not marked for the timeout.
    if (playerControllerManager->isPlayerMovingOn3dWorld() && aimingInThirdPerson && canFirePowersWithoutAiming &&
        aimingPowerFromShooting && !isFirstPerson()) {
        checkToKeepPowersAfterAimingPowerFromShooting = true;
        playerControllerManager->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(true);
    }
    aimingPowerFromShooting = false;
    playerControllerManager->setUsingFreeFireModeState(false);
    usingFreeFireMode = false;
}

void otherPowers::disableFreeFireModeAfterStopFiring() {
    if (headTrackManager) headTrackManager->setOriginalCameraBodyWeightValue();
    checkToKeepPowersAfterAimingPowerFromShooting = checkToKeepPowersAfterAimingPowerFromShooting2_5d = false;
    playerControllerManager->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(false);
    aimModeInputPressed = false;
    useAimMode();
}

void otherPowers::disableFreeFireModeState() {
    aimingPowerFromShooting = usingFreeFireMode = weaponAimedFromFiringActive = false;
    checkToKeepPowersAfterAimingPowerFromShooting = checkToKeepPowersAfterAimingPowerFromShooting2_5d = false;
    playerControllerManager->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(false);
    playerControllerManager->setUsingFreeFireModeState(false);
}

void otherPowers::resetPowerFiringAndAimingIfPlayerDisabled() {
    if (!powersModeActive) return;
    disableFreeFireModeAfterStopFiring();
    // Written after the toggle above, so the field is false here whichever way useAimMode went.
    aimingInThirdPerson = weaponAimedFromFiringActive = false;
    disableFreeFireModeState();
    shooting = false;
    powerShoot(false);
    if (!isFirstPerson()) deactivateAimMode();
    IKSystemManager->disableArmsState();
}

} // namespace game
