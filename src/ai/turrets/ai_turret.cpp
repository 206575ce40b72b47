/*
 * Runs an AI turret from frame to frame and keeps its chosen weapon consistent. While alive and
 * not paused it obeys its brain: with a target spotted it aims and fires, with a threat being
 * checked it holds still, and otherwise it turns its base to scan. The choice of weapon is held
 * twice, as currentWeapon and as the number typeWeaponChoosed, and setWeapon brings the two
 * together and selects the muzzle and firing interval that go with them. Choosing a weapon and
 * deploying it are separate steps, the choice coming first.
 */
#include "ai/turrets/ai_turret.h"

#include "ai/turrets/enemy_laser.h"
#include "ai/turrets/manage_ai_target.h"
#include "movement/remote/override_input_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/rigid_body.h"

// Set-up, the frame, and choosing a weapon. Firing is in turret_shooting.cpp, the body's own moves in
// turret_body.cpp.

namespace game {

ENUM(AITurret::weaponType, cannon, laser, machineGun);
COMPONENT(AITurret,
          FIELDS(currentWeapon, randomWeaponAtStart, rotatingBase, head, rayCastPosition, cannon, machineGun, aimCannon,
                 aimMachineGun, rotor, laserBeam, cannonShootPosition, cannonShellPosition, laserShootPosition,
                 machineGunShootPosition, machineGunShellPosition, regularProjectile, hommingMissile, bulletShell, layer,
                 layerToDamage, layerForGravity, (rotationSpeed, "1/s", 0), transparent, locatedEnemy, cannonSound,
                 laserSound, machineGunSound, (inputRotationSpeed, "degrees", 0), (rangeAngleX, "degrees", -180, 180),
                 (overrideRotationSpeed, "1/s", 0), (raycastPositionRotationSpeed, "1/s", 0), overridePositionToLook),
          STATE(controlOverriden, dead, typeWeaponChoosed, currentShootPosition, currentShellPosition, timer,
                shootTimerLimit, cannonDeployed, machineGunDeployed, bulletShells, destroyShellsTimer, rendererParts,
                kinematicActive, orignalRotationSpeed, currentRotationSpeed, speedMultiplier, weaponsActive,
                shootingWeapons, lastTimeWeaponsActivated, currentLookAngle, machineGunAnimation, cannonAnimation,
                mainRigidbody, audioSource, turretAI, overrideInput),
          METHODS(setOnSpottedState, cancelCheckSuspectTurret, dropCharacter, setReducedVelocity, setNormalVelocity,
                  death, setRandomWeapon, chooseNextWeapon, choosePreviousWeapon, enableOrDisableWeapons, activateWeapon,
                  deactivateWeapon, startOverride, stopOverride, overrideTurretControlState, inputSetShootState,
                  inputSetWeaponsState, inputSetNextOrPreviousWeapon),
          OVERLOAD(setWeapon, void), OVERLOAD(setWeapon, int));

namespace {

/// Seconds between two shots of each gun.
constexpr float cannonInterval = 0.7f;
constexpr float machineGunInterval = 0.1f;
/// The idle scan turns the base this many times faster than its rotation speed, in degrees a second.
constexpr float scanFactor = 3;

} // namespace

void AITurret::onStart() {
    machineGunAnimation = machineGun->get<ClipPlayer>();
    cannonAnimation = cannon->get<ClipPlayer>();
    typeWeaponChoosed = static_cast<int>(currentWeapon);
    setWeapon();
    laserBeam->get<enemyLaser>()->setOwner(object);
    laserBeam->setActive(false);
    aimMachineGun->setActive(false);
    aimCannon->setActive(false);
    // Two copies are taken because a slow-down overwrites the current one; the other is what
    // setNormalVelocity restores.
    currentRotationSpeed = orignalRotationSpeed = rotationSpeed;
    // This only selects the weapon; nothing is deployed until a target is spotted or the weapons
    // are switched on.
    if (randomWeaponAtStart) setRandomWeapon();
    turretAI = object->get<manageAITarget>();
    overrideInput = object->get<overrideInputManager>();
    mainRigidbody = object->get<RigidBody>();
    audioSource = object->get<SoundSource>();
}

void AITurret::onFrame() {
    if (dead)
        fadePieces();
    else if (!turretAI->paused)
        followBrain();
    // These steps also run while the turret is dead or its brain is paused, so remote steering
    // does not depend on the brain.
    clearShells();
    checkCarried();
    checkLanding();
    if (controlOverriden) steerByPlayer();
}

void AITurret::followBrain() {
    if (turretAI->onSpotted) {
        lootAtTurretTarget(turretAI->placeToShoot);
        shootWeapon(turretAI->enemyToShoot, turretAI->placeToShoot, true);
        if (currentWeapon == weaponType::laser && !laserBeam->isActiveSelf()) setBeam(true);
        // Catches a currentWeapon that was changed without going through setWeapon, which leaves
        // both values equal.
        if (typeWeaponChoosed != static_cast<int>(currentWeapon)) activateWeapon();
    } else if (!turretAI->checkingThreat) {
        // At a rotation speed of 10 this is 30 degrees a second, a full turn in 12 seconds. A
        // slow-down lowers the scan too, since it changes the same rate.
        rotatingBase->turnAbout(rotatingBase->up(), currentRotationSpeed * Clock::frameTime() * scanFactor);
    }
    // The barrels stay visible until the clip has ended, so that they do not vanish while a gun is
    // still folding away.
    if (!deployClipPlaying() && !turretAI->onSpotted) {
        aimMachineGun->setActive(false);
        aimCannon->setActive(false);
    }
}

// Messages.

void AITurret::setOnSpottedState(bool state) {
    if (state) {
        activateWeapon();
        return;
    }
    // Losing the target starts the head's turn as a sequence of its own, while the weapon is put
    // away at once.
    restart(levelling, rotateElement(head));
    deactivateWeapon();
}

/// A slow-down replaces the turning rate by its factor.
void AITurret::setReducedVelocity(float factor) { currentRotationSpeed = speedMultiplier = factor; }

void AITurret::setNormalVelocity() {
    speedMultiplier = 1;
    currentRotationSpeed = orignalRotationSpeed;
}

// Choosing a weapon.

void AITurret::setWeapon() {
    switch (currentWeapon) {
    case weaponType::cannon:
        currentShootPosition = cannonShootPosition;
        currentShellPosition = cannonShellPosition;
        shootTimerLimit = cannonInterval;
        break;
    // The laser sets no shell position and no interval, so those of the weapon before it remain.
    case weaponType::laser:
        currentShootPosition = laserShootPosition;
        break;
    case weaponType::machineGun:
        currentShootPosition = machineGunShootPosition;
        currentShellPosition = machineGunShellPosition;
        shootTimerLimit = machineGunInterval;
        break;
    }
    typeWeaponChoosed = static_cast<int>(currentWeapon);
}

/// Any number but 0, 1 and 2 keeps the weapon.
void AITurret::setWeapon(int number) {
    if (number >= 0 && number <= 2) currentWeapon = static_cast<weaponType>(number);
    setWeapon();
}

void AITurret::setRandomWeapon() {
    // The upper bound is excluded, giving 0, 1 or 2, the three values of weaponType. A further
    // weapon would need this 3 changed, and the limits in setWeapon and stepWeapon as well.
    currentWeapon = static_cast<weaponType>(Random().index(0, 3));
    setWeapon();
}

void AITurret::chooseNextWeapon() { stepWeapon(1); }

void AITurret::choosePreviousWeapon() { stepWeapon(-1); }

/// Cannon, laser, machine gun, round again.
void AITurret::stepWeapon(int step) {
    // Adding 3 keeps the sum from going negative, where the remainder would be negative too: back
    // from the cannon is (0 - 1 + 3) % 3 = 2, the machine gun, and on from there is (2 + 1 + 3) %
    // 3 = 0.
    typeWeaponChoosed = (typeWeaponChoosed + step + 3) % 3;
    // A step normally changes the weapon. The two agree only if currentWeapon was already set
    // apart from the number, say to 1 while the number was 0, and then nothing is deployed.
    if (typeWeaponChoosed == static_cast<int>(currentWeapon)) return;
    currentWeapon = static_cast<weaponType>(typeWeaponChoosed);
    // Muzzle and interval are switched before the weapon is deployed, so the new gun does not
    // start with the old one's values.
    setWeapon();
    activateWeapon();
}

void AITurret::enableOrDisableWeapons(bool state) {
    weaponsActive = state;
    if (!weaponsActive) {
        deactivateWeapon();
        return;
    }
    // The beam is switched on only when it is off, the same test that the spotted turret makes in
    // its frame.
    if (currentWeapon == weaponType::laser && !laserBeam->isActiveSelf()) setBeam(true);
    activateWeapon();
}

} // namespace game
