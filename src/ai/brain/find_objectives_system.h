#pragma once

#include "game.h"
#include "platform/physics/ray_hit.h"

namespace platform {
class Collider;
class SphereCollider;
} // namespace platform

namespace game {

class AINavMesh;
class AIPatrolSystem;
class characterFactionManager;
class checkCollisionType;
class pickUpObject;
class playerController;
class playerWeaponsManager;
class usingDevicesSystem;
class vehicleHUDManager;

/// The brain of a computer character. It decides whom the character treats as an enemy, which one it targets, when it
/// has noticed that target, whether it chases or flees, whom it follows and where it goes at a noise; it never moves
/// the body itself, but hands targets to `AINavMesh` and drives the weapons by messages. See docs/ai.md.
class findObjectivesSystem : public Component {
public:
    enum class AIAttackType { none, weapons, melee, both };

    // Suspicion and the aim ray.

    float timeToCheckSuspect = 0; ///< s a suspect must be seen to become an enemy, and may go unseen before it is let go.
    LayerMask layerMask;          ///< What the aim ray from the eyes hits.
    LayerMask layerToCheckTargets; ///< Only objects on these layers are seen by the vision sphere and suspected.

    // Attacking. The distances are in metres from the target; their values at the start are kept.

    AIAttackType attackType = AIAttackType::none;
    float minDistanceToDraw = 0;
    float minDistanceToAim = 0;
    float minDistanceToShoot = 0;
    float minDistanceToMelee = 0;
    // Messages to the character's own object that drive its weapons and its close combat.
    std::string functionToDrawWeapon;
    std::string functionToKeepWeapon;
    std::string functionToAimWeapon;
    std::string functionToStartToShoot;
    std::string functionToMelee;

    // Seeing.

    float extraFieldOfViewRadiusOnSpot = 0; ///< m added to the distance to the target: the vision sphere while spotted.
    bool avoidEnemies = false;              ///< Flees from the target instead of chasing it.
    float visionRange = 90;                 ///< Degrees: the full opening of the vision cone.
    float minDistanceToAdquireTarget = 2;   ///< m: nearer than this a target is noticed outside the cone too.
    bool allowDetectionWhenTooCloseEvenNotVisible = false; ///< ... even one that is hidden from the computer.
    bool ignoreVisionRangeWhenGetUp = false;               ///< After a pause the cone is ignored for a while.
    float timeToIgnoreVisionRange = 1;                     ///< s: that while.
    bool checkRaycastToViewTarget = true;                  ///< A target must also be in the line of sight.
    LayerMask layerToCheckRaycastToViewTarget;
    Ref<Transform> rayCastPosition;       ///< The eyes: every sight ray starts here; turned toward the aim point.
    /// The vision sphere: a trigger on the character, or on a child of it without a body, so that what enters and leaves
    /// it is told to the brain.
    Ref<SphereCollider> fovTrigger;

    // Hearing.

    bool canHearNoises = true;
    LayerMask layerToCheckNoises;           ///< The ground under a heard noise.
    float raycastDistanceToCheckNoises = 2; ///< m: the length of the ray down to it.

    // Partners, icons and the faction.

    bool followPartnerOnTrigger = true; ///< A friend of `factionToFollowAsPartner` seen in the sphere is followed.
    std::string factionToFollowAsPartner = "Player";
    std::string surprisedCharacterStateName = "Surprised";
    std::string wonderingCharacterStateName = "Wondering";
    bool alertFactionOnSpotted = false;
    float alertFactionRadius = 10; ///< m

    // Events, and the editor's drawing of the alert radius.

    bool useEventOnSpotted = false;
    EventList eventOnSpotted;
    bool useEventOnNoEnemies = false;
    EventList eventOnNoEnemies;
    bool showGizmo = false;
    Color gizmoColor = Color::red;

    // Targets. An object once in `fullEnemyList` is an enemy for good, whatever the factions say.

    List<Ref<SceneObject>> enemies;
    List<Ref<SceneObject>> notEnemies; ///< Characters with a faction that were friends when they came into view.
    List<Ref<SceneObject>> fullEnemyList;

    // The target and what is known of it.

    bool onSpotted = false;
    bool runningAway = false;
    bool paused = false;
    Ref<SceneObject> enemyToShoot;
    Ref<SceneObject> previousEnemy;
    Ref<Transform> placeToShoot; ///< The target's aim point.
    float distanceToTarget = 0;  ///< m
    bool targetIsCharacter = false;
    bool targetIsVehicle = false;
    bool targetIsDriving = false;
    bool hasBeenAttacked = false;
    bool enemyAlertActive = false;
    bool ignoreVisionRangeActive = false;
    float lastTimePaused = 0;  ///< s
    float lastTimeSpotted = 0; ///< s
    bool seeingCurrentTarget = false;
    Ref<SceneObject> partner;
    Ref<playerController> playerControllerPartner;
    float originalFOVRaduis = 0; ///< m: the vision sphere at the start.
    float originalMinDistanceToDraw = 0;
    float originalMinDistanceToAim = 0;
    float originalMinDistanceToShoot = 0;
    float originalMinDistanceToMelee = 0;
    Ref<Transform> emptyTargetPositionTransform; ///< Walked to at a heard noise.

    // Suspicion, weapons and riding.

