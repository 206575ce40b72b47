#pragma once

#include "game.h"
#include "movement/ik/limb_pose.h"
#include "powers/grab/grab_objects.h"
#include "vehicles/seats/ik_driving_system.h"
#include "weapons/placement/ik_weapon_info.h"

namespace platform {
class Animator;
}

namespace game {

namespace ik {

/// The nodes of the arm that aims a power, and what shortens its reach. ik_system_aiming.cpp.
struct AimSettings {
    // Where each hand and elbow aims from; the current pair is moved onto one of them when the arm changes side.
    Ref<Transform> rightHandIKPos;
    Ref<Transform> leftHandIKPos;
    Ref<Transform> currentHandIKPos;
    Ref<Transform> rightElbowIKPos;
    Ref<Transform> leftElbowIKPos;
    Ref<Transform> currentElbowIKPos;
    LayerMask layer; ///< Walls in front that shorten the reach.
};

} // namespace ik

class otherPowers;
class playerController;
class playerWeaponsManager;

/// Places a character's hands, feet and head for whatever holds the body: a weapon, a power, a carried object, a seat,
/// a way of travelling or weightlessness. Those switch its modes and hand it the points; it decides nothing itself.
class IKSystem : public Component, public ik::AimSettings {
public:
    enum class aimMode { hands, weapons };

    /// Look-at weights.
    struct IKSettings {
        float weight = 0;
        float bodyWeight = 0;
        float headWeight = 0;
        float eyesWeight = 0;
        float clampWeight = 0;
    };

    /// One floating limb.
    struct IKBodyInfo {
        std::string Name;
        bool IKBodyPartEnabled = true;
        Ref<Transform> targetToFollow;
        platform::IKGoal IKGoal{};
        bool isHand = false;
        bool bodyPartBusy = false; ///< Another mode holds this hand.
        float currentIKWeight = 0;
        float weightLerpSpeed = 0;
        float IKBodyWeigthTarget = 0;
        bool useSin = true; ///< Else a cosine, to sway out of step with another limb.
        Vec3 IKGoalPosition;
        Quat IKGoalRotation;
        float limbsMovementSpeed = 0;
        float limbMovementAmount = 0;               ///< Metres up and down.
        float limbVerticalMovementSpeed = 0;        ///< Radians a second, with no movement input.
        float slowLimbVerticalMovementSpeed = 0.2f; ///< The same while moving.
        Vec2 minClampPosition;                      ///< x bounds the sideways trail, y the forward one.
        Vec2 maxClampPosition;
        Vec3 originalPosition;
    };

    /// A named way of floating: the limbs trail behind the movement and the body leans into it, by degrees.
    struct IKBodyInfoState {
        std::string Name;
        List<Shared<IKBodyInfo>> IKBodyInfoList;
        float IKBodyCOMRotationAmountX = 20;
        float IKBodyComRotationAmountY = 20;
        float IKBodyCOMRotationSpeed = 2;
        bool increaseRotationAmountWhenHigherSpeed = false;
        float increasedIKBodyCOMRotationAmountX = 20;
        float increasedIKBodyComRotationAmountY = 20;
        float increasedIKBodyCOMRotationSpeed = 2;
        float busyBodyPartWeightLerpSpeed = 3;
        float currentIKBodyCOMRotationAmountX = 0;
        float currentIKBodyCOMRotationAmountY = 0;
        float currentIKBodyCOMRotationSpeed = 2;
    };

    // Left empty, these are taken from the same object. A character may lack weapons and powers.
    Ref<Animator> animator;
    Ref<playerController> playerControllerManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<otherPowers> powersManager;

    float IKSpeed = 0;       ///< Weight gained or lost in a second.
    bool usingHands = false; ///< Some mode holds the hands.
    float IKWeight = 0;      ///< Of the aiming arm and the travelling poses.
    float IKWeightTargetValue = 0;
    bool showGizmo = false;

    bool getUsingHands() const { return usingHands; }
    void updateComponent() {}

    // The arm that aims a power. Its target's local y is the reach, which a wall in front shortens.

    aimMode currentAimMode = aimMode::hands;
    bool usingArms = false;
    IKGoal currentHand = IKGoal::LeftHand;
    IKHint currenElbow = IKHint::LeftElbow;
    float originalDist = 0;
    float hitDist = 0;
    float currentDist = 0;

    /// "Weapons" or "Powers".
    void setCurrentAimModeType(const std::string& newAimModeTypeName);
    /// Eases the arm to that weight.
    void changeArmState(float value);
    void disableArmsState();
    /// True for the right arm.
    void changeArmSide(bool value);
    void startRecoil(float recoilSpeed, float recoilAmount);

    // The head, while a power or a weapon is aimed.

    float currentHeadWeight = 0;
    float headWeightTarget = 0;
    bool headLookStateEnabled = false;
    bool disableHeadLookState = false;

    void setHeadLookState(bool state, float newHeadLookSpeed, Ref<Transform> newHeadLookTarget);
    float getHeadWeight() const { return currentHeadWeight; }
    void disableIKWeight() { currentHeadWeight = headWeightTarget = 0; }

    // Weapons.

    bool usingWeapons = false;
    bool usingDualWeapon = false;
    bool disablingDualWeapons = false;
    bool disableWeapons = false;
    Shared<IKWeaponInfo> IKWeaponsSettings;
    Shared<IKWeaponInfo> IKWeaponsRightHandSettings;
    Shared<IKWeaponInfo> IKWeaponsLeftHandSettings;

