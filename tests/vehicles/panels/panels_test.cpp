/*
 * Presses the elements of a vehicle's control panel and of its HUD by direct calls, and checks the
 * values they send and the state they leave. The panel tests build a small interface from JSON,
 * wire its events to the fixture's two vectors, and step a frame before showing it, because
 * presses before that frame are ignored. The menu tests load the common HUD template and give it a
 * list of input actions or a vehicle to act on.
 */
#include "foundation/input/input_action_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/game_test.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/panels/vehicle_hud_info.h"
#include "vehicles/panels/vehicle_interface.h"

namespace game {
namespace {

// Listeners added in makePanel() append to `bools` and `amounts`, so a test can compare both what
// was sent and in what order.
class ControlPanel : public GameTest {
protected:
    /// A panel with a ranged slider, a button and a bar that hold values, and a plain button.
    Ref<vehicleInterface> makePanel() {
        // The elements differ in their flags: the throttle sends an amount scaled by its range,
        // the lights start off and the heater on, and the horn sends no value.
        const auto root = make(R"({"name": "Panel", "children": [
            {"name": "Canvas", "components": {"Canvas": {}}, "children": [
              {"name": "Throttle", "components": {"Widget": {}, "Slider": {}}},
              {"name": "Lights", "components": {"Widget": {}, "Button": {}}},
              {"name": "Heater", "components": {"Widget": {}, "ScrollBar": {}}},
              {"name": "Horn", "components": {"Widget": {}, "Button": {}}},
              {"name": "Readout", "components": {"Widget": {}, "Text": {}}}]}],
            "components": {"vehicleInterface": {"interfaceCanvas": "Canvas", "interfaceElementList": [
              {"Name": "Throttle", "uiElement": "Canvas/Throttle", "eventSendValues": true, "containsAmount": true,
               "containsRange": true, "range": [0, 200], "currentAmountValue": 100, "setValueOnText": true,
               "valuetText": "Canvas/Readout"},
              {"Name": "Lights", "uiElement": "Canvas/Lights", "eventSendValues": true, "containsBool": true,
               "disableWhenVehicleOff": true},
              {"Name": "Heater", "uiElement": "Canvas/Heater", "eventSendValues": true, "containsBool": true,
               "currentBoolValue": true, "disableWhenVehicleOff": true},
              {"Name": "Horn", "uiElement": "Canvas/Horn"}]}}})");
        const auto panel = root->get<vehicleInterface>();
        for (const auto& element : panel->interfaceElementList) {
            element->eventToCallBool.wire(panel, "updateComponent"); // They fire only with a listener wired.
            // The name, not the element: a listener that held its own element would keep both alive for ever.
            element->eventToCallBool.subscribe(panel, [this, name = element->Name](bool value) {
                bools.push_back({name, value});
            });
            element->eventToCallAmount.wire(panel, "updateComponent");
            element->eventToCallAmount.subscribe(panel, [this](float value) { amounts.push_back(value); });
        }
        // The panel sets itself up on its first frame, so this must come before it is shown or
        // pressed.
        step();
        panel->enableOrDisableInterface(true);
        // Anything sent while the panel was being shown is dropped, so that the tests see the
        // results of their own presses.
        bools.clear();
        return panel;
    }

    // The element's name and the value it sent, in the order of sending.
    std::vector<std::pair<std::string, bool>> bools;
    // These carry no name, since the throttle is the one element here that holds an amount.
    std::vector<float> amounts;
};

TEST_F(ControlPanel, ElementsSendTheirValuesAndPutThemBackWhenHidden) {
    const auto panel = makePanel();
    const auto canvas = panel->interfaceCanvas;
    // A start amount of 100 in the range 0 to 200 puts the slider at 100 / 200 = 0.5.
    EXPECT_EQ(canvas->find("Throttle")->get<Slider>()->value(), 0.5f) << "its start value over the range";

    // Moving the slider does not stand in for a press: the amount goes out with the call below, as
    // 0.25 x 200 = 50.
    canvas->find("Throttle")->get<Slider>()->setValue(0.25f);
    panel->checkPressedUIElememt(canvas->find("Throttle"));
    EXPECT_EQ(amounts, std::vector<float>{50});
    EXPECT_EQ(canvas->find("Readout")->get<Text>()->text, "50");

    // The lights start off and flip with each press, so three presses send on, off, on and leave
    // them on for the hiding below.
    panel->checkPressedUIElememt(canvas->find("Lights"));
    panel->checkPressedUIElememt(canvas->find("Lights"));
    panel->checkPressedUIElememt(canvas->find("Lights"));
    canvas->find("Heater")->get<ScrollBar>()->setValue(0.3f);
    panel->checkPressedUIElememt(canvas->find("Heater"));
    EXPECT_EQ(bools, (std::vector<std::pair<std::string, bool>>{
                         {"Lights", true}, {"Lights", false}, {"Lights", true}, {"Heater", true}}));
    bools.clear();

    panel->enableOrDisableInterface(false);
    EXPECT_FALSE(canvas->isActive());
    // Hiding sends the start values of the two elements marked disableWhenVehicleOff, in list
    // order. The heater therefore sends true, because it started on.
    EXPECT_EQ(bools, (std::vector<std::pair<std::string, bool>>{{"Lights", false}, {"Heater", true}}));
    // The bar was left at 0.3, so this also shows that hiding redraws the element as well as
    // sending its value.
    EXPECT_EQ(canvas->find("Heater")->get<ScrollBar>()->value(), 1) << "a bar shows on as 1";
}

