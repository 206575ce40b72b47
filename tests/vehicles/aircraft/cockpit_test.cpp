/*
 * Checks a cockpit display against a vehicle in a two-object scene: a test turns or moves the
 * vehicle, steps the game and reads the display's numbers, texts and hidden objects. The
 * constructor opens the scene, runs one frame and then switches the interface on, so a test starts
 * with a running display. The vehicle's core and gravity components are disabled, so its pose and
 * speed stay as the test sets them. Landing and engine states come in by direct calls and are read
 * without a step.
 */
#include "platform/physics/rigid_body.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/game_test.h"
#include "vehicles/aircraft/ship_interface_info.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {
namespace {

/// A cockpit display on a canvas, measuring an invincible vehicle without weapons.
class Cockpit : public GameTest {
protected:
    Cockpit() {
        // The display finds its parts by path: a leading slash starts at the top of the scene, the
        // others at Screen. Each bar's slider lies below the object that is hidden as a whole, so
        // "Health/Bar" goes with "Health".
        openObjects(R"([{"name": "Vehicle", "components": {
            "RigidBody": {"useGravity": false}, "vehicleGravityControl": {"enabled": false},
            "vehicleHUDManager": {"enabled": false, "healthAmount": 100, "boostAmount": 50, "invincible": true}}},
            {"name": "Screen", "components": {"Canvas": {}, "shipInterfaceInfo": {
            "vehicle": "/Vehicle", "compassEnabled": true, "interfaceCanvas": ".", "healthBar": "Health/Bar",
            "energyBar": "Energy/Bar", "fuelBar": "Fuel/Bar", "north": "N", "south": "S", "east": "E", "west": "W",
            "yawValue": "Yaw", "velocityValue": "Speed", "canLand": "Land", "enginesState": "Engines",
            "healthContent": "Health", "energyContet": "Energy", "fuelContent": "Fuel", "weaponContent": "Weapon",
            "HUDManager": "/Vehicle", "gravityManager": "/Vehicle", "mainRigidbody": "/Vehicle"}},
            "children": [{"name": "Health", "children": [{"name": "Bar", "components": {"Slider": {}}}]},
                         {"name": "Energy", "children": [{"name": "Bar", "components": {"Slider": {}}}]},
                         {"name": "Fuel", "children": [{"name": "Bar", "components": {"Slider": {}}}]},
                         {"name": "Weapon"},
                         {"name": "N", "components": {"Widget": {}}}, {"name": "S", "components": {"Widget": {}}},
                         {"name": "E", "components": {"Widget": {}}}, {"name": "W", "components": {"Widget": {}}},
                         {"name": "Yaw", "components": {"Text": {}}}, {"name": "Speed", "components": {"Text": {}}},
                         {"name": "Land", "components": {"Text": {}}}, {"name": "Engines", "components": {"Text": {}}}]}])");
        display = at("Screen")->get<shipInterfaceInfo>();
        step();
        display->enableOrDisableInterface(true);
    }

    void yawTo(float degrees) {
        at("Vehicle")->setEulerAngles({0, degrees, 0});
        step();
    }

    Ref<shipInterfaceInfo> display;
};

TEST_F(Cockpit, TheHeadingIsWholeDegreesAndFoldsPastHalfATurn) {
    // The heading drops its fraction, 359.9 to 359, and past 180 it folds by a full turn: 359 -
    // 360 = -1. The marks move two units a degree: north by the folded value, -2 * -1 = 2, south
    // by the unfolded one, 360 - 718 = -358.
    yawTo(359.9f);
    EXPECT_EQ(display->compassDirection, 359);
    EXPECT_EQ(display->compassDirectionAux, -1);
    EXPECT_FLOAT_EQ(display->north->offset().x, 2);
    EXPECT_FLOAT_EQ(display->south->offset().x, 360 - 2 * 359);
    // The fold works on the whole number, so 180.5 counts as 180 and stays positive. The text
    // rounds the angle itself, hence 181 beside a heading of 180.
    yawTo(180.5f);
    EXPECT_EQ(display->compassDirection, 180);
    EXPECT_EQ(display->compassDirectionAux, 180);
    EXPECT_EQ(display->yawValue->text, "181 \u00ba") << "whole numbers, rounded, and the ordinal sign";
    yawTo(359.6f);
    EXPECT_EQ(display->yawValue->text, "0 \u00ba") << "just under a full turn reads 0, as the angle runs to 360";
}

TEST_F(Cockpit, ReadOutsAndStatusTextsFollowTheVehicleAndTheController) {
    // The read-out takes the length of the velocity, sqrt(9 + 16) = 5 m/s, times 3.6.
    at("Vehicle")->get<RigidBody>()->setVelocity({3, 0, 4});
    step(2);
    EXPECT_EQ(display->velocityValue->text, "18 km/h") << "5 m/s";
    display->shipCanLand(true);
    display->shipEnginesState(false);
    EXPECT_EQ(display->canLand->text, "YES");
    EXPECT_EQ(display->enginesState->text, "OFF");
}

TEST_F(Cockpit, UnusedReadOutsAreHiddenAndTheSwitchShowsTheCanvas) {
    EXPECT_FALSE(display->hasWeapons);
    EXPECT_FALSE(at("Screen/Weapon")->isActiveSelf());
    EXPECT_FALSE(at("Screen/Health")->isActiveSelf()) << "an invincible vehicle";
    EXPECT_FALSE(at("Screen/Fuel")->isActiveSelf()) << "it uses no fuel";
    EXPECT_TRUE(at("Screen/Energy")->isActiveSelf());
    EXPECT_FLOAT_EQ(display->energyBar->maxValue, 50);
    display->enableOrDisableInterface(false);
    EXPECT_FALSE(display->object->isActiveSelf());
}

} // namespace
} // namespace game