    void setUsingWeaponsState(bool state) { usingWeapons = state; }
    /// Sends the hands along their paths: to the weapon, or with false away from it.
    void setIKWeaponState(bool state, Shared<IKWeaponInfo> IKPositions, bool useHandToDrawWeapon);
    void checkHandsInPosition(bool drawingWeapon);
    void stopIKWeaponHandMovementRoutine(Shared<IKWeaponsPosition> IKWeaponPositionToCheck);
    void stopIKWeaponsActions();
    void quickDrawWeaponState(Shared<IKWeaponInfo> IKPositions);
    void quickDrawWeaponStateDualWeapon(Shared<IKWeaponInfo> IKPositions, bool isRigthWeapon);
    void quickKeepWeaponState() { setDisableWeaponsState(true); }
    void setDisableWeaponsState(bool state) { disableWeapons = disablingDualWeapons = state; }
    /// False fades the hands out first.
    void setUsingDualWeaponState(bool state) { (state ? usingDualWeapon : disablingDualWeapons) = true; }
    void disableUsingDualWeaponState() { usingDualWeapon = disablingDualWeapons = false; }
    void setIKWeaponsRightHandSettings(Shared<IKWeaponInfo> IKPositions) { IKWeaponsRightHandSettings = IKPositions; }
    void setIKWeaponsLeftHandSettings(Shared<IKWeaponInfo> IKPositions) { IKWeaponsLeftHandSettings = IKPositions; }
    void setElbowsIKTargetValue(float leftValue, float rightValue);

    // A carried object.

    bool objectGrabbed = false;
    bool IKSystemEnabledToGrab = false;
    List<grabObjects::handInfo> handInfoList;

    void setGrabedObjectState(bool state, bool IKSystemEnabledToGrabState, List<grabObjects::handInfo> handInfo);

    // A seat.

    IKSettings settings; ///< For looking where the vehicle steers.
    bool driving = false;
    Shared<IKDrivingSystem::IKDrivingInformation> IKDrivingSettings;
    Vec3 drivingBodyRotation;

    void setDrivingState(bool state, Shared<IKDrivingSystem::IKDrivingInformation> IKPositions);

    // Travelling. The zipline's pose ends at once; the other two fade out.

    bool usingZipline = false;
    bool usingJetpack = false;
    bool usingFlyingMode = false;

    void ziplineState(bool state, const CarriedPose& IKPositions);
    void jetpackState(bool state, const LimbPose& IKPositions);
    void flyingModeState(bool state, const BobbingPose& IKPositions);

    // Floating.

    Ref<Transform> IKBodyCOM; ///< The pivot that leans the model.
    List<Shared<IKBodyInfoState>> IKBodyInfoStateList;
    bool IKBodyInfoActive = false;
    bool disablingIKBodyInfoActive = false;

    /// An unknown name means the state last used.
    void setIKBodyState(bool state, const std::string& IKBodyStateName);
    void resetBodyRotation();
    Ref<Transform> getIKBodyCOM() const { return IKBodyCOM; }

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onIK() override;
    void onLateFrame() override;

private:
    bool isTravelling() const { return usingZipline || usingJetpack || usingFlyingMode; }
    void easeWeight();
    void wantTravellingPose(bool wanted);
    void easeTravelling();
    void poseTravelling();
    void poseLimbs(const LimbPose& pose);
    void holdCarriedObject();
    void drawGizmos() const;

    void easeArm();
    void poseArm();
    Sequence recoil(float speed, float amount);
    void lookAlongPower();
    void turnHeadToward(Vec3 point, float speed);

    List<Shared<IKWeaponInfo>> dualWeapons() const;
    List<Shared<IKWeaponsPosition>> activeWeaponHands() const;
    void easeWeaponHands();
    void poseWeaponHands();
    void stopHandPaths();
    void takeHandsOff(Shared<IKWeaponInfo> weapon);
    void startHandPath(Shared<IKWeaponsPosition> hand, Shared<IKWeaponInfo> weapon, bool keeping);
    Sequence moveHand(Shared<IKWeaponsPosition> hand, Shared<IKWeaponInfo> weapon, bool keeping);
    void finishDraw(IKWeaponsPosition& hand, const IKWeaponInfo& weapon);
    void finishKeep(IKWeaponsPosition& hand);
    void reportWeaponReached(bool rightWeapon, bool directly);

    void poseRider();
    void swayRider();

    void floatBody();
    bool easeFloatingLimb(IKBodyInfo& part);
    void swayLimb(IKBodyInfo& part);
    void leanBody();
    Sequence straightenBody();

    bool isThirdPersonView = true;
    SequenceHandle powerHandRecoil;
    float headLookSpeed = 0;
    Ref<Transform> headLookTarget;
    Ref<Transform> playerHead;
    bool travellingPoseWanted = false; ///< False already while one fades out.
    CarriedPose IKZiplineSettings;
    LimbPose IKJetpackSettings;
    LimbPose IKFlyingModeSettings;
    Shared<IKBodyInfoState> currentIKBodyInfoState;
    Vec2 playerInputAxis;
    bool resetIKCOMRotationChecked = false; ///< The body leans, and must stand straight if the view goes first person.
    SequenceHandle bodyRotationRoutine;
};

} // namespace game
