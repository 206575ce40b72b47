#pragma once

#include "game.h"

namespace platform {
class Animator;
class Collider;
class RigidBody;
class SoundSource;
struct SoundClip;
} // namespace platform

namespace game {

class checkpointSystem;
class closeCombatSystem;
class footStepManager;
class gravitySystem;
class health;
class IKSystem;
class menuPause;
class otherPowers;
class playerCamera;
class playerController;
class playerInputManager;
class playerStatesManager;
class playerWeaponsManager;

/// Makes a character die, fall and get up again, by handing its bones over from the animator to physics and back.
class ragdollActivator : public Component {
public:
    /// In the air every death is a ragdoll's; on the ground a death in first person is always keyframed.
    enum class deathType { ragdoll, keyframed };
    enum class healthState { alive, dead, fallen };
    enum class ragdollState { animated, ragdolled, blendToAnim };

    /// A bone, with the world pose in which the ragdoll left it.
    struct bodyPart {
        std::string name;
        Ref<Transform> transform;
        Vec3 storedPosition;
        Quat storedRotation;
    };

    // The character's other components. Only the animator is needed.

    Ref<Animator> mainAnimator;
    Ref<Collider> mainCollider;
    Ref<RigidBody> mainRigidbody;
    Ref<Transform> mainCameraTransform;
    Ref<health> healthManager;
    Ref<playerController> playerControllerManager;
    Ref<playerInputManager> playerInput;
    Ref<playerStatesManager> statesManager;
    Ref<playerCamera> cameraManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<otherPowers> powersManager;
    Ref<gravitySystem> gravityManager;
    Ref<IKSystem> IKSystemManager;
    Ref<menuPause> pauseManager;
    Ref<footStepManager> stepsManager;
    Ref<closeCombatSystem> combatManager;

    // State.

    ragdollState currentState = ragdollState::animated;
    healthState playerState = healthState::alive;
    bool onGround = false; ///< The fallen body is at rest.
    bool canMove = true;
    bool usedByAI = false;
    EventList eventOnEnterRagdoll; ///< At any death or fall.
    EventList eventOnExitRagdoll;

    // The body.

    Ref<SceneObject> characterBody; ///< The model.
    Ref<Transform> playerCOM;       ///< Its parent while it is animated; by default that of the body IK.
    List<Ref<SceneObject>> objectsToIgnore;
    std::string tagForColliders = "Untagged"; ///< For the bones of a computer character that lies dead.
    float maxRagdollVelocity = 0;             ///< Of the hips, downward.
    float extraForceOnRagdoll = 0;            ///< Turns the direction of a hit or push into a velocity.
    LayerMask layer;                          ///< The ground.

    void setCharacterBody(Ref<SceneObject> body) { characterBody = body; }
    const List<Ref<Collider>>& getBodyColliderList() const { return colliderBodyParts; }
    const List<Ref<RigidBody>>& getBodyRigidbodyList() const { return rigidbodyBodyParts; }
    const List<bodyPart>& getBodyPartsList() const { return bodyParts; }
    /// The hips.
    Ref<Transform> getRootMotion() const { return rootMotion; }
    void ignoreCollisionWithBodyColliderList(List<Ref<Collider>> colliderList);
    void enableOrDisableRagdoll(bool value);
    /// True gives the bones to the animator; false lets them loose, with the velocity of the last hit or push.
    void setKinematic(bool state);

    // Dying.

    deathType typeOfDeath = deathType::ragdoll;
    std::string deathName = "Dead";
    float timeToShowMenu = 0; ///< Seconds of rest on the ground.
    bool useDeathSound = true;
    Asset<SoundClip> deathSound;
    Ref<SoundSource> mainAudioSource;

    void deathDirection(Vec3 dir) { damageDirection = dir; }
    void die(Vec3 pos);

    // Falling.

    bool ragdollCanReceiveDamageOnImpact = false;
    float minTimeToReceiveDamageOnImpact = 0; ///< Seconds into the fall.
    float minVelocityToReceiveDamageOnImpact = 0;
    float receiveDamageOnImpactMultiplier = 0; ///< Damage for each metre a second.
    float minTimToReceiveImpactDamageAgain = 0;

    void damageToFall();
    void pushCharacter(Vec3 direction);
    /// Throws every bone, and not just the hips.
    void pushFullCharacter(Vec3 direction);
    void setImpactReceivedInfo(Vec3 impactVelocity, Ref<Collider> impactCollider);
    void sedateCharacter(float sedateDelay, bool sedateUntilReceiveDamage, float sedateDuration);
    void stopSedateStateRoutine();

