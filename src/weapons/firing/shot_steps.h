#pragma once

// The steps of a shot that do not depend on whose record fires it, so that a weapon mounted on another fires the same
// way as the one in the hands.

#include "game.h"
#include "platform/physics/ray_hit.h"

namespace platform {
class Camera;
class Collider;
class RigidBody;
class SoundClip;
} // namespace platform

namespace game {

class noiseMeshSystem;
class playerScreenObjectivesSystem;
class projectileSystem;

namespace shot {

/// Ordinary weapons fire as the button goes down, homing ones as it comes up on what they locked; a homing press
/// starts the lock-on. False when this call fires nothing.
bool passesHomingGate(bool homing, bool shootAtKeyDown, bool anyLocked, bool& aimingHommingProjectile);

/// Fills the clip from the reserve: to its capacity with infinite rounds, otherwise what it lacks, all of it anew when
/// the rest is thrown away. A clip below 0, left so by several muzzles, is made up too.
void refillClip(int& clipSize, int& remainAmmo, int ammoPerClip, bool infiniteAmmo, bool removePreviousAmmoOnClip);

/// A ray that passes through the shooter: on its own collider it is cast again from 0.2 beyond the hit, and that hit
/// is taken as it is. With `solidOnly` a first hit on a trigger counts as none. `passedShooter` tells whether it did.
RayHit castPastShooter(Vec3 origin, Vec3 direction, LayerMask mask, Ref<Collider> shooter, bool solidOnly = false,
                       bool* passedShooter = nullptr);
/// The first hit on the line from `from` to `to` that is not on the shooter: its collider's object or what lies under
/// it, such as the bones of its body.
RayHit castLinePastShooter(Vec3 from, Vec3 to, LayerMask mask, Ref<Collider> shooter);

/// A projectile from the template at the muzzle, facing `rotation`.
Ref<projectileSystem> spawnProjectile(Ref<SceneObject> projectileTemplate, Ref<Transform> muzzle, Quat rotation);

/// Euler angles, each uniform in -amount..amount degrees; none for an amount of 0 or less.
Quat spread(float amount);

/// The velocity that lobs a projectile from `origin` to `target` under the physics' gravity, in the frame of
/// `weapon` (whose up is the arc's up). The flight takes |target - origin| / 20 seconds; with no aim point, or one at
/// the origin, the answer is (-1, -1, -1).
Vec3 parableSpeed(Ref<Transform> weapon, Vec3 origin, Vec3 target, bool aimPointFound);
/// Sets a lobbed projectile going: along the arc when there is one, otherwise 100 along its forward; without the arc,
/// an impulse of `speed` along `launchDirection`'s forward.
void launch(Ref<RigidBody> body, bool useParableSpeed, Vec3 arcVelocity, Ref<Transform> launchDirection, float speed);

/// What a seeker chases: of the living objects with one of the tags, on screen and in sight of the muzzle, the one
/// nearest to the weapon; its place to shoot when it has one. Empty when there is none. The shooter's own collider
/// does not block the sight.
Ref<SceneObject> seekerTarget(const List<std::string>& tags, Ref<Transform> muzzle, Ref<Transform> weapon,
                              LayerMask sightMask, Ref<Camera> camera, bool screenSpaceCamera,
                              Ref<Collider> shooterCollider = nullptr);

/// What a lock-on ray from the camera has found: the character or vehicle hit, when it is not the shooter and wears
/// one of the tags, by its place to shoot. Empty otherwise. Given the shooter's collider, the ray passes through it.
Ref<SceneObject> lockOnTarget(Ref<Transform> camera, LayerMask mask, Ref<SceneObject> shooter,
                              const List<std::string>& tags, Ref<Collider> shooterCollider = nullptr);

/// A screen marker over a locked target for this player only, under the weapon's icon; nothing without markers.
/// A hand weapon's lock also tints the target in the icon's colour; powers and vehicles leave its colours alone.
enum class LockTint { iconColour, none };
void markLockedTarget(Ref<playerScreenObjectivesSystem> markers, Ref<SceneObject> target, const std::string& iconName,
                      LockTint tint = LockTint::iconColour);
/// Takes the markers of the locked targets away; the list is the caller's to clear.
void removeLockedTargetMarks(Ref<playerScreenObjectivesSystem> markers, const List<Ref<SceneObject>>& targets);

/// The noise that AI hears, and the ring that shows it, 1 above the character.
void makeNoise(Ref<SceneObject> character, bool detect, float radius, float expandSpeed, LayerMask detectionLayer,
               bool showGizmo, Ref<noiseMeshSystem>& rings);

/// A copy of the particles at each muzzle, riding on it for a second. The last copy, or nothing.
Ref<SceneObject> muzzleParticles(Ref<SceneObject> particles, const List<Ref<Transform>>& muzzles);

/// The push on the character of a shot, in the camera's axes.
Vec3 shooterPush(Ref<Transform> camera, Vec3 direction, float amount);

/// Which of a list of drop sounds a casing may get: a hand weapon's never draws the last of several.
enum class DropSounds { allButLast, all };
/// The drop sound of a casing, drawn from the list, or `previous` when the list is empty.
Asset<SoundClip> shellDropSound(const List<Asset<SoundClip>>& sounds, Asset<SoundClip> previous,
                                DropSounds drawn = DropSounds::allButLast);
/// Throws a casing out of each port and keeps at most 15, dropping the oldest.
void ejectShells(Ref<SceneObject> shellTemplate, const List<Ref<Transform>>& ports, float ejectionForce,
                 const List<Asset<SoundClip>>& dropSounds, Asset<SoundClip>& lastDropSound, Ref<Collider> shooter,
                 List<Ref<SceneObject>>& shells, DropSounds drawn = DropSounds::allButLast);
/// Destroys every casing once `timer` passes 3 seconds; casings go 3 seconds after the last shot.
void removeShellsAfterWhile(List<Ref<SceneObject>>& shells, float& timer);

} // namespace shot

} // namespace game
