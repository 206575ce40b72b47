/*
 * Carries out the single steps of a shot as free functions that keep no state of their own: clip
 * counts, casing lists, timers and the noise ring system belong to the caller and are updated
 * through references. The two ray helpers let sight pass the shooter, castPastShooter for
 * lockOnTarget and castLinePastShooter for seekerTarget. parableSpeed works out a lob and launch
 * applies it, with noArc as their agreed sign for no aim point. ejectShells fills the list that
 * removeShellsAfterWhile later empties.
 */
#include "weapons/firing/shot_steps.h"

#include "damage/router/apply_damage.h"
#include "devices/noise/noise_mesh_system.h"
#include "foundation/krv_utils.h"
#include "hud/markers/player_screen_objectives_system.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "weapons/firing/projectile_system.h"
#include "weapons/firing/shells_and_trails.h"

namespace game::shot {

namespace {

/// How far past the shooter's own collider a ray starts again.
constexpr float pastShooter = 0.2f;
/// The arc of a lobbed projectile takes a second for each 20 m of the straight way to its target.
constexpr float arcMetresPerSecond = 20;
/// A velocity change that throws a lobbed projectile along its forward when there is nothing to aim at.
constexpr float blindThrow = 100;
// launch compares with this exactly, so a caller must hand the result of parableSpeed on
// unchanged.
constexpr Vec3 noArc{-1, -1, -1};
constexpr int mostShells = 15;
constexpr float shellSeconds = 3;

bool hasAnyTag(Ref<SceneObject> object, const List<std::string>& tags) { return tags.contains(object->tag()); }

bool isOnScreen(Ref<Camera> camera, Vec3 point) {
    // The depth test is needed because a point behind the camera can still project into the 0..1
    // square. Points exactly on the border count as off screen.
    const Vec3 viewport = camera->worldToViewport(point);
    return viewport.z > 0 && viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1;
}

} // namespace

// A homing release with something locked passes and leaves aimingHommingProjectile as it was, so
// ending the aim is up to the caller. Only a release that fires nothing clears it here.
bool passesHomingGate(bool homing, bool shootAtKeyDown, bool anyLocked, bool& aimingHommingProjectile) {
    if (homing && shootAtKeyDown) {
        aimingHommingProjectile = true;
        return false;
    }
    if (!shootAtKeyDown && !(homing && anyLocked)) {
        aimingHommingProjectile = false;
        return false;
    }
    return true;
}

void refillClip(int& clipSize, int& remainAmmo, int ammoPerClip, bool infiniteAmmo, bool removePreviousAmmoOnClip) {
    if (infiniteAmmo) {
        clipSize = ammoPerClip;
    } else if (clipSize != 0) {
        // Emptied before the sum, so the discarded rounds are paid for again. With 30 per clip, 10
        // left and 50 in reserve, a plain refill takes 20 and leaves 30; throwing the rest away
        // takes 30 and leaves 20. A clip at -2 takes 32.
        if (removePreviousAmmoOnClip) clipSize = 0;
        const int taken = std::min(remainAmmo, ammoPerClip - clipSize);
        remainAmmo -= taken;
        clipSize += taken;
    } else {
        // A short reserve gives a part clip: 12 rounds for a clip of 30 make a clip of 12 and a
        // reserve of 0.
        clipSize = std::min(remainAmmo, ammoPerClip);
        if (remainAmmo > 0) remainAmmo -= clipSize;
    }
}

RayHit castPastShooter(Vec3 origin, Vec3 direction, LayerMask mask, Ref<Collider> shooter, bool solidOnly,
                       bool* passedShooter) {
    const RayHit first = Physics::castRay(origin, direction, infinity, mask);
    const bool onShooter = first && shooter && first.collider == shooter;
    if (passedShooter) *passedShooter = onShooter;
    // The direction is normalized so that the step is 0.2 whatever its length. There is one retry
    // only, and solidOnly does not apply to its hit.
    if (onShooter)
        return Physics::castRay(first.point + direction.normalized() * pastShooter, direction, infinity, mask);
    // A trigger in front ends the search: a solid object behind it is not looked for.
    if (solidOnly && first && first.collider->isTrigger()) return {};
    return first;
}

RayHit castLinePastShooter(Vec3 from, Vec3 to, LayerMask mask, Ref<Collider> shooter) {
    if (!shooter) return Physics::castLine(from, to, mask);
    const Ref<SceneObject> body = shooter->object;
    // The ray stops at the target's distance, so nothing beyond it can block. Hits are taken in
    // the order castRayAll gives them, and parts of the shooter's body are skipped.
    for (const RayHit& hit : Physics::castRayAll(from, to - from, distance(from, to), mask))
        if (!hit.object->isInside(body)) return hit;
    return {};
}

Ref<projectileSystem> spawnProjectile(Ref<SceneObject> projectileTemplate, Ref<Transform> muzzle, Quat rotation) {
    return clone(projectileTemplate, muzzle->position(), rotation)->get<projectileSystem>();
}

Quat spread(float amount) {
    if (amount <= 0) return Quat::identity;
    const float x = Random().range(-amount, amount);
    const float y = Random().range(-amount, amount);
    const float z = Random().range(-amount, amount);
    return Quat::euler(x, y, z);
}

// Splits the way into a level part flown at constant speed and a rise that also makes up for the
// fall. For a target 30 m off and 40 m up the way is 50 m and the time 2.5 s: 12 m/s level, and
// under a gravity of 9.81 about 16 + 12.26 = 28.26 m/s up. Only gravity's strength is used, so the
// arc fits when the weapon's up points against it.
Vec3 parableSpeed(Ref<Transform> weapon, Vec3 origin, Vec3 target, bool aimPointFound) {
    const Vec3 way = target - origin;
    const float flightTime = way.length() / arcMetresPerSecond;
    // An aim point on the muzzle itself gives no time to fly: it is no aim point.
    if (!aimPointFound || flightTime <= 0) return noArc;
    const Vec3 up = weapon->up();
    const float height = dot(way, up);
    const Vec3 level = way - up * height;
    Vec3 velocity = level.normalized() * (level.length() / flightTime);
    velocity = velocity - up * dot(velocity, up);
    return velocity + up * (height / flightTime + flightTime * Physics::gravity().length() * 0.5f);
}

void launch(Ref<RigidBody> body, bool useParableSpeed, Vec3 arcVelocity, Ref<Transform> launchDirection, float speed) {
    // A kinematic body ignores forces, so this must come before any of the pushes below.
    body->setKinematic(false);
    if (!useParableSpeed) {
        body->addForce(launchDirection->forward() * speed, ForceMode::impulse);
    } else if (arcVelocity == noArc) {
        body->addForce(body->object->forward() * blindThrow, ForceMode::velocityChange);
    } else {
        // A velocity change leaves mass out, so heavy and light projectiles fly the same arc. The
        // impulse above is divided by mass: 100 gives a 2 kg body 50 m/s.
        body->addForce(arcVelocity, ForceMode::velocityChange);
    }
}

Ref<SceneObject> seekerTarget(const List<std::string>& tags, Ref<Transform> muzzle, Ref<Transform> weapon,
                              LayerMask sightMask, Ref<Camera> camera, bool /*screenSpaceCamera*/,
                              Ref<Collider> shooterCollider) {
    // A canvas drawn through the camera and one on the screen see the same: what lies inside the camera's view.
    Ref<SceneObject> nearest;
    float nearestDistance = infinity;
    for (const std::string& tag : tags) {
        for (const auto& candidate : findAllWithTag(tag)) {
            // The cheap tests come first, so a ray is cast only for living candidates whose
            // position is in view.
            if (applyDamage::checkIfDead(candidate) || !isOnScreen(camera, candidate->position())) continue;
            const RayHit blocker =
                castLinePastShooter(muzzle->position(), candidate->position(), sightMask, shooterCollider);
            // A hit on the candidate or on a part of it means that it is seen, not hidden.
            if (blocker && !blocker.object->isInside(candidate)) continue;
            const float candidateDistance = distance(candidate->position(), weapon->position());
            // Strictly nearer wins, so of two at the same distance the one found first stays.
            if (candidateDistance < nearestDistance) {
                nearest = candidate;
                nearestDistance = candidateDistance;
            }
        }
    }
    if (!nearest) return nullptr;
    const Ref<SceneObject> place = applyDamage::getPlaceToShootSceneObject(nearest);
    return place ? place : nearest;
}

Ref<SceneObject> lockOnTarget(Ref<Transform> camera, LayerMask mask, Ref<SceneObject> shooter,
                              const List<std::string>& tags, Ref<Collider> shooterCollider) {
    const RayHit hit = castPastShooter(camera->position(), camera->forward(), mask, shooterCollider);
    if (!hit) return nullptr;
    const Ref<SceneObject> target = applyDamage::getCharacterOrVehicle(hit.object);
    // The tag is read from the whole character or vehicle, not from the part hit. The shooter test
    // catches those parts of its body that the ray did not pass through.
    if (!target || target == shooter || !hasAnyTag(target, tags)) return nullptr;
    const Ref<SceneObject> place = applyDamage::getPlaceToShootSceneObject(target);
    return place ? place : target;
}

void markLockedTarget(Ref<playerScreenObjectivesSystem> markers, Ref<SceneObject> target, const std::string& iconName,
                      LockTint tint) {
    // Shown off screen too, without a distance, a map icon or a close distance.
    const bool keepColours = tint == LockTint::none;
    // The list is asked first, so locking the same target again adds no second marker.
    if (markers && !markers->objectAlreadyOnList(target))
        markers->addElementToPlayerList(target, false, false, 0, true, false, false, iconName, false, Color::white,
                                        keepColours, -1, 0, false);
}

void removeLockedTargetMarks(Ref<playerScreenObjectivesSystem> markers, const List<Ref<SceneObject>>& targets) {
    if (!markers) return;
    for (const Ref<SceneObject>& target : targets)
        markers->removeElementFromListByPlayer(target);
}

void makeNoise(Ref<SceneObject> character, bool detect, float radius, float expandSpeed, LayerMask detectionLayer,
               bool showGizmo, Ref<noiseMeshSystem>& rings) {
    const Vec3 position = character->position();
    if (detect) applyDamage::sendNoiseSignal(radius, position, detectionLayer, showGizmo);
    // Looked up once and kept in the caller's reference; while none is found, each noise searches
    // again. The ring is shown even with detection off.
    if (!rings) rings = findComponent<noiseMeshSystem>();
    if (rings) rings->addNoiseMesh(radius, position + Vec3::up, expandSpeed);
}

Ref<SceneObject> muzzleParticles(Ref<SceneObject> particles, const List<Ref<Transform>>& muzzles) {
    Ref<SceneObject> last;
    for (const auto& muzzle : muzzles) {
        last = clone(particles, muzzle->position(), muzzle->rotation(), muzzle);
        destroy(last, 1);
    }
    return last;
}

// The direction is not normalized, so its length scales the push: (0, 0, -1) with an amount of 5
// pushes 5 straight back from the view.
Vec3 shooterPush(Ref<Transform> camera, Vec3 direction, float amount) {
    return (camera->right() * direction.x + camera->up() * direction.y + camera->forward() * direction.z) * amount;
}

Asset<SoundClip> shellDropSound(const List<Asset<SoundClip>>& sounds, Asset<SoundClip> previous, DropSounds drawn) {
    if (sounds.empty()) return previous;
    // A hand weapon never draws the last of several; that is how its sounds were always chosen.
    const int count = drawn == DropSounds::all ? sounds.size() : std::max(1, sounds.size() - 1);
    // The upper bound is left out of the draw: of 4 sounds a hand weapon gets index 0 to 2, and a
    // single sound is still drawn because count is at least 1.
    return sounds[Random().index(0, count)];
}

void ejectShells(Ref<SceneObject> shellTemplate, const List<Ref<Transform>>& ports, float ejectionForce,
                 const List<Asset<SoundClip>>& dropSounds, Asset<SoundClip>& lastDropSound, Ref<Collider> shooter,
                 List<Ref<SceneObject>>& shells, DropSounds drawn) {
    if (!shellTemplate) return;
    for (const auto& port : ports) {
        const auto shell = clone(shellTemplate, port->position(), port->rotation());
        lastDropSound = shellDropSound(dropSounds, lastDropSound, drawn);
        const Vec3 force = port->right() * ejectionForce * KRV_Utils::getCurrentScaleTime();
        shell->get<weaponShellSystem>()->setShellValues(force, shooter, lastDropSound);
        shells.add(shell);
        // Checked after each casing, so removing one is enough: the 16th pushes out the one at the
        // front, which is the oldest.
        if (shells.size() > mostShells) {
            destroy(shells[0]);
            shells.removeAt(0);
        }
    }
}

// The timer runs only while there are casings. ejectShells does not touch it, so the wait counts
// from the last shot only if the caller zeroes it there.
void removeShellsAfterWhile(List<Ref<SceneObject>>& shells, float& timer) {
    if (shells.empty()) return;
    timer += Clock::frameTime();
    if (timer <= shellSeconds) return;
    for (const auto& shell : shells)
        destroy(shell);
    shells.clear();
    // Back to 0 so that the next casings get their full wait.
    timer = 0;
}

} // namespace game::shot
