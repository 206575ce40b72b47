#pragma once

#include "game.h"

namespace platform {
class SphereCollider;
struct RayHit;
} // namespace platform

namespace game {

class characterFactionManager;
class characterStateIconSystem;
class checkCollisionType;
class playerController;
class vehicleHUDManager;

/// The brain of an AI turret: a reduced character brain. It keeps enemy lists from a vision sphere, picks the closest
/// enemy, notices it through a cone and a line of sight, watches suspects before taking them as enemies, answers its
/// faction, and can be hacked into a friendly faction. It only publishes its state, which the turret body reads every
/// frame, and tells the body by message when spotting begins and ends and when a suspicion is cancelled.
class manageAITarget : public Component {
public:
    // Seeing.

    float timeToCheckSuspect = 0;               ///< Seconds a suspect must stay in the aim before it is an enemy.
    LayerMask layerMask;                        ///< Of the aim ray.
    LayerMask layerToCheckTargets;              ///< Only these count for the vision sphere and suspicion.
    float extraFieldOfViewRadiusOnSpot = 0;     ///< Metres beyond the target that the sphere reaches while spotted.
    Ref<Transform> rayCastPosition;             ///< The eyes; its forward is the cone's axis.
    Ref<SphereCollider> fovTrigger;             ///< The vision sphere.
    bool checkRaycastToViewTarget = true;
    LayerMask layerToCheckRaycastToViewTarget;
    float checkIfTargetIsPhysicallyVisibleRadius = 0.2f; ///< Share of the way to the aim point where the ray starts.
    float visionRange = 90;                     ///< Degrees: the cone's full opening.
    float minDistanceToAdquireTarget = 2;       ///< Metres inside which a target is noticed outside the cone.
    bool allowDetectionWhenTooCloseEvenNotVisible = false;

    // Factions, icons and hacking.

    Ref<SceneObject> hackDevice; ///< Carries the turret's `enemyHackPanel`.
    std::string factionToChangeName = "Friend Turrets";
    std::string surprisedCharacterStateName = "Surprised";
    std::string wonderingCharacterStateName = "Wondering";
    bool alertFactionOnSpotted = false;
    float alertFactionRadius = 10; ///< Metres.
    bool showGizmo = false;
    Color gizmoColor = Color::red;

    // Lists.

    List<Ref<SceneObject>> enemies;
    List<Ref<SceneObject>> notEnemies;
    List<Ref<SceneObject>> fullEnemyList; ///< Every enemy ever added.

    // State that the turret body reads.

    bool onSpotted = false;
    bool paused = false;
    bool checkingThreat = false;
    Ref<SceneObject> enemyToShoot;
    Ref<Transform> placeToShoot;

    // State.

    bool hacking = false;    ///< An attempt runs.
    bool hackFailed = false; ///< The last attempt failed: crouching targets are noticed too.
    Ref<SceneObject> posibleThreat;
    bool threatInfoStored = false;
    float timeToCheck = 0;
    float timeWithoutThreatFound = 0;
    bool targetIsCharacter = false;
    bool targetIsVehicle = false;
    bool targetIsDriving = false;
    bool seeingCurrentTarget = false;
    bool hasBeenAttacked = false;
    bool enemyAlertActive = false;
    float originalFOVRaduis = 0;
    Ref<playerController> currentPlayerController;
    Ref<vehicleHUDManager> currentVehicleHUDManager;
    Ref<checkCollisionType> viewTrigger;
    Ref<characterFactionManager> factionManager;
    Ref<characterStateIconSystem> characterStateIconManager;

    // What others tell it.

    void pauseAI(bool state) { paused = state; }
    void checkTriggerInfo(Ref<Collider> collider, bool isEnter);
    void checkPossibleTarget(Ref<SceneObject> objectToCheck);
    void checkSuspect(Ref<SceneObject> currentSuspect);
    void cancelCheckSuspect(Ref<SceneObject> currentSuspect);
    void enemyAlert(Ref<SceneObject> target);
    void checkCharactersAroundAI();
    /// The damage message of its health.
    void checkShootOrigin(Ref<SceneObject> attacker);
    void setAIStateToDead();
    void shootTarget() {} // The turret body fires.

    // Targets.

    void closestTarget();
    void targetAdquired();
    bool checkIfTargetIsPhysicallyVisible(Ref<SceneObject> target, bool checkingSuspect);
    bool checkCharacterFaction(Ref<SceneObject> character, bool damageReceived);
    void enemyDetected(Ref<SceneObject> other);
    void enemyLost(Ref<SceneObject> other);
    void addEnemy(Ref<SceneObject> enemy);
    void removeEnemy(Ref<SceneObject> enemy);
    void addNotEnemey(Ref<SceneObject> other);
    void removeNotEnemy(Ref<SceneObject> other);
    bool canCheckSuspect(Ref<SceneObject> currentSuspect) const;
    void lootAtTarget(Ref<Transform> objective);
    void resetCheckThreatValues();

    // Icons.

    void setCharacterStateIcon(const std::string& stateName);
    void disableCharacterStateIcon();

    // Hacking, wired to its hack panel's event lists.

    void activateHack() { hacking = true; }
    void setCorrectlyHackedState() { setHackResult(true); }
    void setIncorrectlyHackedState();
    void setHackResult(bool state);

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Ref<Collider> other) override { checkTriggerInfo(other, false); }

private:
    LISTS_PRIVATE(manageAITarget);

    void checkSuspectInView();
    void noticeTarget();
    bool dropLostTarget(Ref<SceneObject> target);
    bool noticed(Ref<SceneObject> target);
    void endSpotting();
    Vec3 aimPointOf(Ref<SceneObject> target) const;
    bool seesTarget(const RayHit& hit, Ref<SceneObject> target, bool checkingSuspect) const;
    void drawAlertRadius() const;
};

} // namespace game