    bool checkingThreat = false;
    bool threatInfoStored = false; ///< The once-per-suspicion set-up is done.
    Ref<SceneObject> posibleThreat;
    float timeToCheck = 0;            ///< s the aim ray has hit the suspect.
    float timeWithoutThreatFound = 0; ///< s it has missed.
    bool weaponEquiped = false;
    bool aimingWeapon = false;
    bool searchingWeapon = false;
    bool characterHasWeapons = false;
    Ref<SceneObject> currentWeaponToGet; ///< The trigger of the pickup being walked to.
    bool characterOnVehicle = false;
    Ref<SceneObject> currentVehicle;
    Ref<vehicleHUDManager> currentVehicleHUDManagerToGetOn;
    bool onGroundCheck = false; ///< On the ground in the previous frame.

    // Collaborators on the character, found at the start; any may be missing.

    Ref<AINavMesh> AINavMeshManager;
    Ref<characterFactionManager> factionManager;
    Ref<AIPatrolSystem> AIPatrolManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<playerController> playerControllerManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<checkCollisionType> viewTrigger; ///< The vision cone's relay, on the object or a child.

    // The vision sphere, and who the character sees as an enemy (targets.cpp).

    void checkTriggerInfo(Ref<Collider> col, bool isEnter);
    void checkObject(Ref<SceneObject> objectToCheck);
    void addPlayerAsPartner(Ref<SceneObject> objectToCheck);
    void enemyDetected(Ref<SceneObject> col);
    void enemyLost(Ref<SceneObject> enemyToRemove) { removeEnemy(enemyToRemove); }
    void addEnemy(Ref<SceneObject> enemy);
    void removeEnemy(Ref<SceneObject> enemy);
    void addNotEnemey(Ref<SceneObject> notEnemy);
    void removeNotEnemy(Ref<SceneObject> notEnemy);
    bool checkCharacterFaction(Ref<SceneObject> character, bool damageReceived);
    /// A member of its faction spotted the target.
    void enemyAlert(Ref<SceneObject> target);
    /// Its faction's relations changed: it looks again at the characters in view.
    void checkCharactersAroundAI();
    /// Named in the health's `damageFunction`: the attacker becomes an enemy when the factions agree.
    void checkShootOrigin(Ref<SceneObject> attacker);
    void searchEnemiesAround();

    // The target, spotting it and the line of sight (closest_target.cpp).

    /// The frame's choice of target, and whether it is noticed.
    void closestTarget();
    void targetAdquired();
    bool checkIfTargetIsPhysicallyVisible(Ref<SceneObject> targetToCheck, bool checkingSuspect);
    bool canCheckSuspect(Ref<SceneObject> currentSuspect) const;
    void checkEventOnSpottedStateChange();

    // Hearing (hearing.cpp).

    void checkNoisePosition(Vec3 noisePosition);
    bool isSearchingWeapon() const { return searchingWeapon; }

    // Suspicion (suspicion.cpp).

    /// The vision cone's enter and stay.
    void checkSuspect(Ref<SceneObject> currentSuspect);
    /// The vision cone's exit.
    void cancelCheckSuspect(Ref<SceneObject> col);
    void resetCheckThreatValues();

    // Attacking (attacking.cpp).

    void setAttackMode();
    void drawWeapon();
    void aimWeapon();
    void shootTarget();
    void keepWeapon();
    void meleeAttack();
    void resetAttackState() { weaponEquiped = aimingWeapon = false; }
    void setExtraMinDistanceState(bool state, float extraDistance);

    // The eyes, pausing and the partner's vehicle (frame_loop.cpp, riding.cpp).

    void lootAtTarget(Ref<Transform> objective);
    void pauseAction(bool state);
    void getOffFromVehicle();

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    // find_objectives_system.cpp
    void findCollaborators();

    // targets.cpp
    /// The driver when the object is a vehicle that a character drives; else the object.
    static Ref<SceneObject> driverOrSelf(Ref<SceneObject> candidate);
    bool isDrivenVehicleEnemy(Ref<SceneObject> vehicle, bool damageReceived);
    void takeAsPartner(Ref<SceneObject> character);
    void leavePartner();

    // closest_target.cpp
    /// The nearest existing enemy, dropping those that are gone; empty when none is left.
    Ref<SceneObject> nearestEnemy();
    /// False when the target was dropped and the frame's choice ends.
    bool classifyTarget();
    void adaptToNewTarget();
    bool noticeTarget();
    bool isInVisionCone() const;
    static bool isVisibleToAI(Ref<SceneObject> target);
    void engageTarget();
    void endSpottedState();
    void resumeAfterFight();
    void setVisionRadius(float radius);
    /// Angle in degrees between the character's forward and the way to a position.
    float angleTo(Vec3 position) const;
    /// From the eyes along their forward, against `layerMask`.
    RayHit castAimRay() const;

    // frame_loop.cpp
    void followPartnerVehicle();
    void checkOnGround();
    /// False when the search for a weapon takes the frame.
    bool updateWeaponSearch();
    void attackIfAimed();

    // suspicion.cpp
    void checkThreat();
    void endSuspicion();
    void storeThreatInfo();

    // attacking.cpp
    void attackWithWeapons();
    void searchWeapon();
    bool mayFetch(const pickUpObject& pickup) const;
    void sendWeaponMessage(const std::string& name, bool state);

    // riding.cpp
    void boardPartnerVehicle();
    void useVehicle();
    bool isSeatedIn(Ref<vehicleHUDManager> vehicle) const;
    void setAttackDistances(float extraDistance);
};

} // namespace game
