#include "foundation/devices/using_devices_system.h"
#include "foundation/motor/player_controller.h"
#include "movement/traversal/jetpack_system.h"
#include "platform/animation/animator.h"
#include "platform/render/renderer.h"
#include "platform/ui/text.h"
#include "play/garage/garage_rider.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/camera/vehicle_camera_shake.h"

namespace game {
namespace {

/// How the hero rides each vehicle of the garage.
class Riders : public GarageRiderTest {
protected:
    std::string pose() const { return hero->get<Animator>()->stateName(); }
    float headHeight() const { return hero->get<Animator>()->bone(HumanBone::Head)->position().y; }
};

// The seats only bend the limbs; the rider's animator sits the body down, or stands it on a board, and lets it walk
// again on getting off.
TEST_F(Riders, EachRiderSitsOrStandsAsItsVehicleAsksAndWalksOffAgain) {
    struct Ride {
        std::string vehicle;
        float side; // metres from the vehicle's middle to stand at, within its trigger and clear of its wings
        std::string pose;
    };
    const Ride rides[] = {
        {"Car/Car", 2.2f, "Seated"},           {"Motorbike/Motorbike", 2.2f, "Seated"},
        {"Hover/Board", 2.2f, "Riding Upright"}, {"Hover/Hovercraft", 3.2f, "Seated"},
        {"Hover/Flyer", 2.2f, "Seated"},       {"Air/Aircraft", 2.5f, "Seated"},
    };
    openStation("Car", {0, 0, -6});
    for (const Ride& ride : rides) {
        getOn(ride.vehicle, ride.side);
        EXPECT_EQ(pose(), ride.pose) << ride.vehicle;
        press("E");
        stepSeconds(2);
        EXPECT_FALSE(body->get<vehicleHUDManager>()->isVehicleBeingDriven()) << ride.vehicle;
        EXPECT_EQ(pose(), "Grounded") << ride.vehicle << ": off and on its feet";
    }
}

// Walked up to, each vehicle's prompt says what E does and names the vehicle as its core does: "Drive" above "Car".
// Every one of them read "Vehicle".
TEST_F(Riders, EachVehiclesPromptNamesIt) {
    const struct {
        std::string vehicle;
        float side;
        std::string action;
    } prompts[] = {
        {"Car/Car", 2.2f, "Drive"},     {"Motorbike/Motorbike", 2.2f, "Drive"}, {"Sphere/Sphere", 2.2f, "Drive"},
        {"Hover/Board", 2.2f, "Drive"}, {"Hover/Hovercraft", 3.2f, "Drive"},    {"Hover/Flyer", 2.2f, "Drive"},
        {"Air/Aircraft", 2.5f, "Drive"}, {"Turret/Turret", 2.2f, "Use"},
    };
    openStation("Car", {0, 0, -6});
    const auto user = hero->get<usingDevicesSystem>();
    for (const auto& prompt : prompts) {
        const Ref<SceneObject> vehicle = at("Stations/" + prompt.vehicle + "/Body");
        hero->setPose(vehicle->position() - vehicle->right().withY(0).normalized() * prompt.side + Vec3{0, 0.2f, 0},
                      Quat::look(vehicle->right().withY(0)));
        stepSeconds(0.7f);
        ASSERT_EQ(user->objectToUse, vehicle) << prompt.vehicle;
        EXPECT_EQ(user->objectNameText->text, vehicle->get<vehicleHUDManager>()->getVehicleName());
        EXPECT_EQ(user->actionText->text, prompt.action) << prompt.vehicle;
    }
}

// The sphere hides its rider, and shows him again as he got in: the jetpack that he owns but has not put on stays out
// of sight, as it was.
TEST_F(Riders, TheSpheresRiderGetsOffWithoutTheJetpackThatHeDidNotWear) {
    openStation("Sphere", {0, 0, -6});
    const auto pack = hero->get<jetpackSystem>();
    ASSERT_TRUE(pack->jetpackEnabled);
    ASSERT_FALSE(pack->jetpack->isActiveSelf());
    getOn("Sphere/Sphere", 2.2f);
    EXPECT_FALSE(hero->get<playerController>()->characterMeshSceneObject->isActive()) << "hidden in the sphere";
    hold("W", 2);
    press("E");
    stepSeconds(2);
    ASSERT_FALSE(body->get<vehicleHUDManager>()->isVehicleBeingDriven());
    EXPECT_TRUE(hero->get<playerController>()->characterMeshSceneObject->isActive()) << "seen again";
    EXPECT_FALSE(pack->jetpack->isActiveSelf()) << "without the tanks";
}

// A standing hero's head would come out through the car's roof; seated, it stays below it, from the frame in which
// he sits: a pose that faded from standing into the seated one put it through the roof as it began.
TEST_F(Riders, TheCarsDriverKeepsItsHeadUnderTheRoof) {
    openStation("Car", {0, 0, -6});
    getOn("Car/Car", 2.2f);
    const float roof = body->find("Chassis")->get<Renderer>()->bounds().max.y;
    // The hero stands 1.8 tall with its head bone at 1.57: the skull's top is 0.23 above the bone.
    EXPECT_LT(headHeight() + 0.23f, roof);

    press("E");
    stepSeconds(1.5f);
    const auto core = body->get<vehicleHUDManager>();
    ASSERT_FALSE(core->isVehicleBeingDriven());
    drive("key E down");
    ASSERT_TRUE(stepUntil([&] { return core->isVehicleBeingDriven(); }, 0.5f)) << "in again";
    drive("key E up");
    float highest = headHeight();
    for (int frame = 0; frame < 30; ++frame) {
        step();
        highest = std::max(highest, headHeight());
    }
    EXPECT_LT(highest + 0.23f, roof) << "as he sits down";
}

// The car's view behind follows it and sets no view of its own: taken again from the driver's seat, it is no longer
// the first person, and a hit shakes it as a view behind. It shook as the driver's eyes do, half as hard again.
TEST_F(Riders, TheCarsViewBehindTakenFromTheSeatShakesAsAViewBehind) {
    openStation("Car", {0, 0, -6});
    getOn("Car/Car", 2.2f);
    const Ref<vehicleCameraController> view = at("Stations/Car/Car/Camera Rig")->get<vehicleCameraController>();
    press("V");
    ASSERT_TRUE(stepUntil([&] { return view->isFirstPerson; }, 1)) << "in the driver's seat";
    press("V");
    stepSeconds(0.5f);
    ASSERT_TRUE(view->currentState.cameraFixed) << "behind it again";
    EXPECT_FALSE(view->isFirstPerson);

    body->get<vehicleHUDManager>()->damageVehicle(5); // a hit, from whatever
    const externalShakeInfo& behind = view->shakeSettings.thirdPersonDamageShake;
    EXPECT_EQ(view->shakingManager->playerBobState->eulAmount, behind.shakeRotation);
}

} // namespace
} // namespace game
