/*
 * Checks small props and editor tools: a clock, orbiting planets, an object switched by events, a
 * template catalogue and a tool that turns objects. The tests are independent, and each builds
 * what it needs from JSON. Those of the clock, the planets and the switched object need steps to
 * take effect, while the catalogue and the turning tool answer at once.
 */
#include "devices/editor/place_object_in_camera_editor_position_system.h"
#include "devices/editor/templates_manager.h"
#include "devices/props/event_props.h"
#include "devices/props/turning_props.h"
#include "support/game_test.h"

namespace game {
namespace {

using Props = GameTest;

TEST_F(Props, AClockGoesRoundMidnightAndGainsAtMostASecondAFrame) {
    const auto wall = make(R"({"template": "hall/clock", "with": {"hours": 23, "minutes": 59}})");
    const auto time = wall->get<clock>();
    time->seconds = 59;
    time->speed = 1;
    // Just over one second at normal speed takes 23:59:59 to 0:00:00, so the seconds carry into
    // the minutes and those into the hours.
    stepSeconds(1.01f);
    EXPECT_EQ(std::tuple(time->hours, time->minutes, time->seconds), std::tuple(0, 0, 0));
    EXPECT_NEAR(wall->find("minutes")->localEulerAngles().y, 0, 0.01f);
    time->speed = 120;
    step(30);
    // At speed 120 and 60 frames a second, 30 frames are worth 60 clock seconds. With one second
    // at most for each frame, the clock gains 30.
    EXPECT_EQ(time->seconds, 30) << "a fast clock falls behind";
}

TEST_F(Props, APlanetOrbitsFasterNearerTheSunAndOneAtTheSunStays) {
    const auto system = make(R"({"components": {"solarSystem": {"sun": "Sun", "speed": 90, "useDistance": true}},
        "children": [{"name": "Sun"}, {"name": "Near", "tag": "moving", "position": [10, 0, 0]},
                     {"name": "Far", "tag": "moving", "position": [40, 0, 0]},
                     {"name": "Inside", "tag": "moving"}]})");
    stepSeconds(0.5f);
    // The angle around the sun in degrees, measured from the x axis on which the planets start.
    // The checks take its absolute value, so the direction of the orbit does not matter.
    const auto angleOf = [&](const char* name) {
        const Vec3 at = system->find(name)->position();
        return std::atan2(at.z, at.x) * 57.29578f;
    };
    // At 20 units a planet goes at the set speed: twice as fast at 10, half as fast at 40.
    EXPECT_NEAR(std::abs(angleOf("Near")), 90, 2);
    // 90 degrees a second * 20 / 40 is 45, which makes 22.5 degrees in half a second. Near gets
    // 180 a second and so 90 degrees.
    EXPECT_NEAR(std::abs(angleOf("Far")), 22.5f, 1);
    EXPECT_EQ(system->find("Inside")->position(), Vec3::zero);
}

TEST_F(Props, AnObjectShownAndHiddenByEventsRemembersItsState) {
    const auto switcher = make(R"({"components": {"setSceneObjectActiveState": {
        "objectToActive": "Shown", "setInitialState": true, "initialState": false}}, "children": [{"name": "Shown"}]})");
    const auto shown = switcher->find("Shown");
    // The initial state is applied by the end of the first step, so the object is hidden from here
    // on.
    step();
    const auto state = switcher->get<setSceneObjectActiveState>();
    EXPECT_FALSE(shown->isActiveSelf());
    state->changeActiveState();
    EXPECT_TRUE(shown->isActiveSelf());
    EXPECT_TRUE(state->objectActive);
}

TEST_F(Props, ATemplatePathIsTheLastMatchAndTheToolTurnsEachObjectItsWay) {
    const auto catalogue = make(R"({"components": {"templatesManager": {"templateTypeInfoList": [
        {"Name": "Doors", "url": "doors", "templateInfoList": [{"Name": "Gate", "urlName": "gate_a"}]},
        {"Name": "Lifts", "url": "lifts", "templateInfoList": [{"Name": "Gate", "urlName": "gate_b"}]},
        {"Name": "Doors", "url": "more_doors", "templateInfoList": [{"Name": "Gate", "urlName": "gate_c"}]}]}}})");
    const auto templates = catalogue->get<templatesManager>();
    // Two types are named "Doors" and both have a "Gate"; the later one gives the path.
    EXPECT_EQ(templates->getTemplatePath("Doors", "Gate"), "Assets/Korvane/Templates/more_doors/gate_c");
    EXPECT_EQ(templates->getTemplatePath("Doors", "Hatch"), "");
    templates->addTemplateType();
    // The new type is appended after the three from the JSON, so its index is 3.
    templates->addTemplate(3);
    EXPECT_EQ(templates->templateTypeInfoList[3].templateInfoList[0].Name, "New Template");

    const auto placer = make(R"({"components": {"placeObjectInCameraEditorPositionSystem": {
        "objectsToMoveList": ["A", "B"]}}, "children": [{"name": "A"}, {"name": "B", "rotation": [0, 30, 0]}]})");
    // The argument -1 turns each object by -90 degrees from its own rotation: A from 0 to 270, B
    // from 30 to -60, which reads as 300.
    placer->get<placeObjectInCameraEditorPositionSystem>()->rotateObject(-1);
    EXPECT_NEAR(placer->find("A")->eulerAngles().y, 270, 0.01f);
    EXPECT_NEAR(placer->find("B")->eulerAngles().y, 300, 0.01f);
}

} // namespace
} // namespace game
