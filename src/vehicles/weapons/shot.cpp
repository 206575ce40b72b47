// The shot: its gates, projectiles at each muzzle, ray hits, seekers, homing releases and lobbed projectiles.

#include "vehicles/weapons/vehicle_weapon_system.h"

#include "damage/props/explosive_barrel.h"
#include "movement/gravity/zones/artificial_object_gravity.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/gravity/vehicle_gravity_control.h"
#include "vehicles/weapons/past_own_vehicle.h"
#include "weapons/firing/projectile_system.h"
#include "weapons/firing/shot_steps.h"

namespace game {

namespace {

/// A ray hit starts this far off the surface, so that the impact lies outside it.
constexpr float offSurface = 0.02f;

} // namespace

// The inputs.

void vehicleWeaponSystem::inputShootWeapon() {
    // Only an automatic weapon answers this input; any other fires through
    // inputHoldOrReleaseShootWeapon, which does not ask for the automatic setting.
    if (hasWeapon() && weaponsActivate && currentWeapon->automatic) shootWeapon(true);
}

// Passes the release on to shootWeapon as well as the press, because a homing weapon that is
// aiming fires when the button is let go. lastShoot is cleared only after that call, so the
// release itself still has to pass the fire rate gate.
void vehicleWeaponSystem::inputHoldOrReleaseShootWeapon(bool holdingButton) {
    if (!hasWeapon()) return;
    if (holdingButton) return shootWeapon(true);
    shootWeapon(false);
    lastShoot = 0; // the next press fires at once
    if (usingLaser && currentWeapon->clipSize > 0) changeWeaponLaserState(false);
}

// Runs the gates in order: a release counts only while homing is being aimed, then the weapons
// must be on and not paused, the clip must hold something, the fire rate must have passed, and
// last comes the homing gate. Only a shot that passes them all reaches the effects and the
// muzzles.
void vehicleWeaponSystem::shootWeapon(bool shootAtKeyDown) {
    if (!shootAtKeyDown && !aimingHomingProjectile) {
        shootingPreviously = false;
        return;
    }
    if (!weaponsActivate || weaponsPaused) return;
    // A shared handle keeps this method on one weapon to the end, even if a call below changes
    // currentWeapon.
    const Shared<vehicleWeapons> weapon = currentWeapon;
    if (weapon->clipSize < 1) {
        if (weapon->autoReloadWhenClipEmpty) autoReload();
        return;
    }
    // fireRate is the pause between shots in seconds, not shots per second. With lastShoot at 10
    // and a fireRate of 0.5, nothing fires up to and including 10.5.
    if (Clock::now() <= lastShoot + weapon->fireRate) return;
    shootingPreviously = true;
    if (!shot::passesHomingGate(weapon->isHommingProjectile, shootAtKeyDown, !locatedEnemies.empty(),
                                aimingHomingProjectile)) {
        // A release with nothing locked fires nothing, but is felt.
        if (!shootAtKeyDown) {
            // shootingPreviously was set just above for both press and release, so a release that
            // fires nothing has to take it back.
            shootingPreviously = false;
            checkShotShake();
        }
        return;
    }
    checkShotShake();
    // A laser leaves here and never reaches useAmmo in fireFromMuzzle; onFrame calls
    // spendLaserAmmo instead for as long as usingLaser is set.
    if (weapon->isLaser) return changeWeaponLaserState(true);
    playWeaponSoundEffect(true);
    createMuzzleFlash();
    playShotAnimation();
    // Each muzzle makes its own projectiles and uses ammo once. Two muzzles with
    // projectilesPerShoot at 3 make six projectiles and call useAmmo twice; an empty list makes
    // none and uses nothing.
    for (int muzzle = 0; muzzle < weapon->projectilePosition.size(); ++muzzle)
        fireFromMuzzle(weapon->projectilePosition[muzzle], muzzle);
    createShells();
    // The locks are dropped only after the loop, because fireFromMuzzle reads both
    // aimingHomingProjectile and locatedEnemies for each muzzle. Clearing them earlier would leave
    // the later muzzles without targets.
    if (weapon->isHommingProjectile && !shootAtKeyDown && aimingHomingProjectile) {
        removeLocatedEnemiesIcons();
        aimingHomingProjectile = false;
    }
}

void vehicleWeaponSystem::playShotAnimation() {
    const vehicleWeapons& weapon = *currentWeapon;
    if (!weapon.weapon || weapon.animation.empty() || !weapon.weaponAnimation) return;
    if (weapon.launchProjectile) {
        // The last launch left this clip at speed -1 for the swing back. updateLaunchedProjectile
        // recognises the forward play by a speed of exactly 1, so it has to be restored before
        // playing.
        weapon.weaponAnimation->setSpeed(weapon.animation, 1);
        // The model on the weapon gives way to the real projectile, and updateLaunchedProjectile
        // shows it again once the weapon has swung back.
        if (weapon.projectileModel) weapon.projectileModel->setActive(false);
    }
    weapon.weaponAnimation->play(weapon.animation);
}

// Makes this muzzle's projectiles, then settles the cost of the shot: ammo, time, cursor and
// recoil. For each projectile the order is aim or load, spread, settings, and then whatever gives
// it a target or a hit.
void vehicleWeaponSystem::fireFromMuzzle(Ref<Transform> muzzle, int muzzleIndex) {
    const vehicleWeapons& weapon = *currentWeapon;
    for (int count = 0; count < weapon.projectilesPerShoot; ++count) {
        currentProjectile = clone(weapon.projectileToShoot, muzzle->position(), muzzle->rotation());
        if (!weapon.launchProjectile)
            aimProjectile(currentProjectile);
        else if (!launchingProjectile)
            loadLaunchedProjectile(currentProjectile, muzzle);
        // The spread is applied after aiming, since lookAt would overwrite it. The same angles go
        // on to shootRay, so the projectile and its ray stray together.
        const Vec3 spread = weapon.useProjectileSpread ? setProjectileSpread() : Vec3::zero;
        currentProjectile->turnLocally(spread);
        const Ref<projectileSystem> projectile = currentProjectile->get<projectileSystem>();
        if (projectile) projectile->setProjectileInfo(setProjectileInfo());
        if (weapon.isSeeker) setSeekerProjectileInfo(currentProjectile, muzzle);
        if (weapon.useRayCastShoot && projectile) shootRay(projectile, muzzle, spread);
        // This holds only on the release of an aimed homing weapon, because the homing flag and
        // the locks are both cleared at the end of shootWeapon.
        if (aimingHomingProjectile && !locatedEnemies.empty() && projectile) releaseHoming(projectile, muzzleIndex);
    }
    // One unit a muzzle, however many projectiles it made.
    useAmmo();
    lastShoot = Clock::now();
    checkIfEnableWeaponCursor();
    // The recoil comes once for each muzzle, so a weapon with two muzzles pushes the vehicle twice
    // in one shot.
    if (weapon.applyForceAtShoot) applyRecoil();
}

// Turns the projectile from the muzzle's direction to the point under the aim. It keeps the
// muzzle's rotation when the ray meets nothing, the aim is not correct, the weapon fires straight
// forward, or the nearest hit is a trigger.
void vehicleWeaponSystem::aimProjectile(Ref<SceneObject> projectile) {
    hit = castPastOwnVehicle(currentMainCameraPosition, projectileDirectionToLook, infinity, layer, vehicle);
    if (hit && aimingCorrectly && !currentWeapon->fireWeaponForward && !hit.collider->isTrigger())
        projectile->lookAt(hit.point);
}

void vehicleWeaponSystem::releaseHoming(Ref<projectileSystem> projectile, int muzzleIndex) {
    // Each muzzle chases its own locked target; muzzles beyond the locks fire nothing.
    if (muzzleIndex >= locatedEnemies.size()) return projectile->destroyProjectile();
    projectile->setProjectileInfo(setProjectileInfo());
    // With four muzzles and two locks, muzzles 0 and 1 take targets 0 and 1, while the projectiles
    // of muzzles 2 and 3 are destroyed above. Several projectiles from one muzzle share its
    // target.
    projectile->setEnemy(locatedEnemies[muzzleIndex]);
}

void vehicleWeaponSystem::applyRecoil() {
    const Ref<Transform> camera = vehicleCameraManager->getCurrentCameraTransform();
    const vehicleWeapons& weapon = *currentWeapon;
    // An impulse is divided by the mass when it becomes speed, so multiplying by the mass here
    // makes the kick equal for light and heavy vehicles. A push of 2 on a mass of 1500 gives an
    // impulse of 3000 and a change of speed of 2.
    const Vec3 push = shot::shooterPush(camera, weapon.forceDirection, weapon.forceAmount) * mainRigidbody->mass();
    mainRigidbody->addForce(push, ForceMode::impulse);
}

projectileInfo vehicleWeaponSystem::setProjectileInfo() const {
    projectileInfo info;
    // The cast assigns only the ShotSettings part of the info, so it has to come first: the lines
    // below override some of what it copies and fill in the rest.
    static_cast<ShotSettings&>(info) = *currentWeapon;
    // A vehicle's ray shot strikes at once, draws no trail and spares its owner.
    info.useRaycastShootDelay = info.getDelayWithDistance = info.useFakeProjectileTrails = false;
    info.raycastShootDelay = info.delayWithDistanceSpeed = info.maxDelayWithDistance = 0;
    info.canDamageProjectileOwner = false;
    info.owner = vehicle;
    info.targetToDamageLayer = layer;
    info.targetForScorchLayer = targetForScorchLayer;
    info.forwardDirection = projectileDirectionToLook;
    // The decal index belongs to vehicleWeapons and not to ShotSettings, so the copy above does
    // not bring it along.
    info.impactDecalIndex = currentWeapon->impactDecalIndex;
    return info;
}

// Draws three independent angles in degrees: an amount of 3 gives each axis a value from -3 to 3.
// Zero or less gives exactly Vec3::zero, which the ray methods take as no turn at all.
Vec3 vehicleWeaponSystem::setProjectileSpread() const {
    const float amount = currentWeapon->spreadAmount;
    if (amount <= 0) return Vec3::zero;
    const float x = Random().range(-amount, amount);
    const float y = Random().range(-amount, amount);
    const float z = Random().range(-amount, amount);
    return {x, y, z};
}

void vehicleWeaponSystem::setSeekerProjectileInfo(Ref<SceneObject> projectile, Ref<Transform> shootZone) {
    // The screen test needs the driver's camera; with nobody seated there is no target to see.
    if (!mainCamera) return;
    closestEnemy =
        shot::seekerTarget(currentWeapon->tagToLocate, shootZone, object, layer, mainCamera, usingScreenSpaceCamera);
    if (closestEnemy) projectile->get<projectileSystem>()->setEnemy(closestEnemy);
    // The target is forgotten at once, so that each seeker looks for its own and no old target
    // stays in the shared field.
    closestEnemy = {};
}

// Ray hits.

bool vehicleWeaponSystem::ownCollider(Ref<Collider> collider) const {
    // Its trigger and its riders are the vehicle's too, though the core lists only its parts.
    return hudManager->checkIfDetectSurfaceBelongToVehicle(collider) || collider->object->isInside(vehicle);
}

// Picks a ray for the current way of aiming, casts it, and strikes the first thing met if it is
// not the vehicle's own. When the vehicle is in the way it tries again, through pierceOwnCollider
// or from the muzzle. A projectile that finds nothing to strike is destroyed.
void vehicleWeaponSystem::shootRay(Ref<projectileSystem> projectile, Ref<Transform> muzzle, Vec3 spread) {
    const vehicleWeapons& weapon = *currentWeapon;
    Vec3 origin = currentMainCameraPosition;
    Vec3 direction = projectileDirectionToLook;
    // Without a correct aim, or with a weapon that fires forward, the camera's view does not count
    // and the ray follows the weapon itself.
    if (!aimingCorrectly || weapon.fireWeaponForward) {
        origin = muzzle->position();
        direction = weapon.weapon->forward();
    }
    // A camera that takes no rotation input overrides the choice above: the ray starts at
    // weaponLookDirection unless the weapon fires forward. Without a rotating base the direction
    // becomes the weapon's own forward in either case.
    if (!currentCameraUseRotationInput) {
        if (!weapon.fireWeaponForward) {
            origin = weaponLookDirection->position();
            direction = projectileDirectionToLook;
        }
        if (!hasBaseRotation) direction = weapon.weapon->forward();
    }
    if (spread != Vec3::zero) direction = Quat::euler(spread) * direction;
    hit = Physics::castRay(origin, direction, infinity, layer);
    if (!hit) return projectile->destroyProjectile();
    if (!ownCollider(hit.collider)) return strike(projectile, hit, direction);
    if (weapon.useRaycastAllToCheckSurfaceFound && !weapon.fireWeaponForward)
        return pierceOwnCollider(projectile, muzzle, spread);
    // From the muzzle, outside the vehicle.
    hit = Physics::castRay(muzzle->position(), direction, infinity, layer);
    if (hit && !ownCollider(hit.collider)) return strike(projectile, hit, direction);
    projectile->destroyProjectile();
}

// Builds its ray afresh from the same aiming state and looks through the vehicle's own colliders
// to the first foreign one. Unlike the other casts, it reaches only as far as
// maxDistanceToRaycastAll.
void vehicleWeaponSystem::pierceOwnCollider(Ref<projectileSystem> projectile, Ref<Transform> muzzle, Vec3 spread) {
    const vehicleWeapons& weapon = *currentWeapon;
    if (!currentCameraUseRotationInput)
        ray = {weaponLookDirection->position(), projectileDirectionToLook};
    else if (aimingCorrectly)
        ray = {currentMainCameraPosition, projectileDirectionToLook};
    else
        ray = {muzzle->position(), weapon.weapon->forward()};
    if (!currentCameraUseRotationInput && !hasBaseRotation) ray.direction = mainCameraTransform->forward();
    if (spread != Vec3::zero) ray.direction = Quat::euler(spread) * ray.direction;
    List<RayHit> hits = Physics::castRayAll(ray.origin, ray.direction, weapon.maxDistanceToRaycastAll, layer);
    // The loop below stops at the first foreign hit, which is the nearest only because of this
    // sort.
    hits.sortBy([](const RayHit& each) { return each.distance; });
    for (const RayHit& each : hits)
        if (!ownCollider(each.collider)) return strike(projectile, each, projectileDirectionToLook);
    projectile->destroyProjectile();
}

void vehicleWeaponSystem::strike(Ref<projectileSystem> projectile, const RayHit& target, Vec3 direction) {
    // For a floor at height 5 with its normal straight up, the impact is placed at 5.02.
    projectile->rayCastShoot(target.collider, target.point + target.normal * offSurface, direction);
}

// Lobbed projectiles.

void vehicleWeaponSystem::loadLaunchedProjectile(Ref<SceneObject> projectile, Ref<Transform> muzzle) {
    const vehicleWeapons& weapon = *currentWeapon;
    // The launch comes in a later frame, when currentProjectile may already be another one, so the
    // waiting projectile is remembered apart.
    heldProjectile = projectile;
    if (weapon.projectileModel) {
        projectile->setParent(muzzle);
        projectile->setLocalRotation(Quat::euler(0, 0, -90));
    }
    // A kinematic body ignores gravity and forces, so the projectile does not drop off the weapon
    // while the animation plays.
    projectile->get<RigidBody>()->setKinematic(true);
    // On a vehicle whose up is not the world's up, the projectile gets gravity against the
    // vehicle's normal: a normal of (1, 0, 0) pulls it along (-1, 0, 0).
    if (gravityControlManager && gravityControlManager->currentNormal != Vec3::up)
        projectile->getOrAdd<artificialObjectGravity>()->setCurrentGravity(-gravityControlManager->currentNormal);
    if (const Ref<explosiveBarrel> barrel = projectile->get<explosiveBarrel>()) {
        barrel->canExplodeState(true);
        barrel->setExplosiveBarrelOwner(vehicle);
        barrel->setExplosionValues(weapon.explosionForce, weapon.explosionRadius);
    }
    if (weapon.useParableSpeed) {
        hit = castPastOwnVehicle(currentMainCameraPosition, projectileDirectionToLook, infinity, layer, vehicle);
        // The target is fixed now and not at the launch. A miss leaves aimedZone as it was, and
        // objectiveFound tells parableSpeed that no point was found.
        objectiveFound = static_cast<bool>(hit);
        if (hit) aimedZone = hit.point;
    }
    launchingProjectile = true;
}

// Called from onFrame while launchingProjectile is set; it goes from the forward play through the
// launch and the swing back to ready. It returns true only in the frame the swing back starts, and
// onFrame then skips checkIfDisableWeaponCursor.
bool vehicleWeaponSystem::updateLaunchedProjectile() {
    const vehicleWeapons& weapon = *currentWeapon;
    // With no animation to wait for, the projectile leaves on the first call.
    if (!weapon.weapon || weapon.animation.empty() || !weapon.weaponAnimation) {
        launchCurrentProjectile();
        launchingProjectile = false;
        return false;
    }
    const Ref<ClipPlayer> clips = weapon.weaponAnimation;
    if (clips->isPlaying()) return false;
    if (clips->speed(weapon.animation) == 1) {
        // The forward play has ended: the weapon swings back as the projectile leaves it.
        clips->setSpeed(weapon.animation, -1);
        // A clip played backwards has to start at its end: one of 1.2 seconds runs from 1.2 down
        // to 0.
        clips->setTime(weapon.animation, clips->length(weapon.animation));
        clips->play(weapon.animation);
        if (heldProjectile) heldProjectile->setParent(nullptr);
        launchCurrentProjectile();
        return true;
    }
    // Here the clip has stopped at speed -1, so the swing back is over. Until now the flag kept
    // fireFromMuzzle from loading another projectile.
    launchingProjectile = false;
    if (weapon.projectileModel) weapon.projectileModel->setActive(true);
    return false;
}

void vehicleWeaponSystem::launchCurrentProjectile() {
    // The projectile held on the weapon is the one thrown, however many the shot made; one destroyed meanwhile is not.
    if (!heldProjectile) return;
    const vehicleWeapons& weapon = *currentWeapon;
    // The arc is measured from where the projectile is at this moment, after the animation has
    // moved it, to the zone chosen when it was loaded.
    const Vec3 arc = weapon.useParableSpeed ? getParableSpeed(heldProjectile->position(), aimedZone) : Vec3::zero;
    shot::launch(heldProjectile->get<RigidBody>(), weapon.useParableSpeed, arc, weapon.parableDirectionTransform,
                 weapon.projectileSpeed);
    // Emptying the handle makes a second call harmless until another projectile is loaded.
    heldProjectile = {};
}

Vec3 vehicleWeaponSystem::getParableSpeed(Vec3 origin, Vec3 target) const {
    return shot::parableSpeed(object, origin, target, objectiveFound);
}

} // namespace game
