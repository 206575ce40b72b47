/*
 * Turns the turret toward an aim point and runs its weapons. shootWeapon advances a timer and, at
 * the limit, calls fire, which clones a projectile, ejects a shell and restarts both the fire
 * timer and the shells' clean-up timer. activateWeapon brings out the current weapon and puts the
 * others away; while a cannon or machine gun clip plays, in either direction, the fire timer
 * stands still. The weapons share one sound source, so each activation sets its clip anew.
 */
#include "ai/turrets/ai_turret.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "weapons/firing/projectile_system.h"

// Following the aim point, firing the cannon and the machine gun, and deploying and retracting the weapons.

namespace game {

namespace {

/// Degrees a second at which the machine gun's rotor spins while it aims.
constexpr float rotorSpeed = 800;
/// Metres a second at which a shell leaves its point.
constexpr float shellSpeed = 2;
/// Shells vanish this many seconds after the last shot, and at most this many stay.
constexpr float shellsLifetime = 3;
constexpr int mostShells = 15;

const std::string cannonClip = "activateCannon";
const std::string machineGunClip = "activateMachineGun";

Quat lookToward(Ref<Transform> from, Vec3 point, Vec3 up) { return Quat::look(point - from->position(), up); }

} // namespace

/// Base and head turn toward the point, the base only about the turret's up.
void AITurret::lootAtTurretTarget(Ref<Transform> point) {
    if (!point) return;
    const float share = currentRotationSpeed * Clock::frameTime();
    const Vec3 up = object->up();
    Vec3 level = point->position() - rotatingBase->position();
    // Takes out the part along up, so the base turns without tilting. With up (0, 1, 0), an offset
    // of (3, 2, 4) becomes (3, 0, 4).
    level -= up * dot(level, up);
    rotatingBase->setRotation(slerp(rotatingBase->rotation(), Quat::look(level, up), share));
    // The head keeps the full direction, so it also pitches up and down.
    head->setRotation(slerp(head->rotation(), lookToward(head, point->position(), up), share));
}

// Retracting plays the same clips backward, so a weapon being put away counts as well.
bool AITurret::deployClipPlaying() const {
    return machineGunAnimation->isPlaying(machineGunClip) || cannonAnimation->isPlaying(cannonClip);
}

bool AITurret::gunRayMeets(Ref<SceneObject> enemy) const {
    const RayHit hit = Physics::castRay(rayCastPosition->position(), rayCastPosition->forward(), infinity, layer);
    // Without an enemy the answer is false, whatever the ray meets.
    return hit && enemy && (hit.object == enemy || hit.object->isInside(enemy));
}

/// The fire timer runs only while the gun ray meets the target, so a target behind cover is followed, not fired at.
void AITurret::shootWeapon(Ref<SceneObject> enemy, Ref<Transform> place, bool checkTargetOnRaycast) {
    // The laser fires no shots; activateWeapon switches its beam on.
    if (currentWeapon == weaponType::laser) return;
    // While blocked, the timer pauses and keeps its value. At a speedMultiplier of 0.5, a limit of
    // 2 takes 4 s to reach. Remote steering passes false for the ray check, since it may fire at
    // nothing in particular.
    if (!deployClipPlaying() && (!checkTargetOnRaycast || gunRayMeets(enemy)))
        timer += Clock::frameTime() * speedMultiplier;
    const Ref<SceneObject> aim = currentWeapon == weaponType::cannon ? aimCannon : aimMachineGun;
    // Without an aim point the weapon keeps its rotation, and the timer can still fire it.
    if (place)
        aim->setRotation(slerp(aim->rotation(), lookToward(aim, place->position(), Vec3::up),
                               currentRotationSpeed * Clock::frameTime()));
    if (currentWeapon == weaponType::machineGun) rotor->turnLocally(Vec3{0, 0, Clock::frameTime() * rotorSpeed * speedMultiplier});
    if (timer >= shootTimerLimit) fire(enemy);
}

void AITurret::fire(Ref<SceneObject> enemy) {
    timer = 0;
    // Each shot puts off the removal of the shells lying about.
    destroyShellsTimer = 0;
    const bool isCannon = currentWeapon == weaponType::cannon;
    if (isCannon) aimCannon->get<ClipPlayer>()->play("cannonRecoil");
    audioSource->clip = isCannon ? cannonSound : machineGunSound;
    audioSource->play();
    const Ref<SceneObject> shot = clone(isCannon ? hommingMissile : regularProjectile,
                                        currentShootPosition->position(), currentShootPosition->rotation());
    // The projectile prefab must carry a projectileSystem on itself or a child, hidden or not, as
    // the result is used unchecked.
    const auto projectile = shot->getInChildren<projectileSystem>(Search::includeHidden);
    projectile->setProjectileOnwer(object);
    projectile->setTargetToDamageLayer(layerToDamage);
    // Empty when the player steers and the gun ray meets nothing.
    projectile->setEnemy(enemy);
    ejectShell();
}

void AITurret::ejectShell() {
    const Ref<SceneObject> shell =
        clone(bulletShell, currentShellPosition->position(), currentShellPosition->rotation());
    shell->get<RigidBody>()->setVelocity(currentShellPosition->forward() * shellSpeed);
    bulletShells.add(shell);
    // Tested after adding, so the sixteenth shell removes the oldest, which stands first in the
    // list.
    if (bulletShells.size() <= mostShells) return;
    destroy(bulletShells[0]);
    bulletShells.removeAt(0);
}

void AITurret::clearShells() {
    if (bulletShells.empty()) return;
    // Runs only while there are shells, and fire sets it back to 0, so it measures the time since
    // the last shot.
    destroyShellsTimer += Clock::frameTime();
    if (destroyShellsTimer <= shellsLifetime) return;
    for (const Ref<SceneObject>& shell : bulletShells)
        destroy(shell);
    bulletShells.clear();
}

// Deploying.

void AITurret::activateWeapon() {
    audioSource->playOnce(locatedEnemy, Random().range(0.8f, 1.2f));
    typeWeaponChoosed = static_cast<int>(currentWeapon);
    setWeapon();
    switch (currentWeapon) {
    case weaponType::cannon:
        // The flag keeps a gun that is already away from playing its retraction again.
        if (machineGunDeployed) retract(machineGunAnimation, machineGunClip, machineGunDeployed);
        deploy(aimCannon, cannonAnimation, cannonClip, cannonDeployed, cannonSound);
        break;
    case weaponType::laser:
        // Has to come first: it also turns off the beam and the sound's loop, which the next lines
        // switch on.
        deactivateWeapon();
        setBeam(true);
        audioSource->clip = laserSound;
        audioSource->loop = true;
        audioSource->play();
        break;
    case weaponType::machineGun:
        if (cannonDeployed) retract(cannonAnimation, cannonClip, cannonDeployed);
        deploy(aimMachineGun, machineGunAnimation, machineGunClip, machineGunDeployed, machineGunSound);
        break;
    }
}

void AITurret::deploy(Ref<SceneObject> aim, Ref<ClipPlayer> clips, const std::string& clip, bool& deployedFlag,
                      Asset<SoundClip> sound) {
    aim->setActive(true);
    // Covers a change from the laser, whose beam would otherwise stay on beside the new weapon.
    setBeam(false);
    // A former retract leaves the clip's speed at -1.
    clips->setSpeed(clip, 1);
    clips->play(clip);
    // Refers to the caller's own flag, cannonDeployed or machineGunDeployed, which later decides
    // whether there is anything to retract.
    deployedFlag = true;
    audioSource->clip = sound;
}

void AITurret::deactivateWeapon() {
    audioSource->loop = false;
    if (cannonDeployed) retract(cannonAnimation, cannonClip, cannonDeployed);
    if (machineGunDeployed) retract(machineGunAnimation, machineGunClip, machineGunDeployed);
    setBeam(false);
}

/// Its deploy clip runs backward from its end.
void AITurret::retract(Ref<ClipPlayer> clips, const std::string& clip, bool& deployedFlag) {
    clips->setSpeed(clip, -1);
    // At speed -1 the clip must start from its end; a 1.5 s clip is set to 1.5 and runs down to 0.
    clips->setTime(clip, clips->length(clip));
    clips->play(clip);
    deployedFlag = false;
}

void AITurret::setBeam(bool state) { laserBeam->setActive(state); }

} // namespace game
