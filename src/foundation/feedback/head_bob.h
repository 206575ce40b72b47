#pragma once

#include "foundation/feedback/external_shake_info.h"
#include "game.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

class externalShakeListManager;
class playerCamera;
class playerController;

/// Sways the camera that it sits on, by a named state that the motor or the rig chooses, and plays shakes over that.
/// The camera's local pose at rest is zero.
class headBob : public Component {
public:
    enum class bobTransformType { onlyPosition, onlyRotation, both, none };
    enum class viewTypes { firstPerson, thirdPerson, both };

    /// A wave for each axis of position and rotation, which the camera chases.
    struct bobStates {
        std::string Name;
        bobTransformType bobTransformStyle = bobTransformType::onlyPosition;
        viewTypes enableBobIn = viewTypes::firstPerson;
        Vec3 posAmount;      ///< Metres.
        Vec3 posSpeed;       ///< Radians a second.
        float posSmooth = 0; ///< How fast the camera closes in on the wave, a second.
        Vec3 eulAmount;      ///< Degrees.
        Vec3 eulSpeed;
        float eulSmooth = 0;
        bool isCurrentState = false;

        // Only for the state that shakes use.
        bool repeatShake = false;
        int numberOfRepeats = 0;
        float delayBetweenRepeats = 0;
    };

    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;

    bool headBobEnabled = false;
    bool firstPersonMode = false;
    bool externalShakeEnabled = false;
    bool headBobCanBeUsed = true;
    bool shakeCameraInLockedMode = false;
    std::string currentState;
    std::string externalForceStateName; ///< Shakes overwrite this state, so it must be in the list.
    List<Shared<bobStates>> bobStatesList;
    /// When left empty, the scene's list is taken at the start.
    List<Shared<externalShakeInfoListElement>> externalShakeInfoList;

    bool useDynamicIdle = false;
    std::string staticIdleName;
    std::string dynamicIdleName;
    float timeToActiveDynamicIdle = 0; ///< Seconds.

    // Speeds are shares of the way a second; at 0 the move never ends. Tilts are degrees, in first person only.

    float resetSpeed = 0;
    Vec3 jumpStartMaxIncrease;
    float jumpStartSpeed = 0;
    Vec3 jumpEndMaxDecrease;
    float jumpEndSpeed = 0;
    float jumpResetSpeed = 0;

    bool externalShakingActive = false;
    bool damageShakeActive = false; ///< The running shake was asked for by name.
    bool headBobPaused = false;     ///< A jump tilt holds the camera.
    bool stopHeadMovementsActive = false;
    bool dead = false;
    Shared<bobStates> playerBobState = Shared<bobStates>::make();

    /// Refused while a shake runs.
    void setState(std::string stateName);
    void setDefaultState() { setState(defaultState); }
    void setFirstOrThirdHeadBobView(bool state);
    void setFirstOrThirdMode(bool state) { firstPersonMode = state; }
    void playOrPauseHeadBob(bool state) { headBobCanBeUsed = state; }
    /// Leaves the camera where it is, for whoever takes it over.
    void stopAllHeadbobMovements();
    void pauseHeadBodWithDelay(float delayAmount);
    /// True is dead.
    void playerAliveOrDead(bool state);

    // Shakes.

    void setShotShakeState(IKWeaponSystem::weaponShotShakeInfo shotShakeInfo);
    void setExternalShakeState(externalShakeInfo shakeInfo);
    void setExternalShakeStateToRepeat(externalShakeInfo shakeInfo);
    void setExternalShakeStateByIndex(int index, bool isFirstPerson);
    /// The multiplier scales the waves' sizes and speeds.
    void setExternalShakeStateByName(std::string shakeName, float multiplier);
    void stopExternalShake();
    /// For the next shake, and each of its repeats.
    void setCurrentExternalCameraShakeSystemEvents(EventList eventAtStart, EventList eventAtEnd);
    void disableUseShakeEventState() { useShakeEvent = false; }
    void updateExternalShakeInfoList(List<Shared<externalShakeInfoListElement>> list) { externalShakeInfoList = list; }
    /// Writes one of its presets back to the scene's list.
    void setShakeInManagerList(int index);

    void onStart() override;
    void onFrame() override;

private:
    static constexpr Vec3 initialTargetPos{};
    static constexpr Vec3 initialTargetEul{};

    bool acceptsState(const std::string& stateName) const;
    bool stateSuitsView() const;
    void bob();
    void startJumpTilt();
    void startLandingTilt();
    Sequence tiltForJump();
    Sequence tiltForLanding();
    Sequence turnTo(Quat target, float speed);
    Sequence turnToRest() { return turnTo(Quat::euler(initialTargetEul), resetSpeed); }
    Sequence returnToRest();
    Sequence holdStill(float length);

    void enterShakeState(const externalShakeInfo& waves);
    bool repeatsRemain() const;
    void releaseShake();
    void raiseShakeEnd();
    Sequence runShake();
    Sequence fadeShake();

    Ref<externalShakeListManager> externalShakeManager;
    std::string defaultState;
    bool stateChanged = false; ///< The return to rest has been started.

    externalShakeInfo currentExternalShakeInfo;
    /// Of the last external shake. A shot changes only the duration, and inherits the rest.
    externalShakeInfo shakeTiming;
    int currentNumberOfRepeatShake = 0;
    bool useShakeEvent = false;
    bool shakeEndOwed = false;
    EventList currentEventAtStart;
    EventList currentEventAtEnd;

    SequenceHandle jumpTilt, landingTilt, reset, shake, shakeFade, hold;
};

} // namespace game
