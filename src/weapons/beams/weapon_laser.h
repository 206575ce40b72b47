#pragma once

#include "platform/physics/ray_hit.h"
#include "powers/lasers/beam_puzzle.h"

namespace platform {
class SoundClip;
class SoundSource;
} // namespace platform

namespace game {

class playerWeaponSystem;

/// Turns a weapon into a continuous beam along the camera's aim. It spends the clip at a fixed rate, burns what it
/// touches at a damage rate, and can carry an emitter's beam on into the redirection puzzle. The simple form is one
/// straight beam; the refraction form bounces off surfaces.
class weaponLaser : public laser {
public:
    // Settings.

    bool weaponLaserEnabled = false; ///< The beam is on.
    float laserDamage = 0.3f;        ///< Per damage event.
    LayerMask layer;                 ///< What its rays hit.
    Ref<SceneObject> hitSmoke;       ///< Shown where the beam ends; it stays in the world while the beam is on.
    Ref<SceneObject> hitSparks;
    Ref<SceneObject> laserLight; ///< Shown while on.
    laserDevice::laserType lasertype = laserDevice::laserType::simple;
    int reflactionLimit = 10; ///< Bounces of the refraction form; one more is added before the first frame.
    Ref<SceneObject> player;  ///< The owner: never burnt, and named as the attacker.
    Ref<playerWeaponSystem> weaponManager; ///< Whose clip is spent; the one on this object when not set.
    Ref<Transform> mainCameraTransform;    ///< The aim.
    float useEnergyRate = 0;               ///< Seconds between two spendings of the clip.
    int amountEnergyUsed = 0;              ///< Rounds a spending.
    Ref<SoundSource> mainAudioSource;
    Asset<SoundClip> laserEffect;
    float playSoundRate = 0; ///< Seconds between two plays of the beam's sound.
    /// Burns every frame for `minTimeToUseLaserDamageRate` seconds after switching on, then at the rate.
    bool useMinTimeToUseLaserDamageRate = false;
    float minTimeToUseLaserDamageRate = 0;
    float laserDamageRate = 0; ///< Seconds at least between two damage events.

    // What it keeps.

    bool reloading = false;        ///< Stopped for an empty clip or a reload; off until switched on again.
    float lastTimeLaserActive = 0; ///< Seconds: when it was last switched on.
    bool laserActivePreviously = false;
    float lastTimeLaserDamage = 0;
    Vec3 inDirection;              ///< Of the current bounced ray.
    Vec3 laserHitPosition;         ///< Where an emitter's beam meets this weapon.
    Ref<SceneObject> currentLaser; ///< The emitter whose beam it carries on.
    RayHit hit;
    Ray ray;
    int nPoints = 0;
    Ref<Renderer> currentLaserRenderer; ///< The emitter's beam, whose colour it takes.
    float lastTimeUsed = 0;
    float lastTimeSoundPlayed = 0;
    bool canDamage = false;

    // For the press and release of the fire input.

    void enableWeaponLaser() { setWeaponLaserState(true); }
    void disableWeaponLaser() { setWeaponLaserState(false); }
    void setWeaponLaserState(bool state);

    /// One damage event on `target`, if the rate allows one now. `direction` is the way the beam came back.
    void damageTarget(Ref<SceneObject> target, Vec3 direction, Vec3 point);
    /// Hands the beam over to a receiver or refraction cube that it met.
    void connectLasers(Ref<SceneObject> hitObject);

    // The emitter whose beam it carries on.

    void setLaserInfo(laserDevice::laserType type, Ref<SceneObject> device, Vec3 position);
    void removeLaserInfo() { currentLaserRenderer = {}; }
    /// Takes the emitter's "_TintColor".
    void setColor();

    void onStart() override;
    void onFrame() override;

private:
    LISTS_PRIVATE(weaponLaser);

    void keepTheClip();
    bool spendTheClip();
    void playTheSound();
    void drawStraight();
    void drawBouncing();
    void showImpact(const RayHit& at);
    void hideImpact();
    void clearLine();
    Color beamColor() const;
};

} // namespace game
