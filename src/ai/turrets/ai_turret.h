#pragma once

#include "game.h"
#include "platform/render/material.h"

namespace platform {
struct SoundClip;
class ClipPlayer;
class Renderer;
class RigidBody;
class SoundSource;
struct RayHit;
} // namespace platform

namespace game {

class enemyLaser;
class manageAITarget;
class overrideInputManager;

/// The body of an AI turret: a turning base and head, and three weapons that deploy with short clips (a cannon of
/// homing missiles, a beam, a machine gun with a spinning rotor). It scans while idle, follows and fires at what its
/// brain has spotted, stands itself upright after being carried, breaks apart when destroyed, and can be steered and
/// fired by the player by remote control.
class AITurret : public Component {
public:
    enum class weaponType { cannon, laser, machineGun };

    // Weapons.

    weaponType currentWeapon = weaponType::cannon;
    bool randomWeaponAtStart = false;
    Ref<Transform> rotatingBase;
    Ref<Transform> head;
    Ref<Transform> rayCastPosition; ///< The aim ray's origin; its forward is the aim.
    Ref<SceneObject> cannon;        ///< Carries the clip player of "activateCannon".
    Ref<SceneObject> machineGun;    ///< Carries the clip player of "activateMachineGun".
    Ref<SceneObject> aimCannon;     ///< The barrel, shown only while the cannon is out; plays "cannonRecoil".
    Ref<SceneObject> aimMachineGun;
    Ref<Transform> rotor;
    Ref<SceneObject> laserBeam;     ///< Carries the `enemyLaser`.
    Ref<Transform> cannonShootPosition;
    Ref<Transform> cannonShellPosition;
    Ref<Transform> laserShootPosition;
    Ref<Transform> machineGunShootPosition;
    Ref<Transform> machineGunShellPosition;
    Ref<SceneObject> regularProjectile; ///< Templates.
    Ref<SceneObject> hommingMissile;
    Ref<SceneObject> bulletShell;       ///< Has a rigid body.

    // Layers, turning and looks.

    LayerMask layer;            ///< What the gun ray checks, and what the player aims at.
    LayerMask layerToDamage;    ///< Handed to every projectile.
    LayerMask layerForGravity;  ///< The ground a dropped turret lands on.
    float rotationSpeed = 10;   ///< Fraction a second with which base and head turn toward the aim.
    Shader transparent = Shader::none; ///< For the fading pieces.
    Asset<SoundClip> locatedEnemy;
    Asset<SoundClip> cannonSound;
    Asset<SoundClip> laserSound;
    Asset<SoundClip> machineGunSound;

    // Remote control.

    bool controlOverriden = false;
    float inputRotationSpeed = 5;        ///< Degrees a frame for a stick at 1.
    Vec2 rangeAngleX;                    ///< Least and greatest pitch, in degrees.
    float overrideRotationSpeed = 10;
    float raycastPositionRotationSpeed = 10;
    Ref<Transform> overridePositionToLook; ///< A point before the aim that base and head follow.

    bool dead = false;

    // State.

    int typeWeaponChoosed = 0;
    Ref<Transform> currentShootPosition;
    Ref<Transform> currentShellPosition;
    float timer = 0;            ///< Seconds toward the next shot.
    float shootTimerLimit = 0;  ///< Seconds between shots.
    bool cannonDeployed = false;
    bool machineGunDeployed = false;
    List<Ref<SceneObject>> bulletShells; ///< At most 15.
    float destroyShellsTimer = 0;
    List<Ref<Renderer>> rendererParts;   ///< Pieces fading after death.
    bool kinematicActive = false;        ///< A landing check is pending.
    float orignalRotationSpeed = 0;
    float currentRotationSpeed = 0;
    float speedMultiplier = 1;
    bool weaponsActive = false;
    bool shootingWeapons = false;
    float lastTimeWeaponsActivated = 0;
    Vec2 currentLookAngle; ///< Yaw and pitch, in degrees.
    Ref<ClipPlayer> machineGunAnimation;
    Ref<ClipPlayer> cannonAnimation;
    Ref<RigidBody> mainRigidbody;
    Ref<SoundSource> audioSource;
    Ref<manageAITarget> turretAI;
    Ref<overrideInputManager> overrideInput;

    // Messages of its brain, grabs, slow-down and health.

    void setOnSpottedState(bool state);
    void cancelCheckSuspectTurret() { setOnSpottedState(false); }
    void dropCharacter(bool state) { kinematicActive = state; }
    void setReducedVelocity(float factor);
    void setNormalVelocity();
    void death(Vec3 position);

    // Weapons.

    void setWeapon();
    void setWeapon(int number);
    void setRandomWeapon();
    void chooseNextWeapon();
    void choosePreviousWeapon();
    void enableOrDisableWeapons(bool state);
    void activateWeapon();
    void deactivateWeapon();

    // Remote control, bound to its action list.

    void startOverride() { overrideTurretControlState(true); }
    void stopOverride() { overrideTurretControlState(false); }
    void overrideTurretControlState(bool state);
    void inputSetShootState(bool state);
    void inputSetWeaponsState();
    void inputSetNextOrPreviousWeapon(bool next);

    void onStart() override;
    void onFrame() override;

private:
    LISTS_PRIVATE(AITurret);

    void followBrain();
    void fadePieces();
    void clearShells();
    void checkCarried();
    void checkLanding();
    void steerByPlayer();
    void lootAtTurretTarget(Ref<Transform> point);
    void shootWeapon(Ref<SceneObject> enemy, Ref<Transform> place, bool checkTargetOnRaycast);
    bool deployClipPlaying() const;
    bool gunRayMeets(Ref<SceneObject> enemy) const;
    void fire(Ref<SceneObject> enemy);
    void ejectShell();
    void stepWeapon(int step);
    void deploy(Ref<SceneObject> aim, Ref<ClipPlayer> clips, const std::string& clip, bool& deployedFlag,
                Asset<SoundClip> sound);
    void retract(Ref<ClipPlayer> clips, const std::string& clip, bool& deployedFlag);
    void setBeam(bool state);
    void breakApart(Vec3 position);
    Sequence rotateElement(Ref<Transform> part);
    Sequence rotateToSurface(Vec3 point, Vec3 normal);

    SequenceHandle levelling;
    SequenceHandle landing;
};


} // namespace game
