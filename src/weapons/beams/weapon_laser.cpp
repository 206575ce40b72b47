/*
 * Switching the beam on or off goes through setWeaponLaserState(), and each frame then spends the
 * clip, plays the sound, and casts and draws the beam in its straight or bouncing form. Both forms
 * cast from the camera but draw from this object, and pass what they touch to damageTarget() and,
 * for puzzle pieces, to connectLasers(). When the clip runs out or the weapon reloads, `reloading`
 * blocks both the frame work and switching on until keepTheClip() clears it. An emitter reaches
 * the beam through setLaserInfo(), which sets its form and colour.
 */
#include "weapons/beams/weapon_laser.h"

#include "common/references.h"
#include "damage/router/apply_damage.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "weapons/firing/player_weapon_system.h"

namespace game {

COMPONENT(weaponLaser, BASE(laser),
          FIELDS(weaponLaserEnabled, laserDamage, layer, hitSmoke, hitSparks, laserLight, lasertype,
                 (reflactionLimit, "", 0), player, weaponManager, mainCameraTransform, (useEnergyRate, "s", 0),
                 (amountEnergyUsed, "", 0), mainAudioSource, laserEffect, (playSoundRate, "s", 0),
                 useMinTimeToUseLaserDamageRate, (minTimeToUseLaserDamageRate, "s", 0), (laserDamageRate, "s", 0)),
          STATE(reloading, (lastTimeLaserActive, "s"), laserActivePreviously, (lastTimeLaserDamage, "s"), inDirection,
                laserHitPosition, currentLaser, hit, (lastTimeUsed, "s"), (lastTimeSoundPlayed, "s"), canDamage),
          CODE_ONLY(ray, nPoints, currentLaserRenderer),
          METHODS(enableWeaponLaser, disableWeaponLaser, setWeaponLaserState, connectLasers, removeLaserInfo,
                  setColor));

namespace {

/// A beam that meets nothing is drawn this far, in metres.
constexpr float openBeamLength = 1000;
/// The smoke stands this far before the surface, in metres, so that the wall does not cut it.
constexpr float smokeLift = 0.02f;

} // namespace

void weaponLaser::onStart() {
    startSequence(laserAnimation());
    // The limit counts ray casts from here on: a setting of 10 becomes 11, the direct ray and ten
    // bounces.
    ++reflactionLimit;
    fillFrom(object, weaponManager);
    clearLine();
}

// Switching.

void weaponLaser::setWeaponLaserState(bool state) {
    // A request to switch on during the reload is refused, not remembered.
    if (reloading) {
        weaponLaserEnabled = false;
        return;
    }
    weaponLaserEnabled = state;
    // Only a real change restarts the time of activation. Repeated calls with true would otherwise
    // keep prolonging the spell in which the beam burns every frame.
    if (state != laserActivePreviously) {
        if (state) lastTimeLaserActive = Clock::now();
        laserActivePreviously = state;
    }
    if (laserLight) laserLight->setActive(state);
    if (state) {
        // The smoke lingers where the beam burns, whatever the weapon does meanwhile.
        if (hitSmoke) hitSmoke->setParent(nullptr);
        return;
    }
    clearLine();
    hideImpact();
    if (hitSmoke) hitSmoke->setParent(object);
}

void weaponLaser::clearLine() { lRenderer->points.clear(); }

// Every frame.

void weaponLaser::onFrame() {
    if (reloading) return keepTheClip();
    if (!weaponLaserEnabled) return;
    if (!spendTheClip()) return;
    playTheSound();
    if (lasertype == laserDevice::laserType::simple)
        drawStraight();
    else
        drawBouncing();
}

void weaponLaser::keepTheClip() {
    // The beam stays off; the player switches it on again once the weapon has rounds.
    if (weaponManager->remainAmmoInClip() && weaponManager->carryingWeapon() && !weaponManager->reloading)
        reloading = false;
}

bool weaponLaser::spendTheClip() {
    // Between two spendings the beam stays on without a look at the clip, so a reload begun
    // meanwhile is noticed at the next one. At a rate of 0.1 s and one round each, 30 rounds last
    // about 3 seconds.
    if (Clock::now() <= lastTimeUsed + useEnergyRate) return true;
    if (weaponManager->remainAmmoInClip() && !weaponManager->reloading) {
        lastTimeUsed = Clock::now();
        weaponManager->useAmmo(amountEnergyUsed);
    }
    // The clip is asked again because the spending above may have taken the last round; the beam
    // then goes off in this same frame.
    if (weaponManager->remainAmmoInClip() && !weaponManager->reloading) return true;
    // Switching off has to come before `reloading` is set: setWeaponLaserState() returns early
    // under that flag and would leave the line, the light and the impact showing.
    setWeaponLaserState(false);
    reloading = true;
    return false;
}

void weaponLaser::playTheSound() {
    if (Clock::now() <= lastTimeSoundPlayed + playSoundRate) return;
    lastTimeSoundPlayed = Clock::now();
    if (mainAudioSource) mainAudioSource->playOnce(laserEffect);
}

void weaponLaser::drawStraight() {
    animateLaser();
    const Vec3 aim = mainCameraTransform->forward();
    hit = Physics::castRay(mainCameraTransform->position(), aim, infinity, layer);
    lRenderer->points.clear();
    lRenderer->points.add(object->position());
    if (!hit) {
        laserDistance = openBeamLength;
        // The turn comes before the end point is added, since that point is measured along the
        // object's new forward direction.
        object->setRotation(Quat::look(aim, object->up()));
        hideImpact();
        lRenderer->points.add(object->position() + object->forward() * openBeamLength);
        return;
    }
    // Turning first also matters to showImpact(), which pulls the smoke back along the object's
    // forward direction.
    object->lookAt(hit.point);
    const Ref<SceneObject> touched = hit.object;
    if (touched->get<laserReceiver>() || touched->get<refractionCube>()) connectLasers(touched);
    // The direction is passed reversed, and damageTarget() reverses it again, so the health code
    // receives the aim itself.
    if (touched != player) damageTarget(touched, -aim, hit.point);
    laserDistance = hit.distance;
    showImpact(hit);
    lRenderer->points.add(hit.point);
}

void weaponLaser::drawBouncing() {
    // At least one ray is cast even if the setting is negative: -5 becomes -4 at the start and
    // counts as 1 here.
    const int limit = std::max(1, reflactionLimit);
    ray = {mainCameraTransform->position(), mainCameraTransform->forward()};
    lRenderer->points.clear();
    lRenderer->points.add(object->position());
    for (int k = 0; k < limit; ++k) {
        hit = Physics::castRay(ray, infinity, layer);
        if (!hit) {
            if (k == 0) {
                laserDistance = openBeamLength;
                object->setRotation(mainCameraTransform->rotation());
                hideImpact();
                lRenderer->points.add(object->position() + object->forward() * openBeamLength);
            }
            // A ray that meets nothing would meet nothing again: the beam ends here.
            break;
        }
        // The part along the normal flips: a ray going (1, -1, 0) onto a floor with normal (0, 1,
        // 0) leaves as (1, 1, 0). The next ray starts at the hit point.
        inDirection = reflect(ray.direction, hit.normal);
        ray = {hit.point, inDirection};
        lRenderer->points.add(hit.point);
        laserDistance = hit.distance;
        const Ref<SceneObject> touched = hit.object;
        // True only for the last permitted hit, so with a limit of 11 at k = 10.
        if (k > 0 && k + 1 == limit) {
            showImpact(hit);
            if (touched->get<laserReceiver>() || touched->get<refractionCube>()) connectLasers(touched);
        }
        // Each surface along the path can be burnt, not just the last. The owner is skipped, but
        // the beam still bounces off.
        if (touched != player) damageTarget(touched, -inDirection, hit.point);
    }
    nPoints = lRenderer->points.size();
}

void weaponLaser::showImpact(const RayHit& at) {
    if (hitSmoke) {
        hitSmoke->setActive(true);
        hitSmoke->setPose(at.point - object->forward() * smokeLift, Quat{});
    }
    if (hitSparks) {
        hitSparks->setActive(true);
        hitSparks->setPose(at.point, Quat::look(at.normal, object->up()));
    }
}

void weaponLaser::hideImpact() {
    if (hitSmoke) hitSmoke->setActive(false);
    if (hitSparks) hitSparks->setActive(false);
}

// Damage.

void weaponLaser::damageTarget(Ref<SceneObject> target, Vec3 direction, Vec3 point) {
    const float now = Clock::now();
    // Without the option each call burns. With it, a beam switched on at 10 s with a minimum of
    // 0.5 and a rate of 0.2 burns on each call before 10.5 and then at intervals of more than 0.2
    // s. That timer is shared by everything the beam touches, so one object's burn delays the next
    // one's.
    canDamage = !useMinTimeToUseLaserDamageRate || now < lastTimeLaserActive + minTimeToUseLaserDamageRate;
    if (!canDamage && now > lastTimeLaserDamage + laserDamageRate) {
        lastTimeLaserDamage = now;
        canDamage = true;
    }
    // Constant, or the health's rule of one hit per projectile would let the beam burn only once.
    if (canDamage) applyDamage::checkHealth(object, target, laserDamage, -direction, point, player, true, true);
}

// The puzzle.

Color weaponLaser::beamColor() const { return mainRenderer->materialAt(0).getColor("_TintColor"); }

void weaponLaser::connectLasers(Ref<SceneObject> hitObject) {
    // A true result forgets the emitter; later calls pass none until setLaserInfo() names one
    // again.
    if (connectToPuzzle(object, beamColor(), hitObject, currentLaser, laserHitPosition)) currentLaser = {};
}

void weaponLaser::setLaserInfo(laserDevice::laserType type, Ref<SceneObject> device, Vec3 position) {
    laserHitPosition = position;
    currentLaser = device;
    // The renderer is looked up only when none is held. removeLaserInfo() must come between two
    // emitters, or the beam keeps the first one's colour.
    if (!currentLaserRenderer) currentLaserRenderer = device->get<Renderer>();
    setColor();
    lasertype = type;
    if (type == laserDevice::laserType::simple) {
        // Its own frame moves the start to the beam's position.
        lRenderer->points.clear();
        lRenderer->points.add(Vec3{});
        lRenderer->points.add(Vec3{});
    }
}

void weaponLaser::setColor() {
    // Without an emitter's renderer, or with a material that lacks the tint, the beam keeps the
    // colour it has.
    if (!currentLaserRenderer || !currentLaserRenderer->materialAt(0).has("_TintColor")) return;
    mainRenderer->ownMaterial()->setColor("_TintColor", currentLaserRenderer->materialAt(0).getColor("_TintColor"));
}

} // namespace game