    // Getting up. Times are seconds.

    float timeToGetUp = 0;                        ///< Of rest.
    float maxVelocityToGetUp = 0;                 ///< Hips slower than this are at rest.
    float keyframedToGetUpTransitionTime = 0.05f; ///< The animated body is laid over the fallen one for this long...
    float ragdollToKeyframedBlendTime = 0.5f;     ///< ...then the pose blends into the animation...
    float getUpDelay = 2;                         ///< ...and this much later the character may move.
    std::string getUpFromBellyName = "Get Up From Belly";
    std::string getUpFromBackName = "Get Up From Back";
    bool checkGetUpPaused = false;

    /// For whatever holds the body. Letting go starts the wait anew.
    void setCheckGetUpPausedState(bool state);
    /// For the death menu's button: comes back to life as the scene's checkpoints say.
    void checkLastCheckpoint() { setcheckToGetUpState(); }
    void setcheckToGetUpState();
    /// Alive again, lying where it fell, to get up after a rest.
    void resurrectWhereFallen();
    void getUp();
    /// Stands at once, with no animation.
    void quickGetUp();
    void checkDrawWeaponsWhenResurrect();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;

private:
    LISTS_PRIVATE(ragdollActivator);

    bool isFirstPerson() const;
    bool hasGroundUnder(Vec3 position) const;
    bool areHipsAtRest() const;
    /// Runs `deadMenuTimer` down while the body rests, and tells whether it has run out.
    bool countDown();
    void setLimbTriggersEnabled(bool state);
    void setSystemsDead(bool state);
    void enableMotor();
    void setCameraDead(bool state);

    void findBodyColliders();
    void findBodyParts();
    Ref<RigidBody> partClosestToDamage() const;
    void markCollider(Ref<Collider> collider, bool animated);
    void launch(Ref<RigidBody> part, bool isClosest);
    void setTransitionToRagdoll();
    void followRagdoll();
    void holdCharacterAt(Vec3 place);

    void checkDeadPlayer();
    void checkFallenCharacter();
    void dropOrPickCamera(bool state);
    Sequence dropCameraToGround();
    Sequence pickCameraUp();
    Sequence sedate(float delay, bool untilReceiveDamage, float duration);

    void setTransitionToAnimation();
    Vec3 feetPosition() const;
    void alignBodyWithRagdoll();
    void setPlayerToRegularState();
    void comeToLife();
    void clearGetUpFlags();
    void checkGetUpComplete();
    void enableComponentsFromGettingUp(bool firstPerson);
    void resetLastTimeMoved();
    void finishRevival();

    List<bodyPart> bodyParts;
    List<Ref<Collider>> colliderBodyParts;
    List<Ref<RigidBody>> rigidbodyBodyParts;
    List<Ref<Transform>> objectsToIgnoreChildren;
    Ref<Transform> rootMotion;
    Ref<Transform> headTransform;
    Ref<Transform> leftFootTransform;
    Ref<Transform> rightFootTransform;
    Ref<RigidBody> hipsRigidbody;
    Ref<checkpointSystem> checkpointManager;
    bool ragdollAdded = false;

    // The last death or fall.
    Vec3 playerVelocity;
    Vec3 damagePos;
    Vec3 damageDirection;
    bool pushAllBodyParts = false;
    bool carryinWeaponsPreviously = false;
    bool previouslyRagdolled = false;
    float lastTimeRagdolled = 0;
    float lastTimeDamageOnImpact = 0;
    float deadMenuTimer = 0; ///< Seconds to the death menu, or to the get-up of a fallen character.
    bool deathMenuDue = false;

    bool dropCamera = false;
    Vec3 originalFirtPersonPivotPosition;
    SequenceHandle dropOrPickCameraMovement;

    bool sedateActive = false;
    bool sedateUntilReceiveDamageState = false;
    float currentSedateDuration = 0;
    float lastTimeSedated = 0;
    SequenceHandle sedateRoutine;

    float ragdollingEndTime = -1;
    Vec3 ragdolledHipPosition;
    Vec3 ragdolledHeadPosition;
    Vec3 ragdolledFeetPosition;
    bool enableBehaviour = false; ///< The get-up animation is playing, since `lastTimeStateEnabled`.
    float lastTimeStateEnabled = 0;
};

} // namespace game