TEST_F(ControlPanel, PressesBeforeTheFirstFrameAreIgnored) {
    const auto root = make(R"({"components": {"vehicleInterface": {"interfaceElementList": [{"Name": "A"}]}}})");
    const auto panel = root->get<vehicleInterface>();
    // No frame has been stepped since the panel was made, so the call must return without starting
    // the set-up itself.
    panel->checkPressedUIElememt(root);
    EXPECT_FALSE(panel->startInitialized);
}

TEST_F(ControlPanel, APanelIsHeldByOnePressAndLetGoByTheNext) {
    const auto panel = makePanel();
    const auto home = createObject("Home");
    const auto carrier = createObject("Carrier");
    const auto card = createObject("Card", home);
    card->setPosition({1, 2, 3});
    panel->useInterfacePanelInfoList = true;
    panel->interfacePanelParent = carrier;
    panel->interfacePanelInfoList.add({.Name = "Card", .uiRectTransform = card, .panelParent = home});
    // The vehicle has a seat system but no passengers, which lets the panel look for a driver and
    // find none.
    panel->HUDManager = make(R"({"components": {"vehicleHUDManager": {"IKDrivingManager": "Seats"}},
                                 "children": [{"name": "Seats", "components": {"IKDrivingSystem": {}}}]})")
                            ->get<vehicleHUDManager>();

    panel->setMoveInterfacePanelPressed(card);
    EXPECT_TRUE(panel->interfacePanelSelected && panel->movingPanel);
    // While held, the card hangs under the carrier and so follows it; its world position must
    // survive the change of parent.
    EXPECT_EQ(card->parent(), carrier);
    EXPECT_TRUE(isNear(card->position(), {1, 2, 3})) << "it keeps its place";
    EXPECT_FALSE(panel->playerInput) << "nobody drives: no look input reaches it";
    // The second press lets go even though it is the rotate call: the card returns to its own
    // parent, and both mode flags stay set.
    panel->setRotateInterfacePanelPressed(card);
    EXPECT_FALSE(panel->interfacePanelSelected);
    EXPECT_TRUE(panel->movingPanel && panel->rotatingPanel);
    EXPECT_EQ(card->parent(), home);
}

class ControlsMenu : public GameTest {};

TEST_F(ControlsMenu, ListsTheMarkedActionsAndOnlyThose) {
    const auto hud = make(R"({"template": "vehicles/common/hud"})")->get<vehicleHUDInfo>();
    const auto actions = make(R"({"components": {"inputActionManager": {"multiAxesList": [
        {"axesName": "Vehicle", "axes": [
          {"Name": "Eject", "showInControlsMenu": true, "keyButton": "X"},
          {"Name": "Hidden"},
          {"Name": "Horn", "showInControlsMenu": true, "keyButton": "H"}]}]}}})")
                             ->get<inputActionManager>();
    step();
    // Filling the list twice shows that the rows are rebuilt: appending would give four the second
    // time.
    for (int again = 0; again < 2; ++again) {
        hud->setControlList(actions);
        ASSERT_EQ(hud->actionList.size(), 2) << "the old rows go";
        // The unmarked action between the two marked ones leaves no gap, so the horn has index 1.
        EXPECT_EQ(hud->actionList[1]->name(), "Horn");
        EXPECT_EQ(hud->actionList[1]->find("Action")->get<Text>()->text, "Horn");
        EXPECT_EQ(hud->actionList[1]->find("Key/Text")->get<Text>()->text, "H");
    }
    // Filling the list must not open the menu.
    EXPECT_FALSE(hud->vehicleControlsMenu->isActiveSelf());
}

TEST_F(ControlsMenu, CommandsActOnlyOnADrivenWholeVehicle) {
    const auto hud = make(R"({"template": "vehicles/common/hud"})")->get<vehicleHUDInfo>();
    const auto car = make(R"({"components": {
        "vehicleHUDManager": {"healthAmount": 100, "vehicleCameraManager": ".", "IKDrivingManager": "Seats"},
        "inputActionManager": {},
        "vehicleCameraController": {"vehicle": ".", "hudManager": ".", "actionManager": ".", "IKDrivingManager": "Seats",
          "currentStateName": "Third Person", "vehicleCameraStates": [{"name": "Third Person",
            "pivotTransform": "Pivot", "cameraTransform": "Pivot/Camera", "enabled": true}]}},
        "children": [{"name": "Pivot", "children": [{"name": "Camera"}]},
                     {"name": "Seats", "components": {"IKDrivingSystem": {"vehicle": "..", "HUDManager": ".."}}}]})");
    step();
    const auto core = car->get<vehicleHUDManager>();
    // No vehicle has been given to the HUD yet, so this command and the next must pass without
    // one.
    hud->closeControlsMenu();
    hud->damageCurrentVehicle(10);
    hud->setCurrentVehicleHUD(car);
    hud->damageCurrentVehicle(10);
    EXPECT_EQ(core->healthAmount, 100) << "nobody drives it";
    core->isBeingDriven = true;
    hud->damageCurrentVehicle(10);
    hud->setInfiniteStatCurrentVehicleState(true);
    // Of the three calls for 10 damage, the one made while the vehicle was driven counts: 100 - 10
    // = 90.
    EXPECT_EQ(core->healthAmount, 90);
    // One call switches on all three: no damage, endless boost and endless fuel.
    EXPECT_TRUE(core->invincible && core->infiniteBoost && core->infiniteFuel);
}

} // namespace
} // namespace game
