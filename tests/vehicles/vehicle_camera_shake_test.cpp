/*
 * Checks how a camera shake component turns the eye it is given, using two named states: Boost,
 * started by name, and Shot, which external shakes write their values into. The fixture links the
 * eye to the component, and the tests start, stop or overwrite a state, let frames pass, and
 * compare the eye's local rotation with rest.
 */
#include "support/game_test.h"
#include "vehicles/camera/vehicle_camera_shake.h"

namespace game {
namespace {

class VehicleCameraShake : public GameTest {
protected:
    // The fields text is spliced between two other JSON members, so it must hold at least one
    // member and carry no trailing comma.
    void open(const std::string& fields = R"("headBobEnabled": true)") {
        openObjects(fmt::format(R"([{{"name": "Eye"}}, {{"name": "Rig", "components": {{"vehicleCameraShake": {{
            "ResetSpeed": 2, "externalForceStateName": "Shot", {},
            "bobStatesList": [{{"Name": "Boost", "eulAmount": [3, 3, 0], "eulSpeed": [20, 20, 0], "eulSmooth": 10,
                                "stateEnabled": true}},
                              {{"Name": "Shot", "eulAmount": [1, 0, 0], "eulSpeed": [30, 0, 0], "eulSmooth": 10,
                                "stateEnabled": true}}]}}}}}}])",
                                fields));
        shake = at("Rig")->get<vehicleCameraShake>();
        eye = at("Eye");
        shake->getCurrentCameraTransform(eye);
    }

    // The comparison is exact, so easing back has to finish on the identity rotation and not
    // merely come close.
    bool eyeAtRest() const { return eye->localRotation() == Quat::identity; }

    // The amount, speed and smoothing all differ from those Shot has in the scene (4 for 1, 25 for
    // 30, 8 for 10), so a value that was not copied shows up.
    externalShakeInfo hit() const {
        externalShakeInfo info;
        info.shakeRotation = {4, 0, 0};
        info.shakeRotationSpeed = {25, 0, 0};
        info.shakeRotationSmooth = 8;
        info.shakeDuration = 0.5f;
        return info;
    }

    Ref<vehicleCameraShake> shake;
    Ref<SceneObject> eye;
};

TEST_F(VehicleCameraShake, AStatePlaysByNameAndEasesBackToRestWhenStopped) {
    open();
    step(10);
    EXPECT_TRUE(eyeAtRest()) << "nothing plays before a state is chosen";
    shake->startShake("Boost");
    step(10);
    EXPECT_FALSE(eyeAtRest());
    EXPECT_TRUE(shake->bobStatesList[0]->isCurrentState);
    shake->stopShake();
    stepSeconds(0.6f);
    EXPECT_TRUE(eyeAtRest()) << "half a second at ResetSpeed 2";
}

TEST_F(VehicleCameraShake, WithTheBobSwitchedOffAStateIsChosenButTheCameraNeverMoves) {
    open(R"("headBobEnabled": false)");
    shake->startShake("Boost");
    step(10);
    EXPECT_TRUE(shake->shakingActive);
    EXPECT_TRUE(eyeAtRest());
}

TEST_F(VehicleCameraShake, AnExternalShakeOverwritesItsStateAndEndsAfterItsDuration) {
    open();
    shake->setExternalShakeState(hit());
    const auto shot = shake->bobStatesList[1];
    EXPECT_EQ(shake->playerBobState, shot);
    EXPECT_EQ(shot->eulAmount, Vec3(4, 0, 0));
    EXPECT_EQ(shot->eulSmooth, 8);
    EXPECT_TRUE(shake->externalShake);
    // The shake lasts 0.5 s, so this ends just after it, and both flags must have dropped by then.
    stepSeconds(0.55f);
    EXPECT_FALSE(shake->externalShake || shake->shakingActive);
    // A later start of that state plays the values it was last given.
    shake->startShake("Shot");
    EXPECT_EQ(shake->playerBobState->eulSpeed, Vec3(25, 0, 0));
}

TEST_F(VehicleCameraShake, AnExternalShakeWithoutItsStateLeavesThePlayingStateAlone) {
    open();
    // The name now matches neither state, so the hit has nowhere to put its values and Boost must
    // keep both its place and its numbers.
    shake->externalForceStateName = "Missing";
    shake->startShake("Boost");
    shake->setExternalShakeState(hit());
    const auto boost = shake->bobStatesList[0];
    EXPECT_EQ(shake->playerBobState, boost);
    EXPECT_EQ(boost->eulAmount, Vec3(3, 3, 0)) << "the boost's wobble is not overwritten";
    EXPECT_FALSE(shake->externalShake);
}

} // namespace
} // namespace game
