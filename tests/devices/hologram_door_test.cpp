/*
 * Drives a hologram panel and the door it opens through one small scene. build() makes the door
 * with the panel as its child, adds a player collider and runs one frame. The tests then call the
 * panel's trigger and use methods directly, so nobody has to walk anywhere, and let simulated time
 * pass. Results are read from both ends: the door's own state, and the text, colour and alpha of
 * the panel's widgets. Some steps act on the door alone, and the panel has to follow.
 */
#include "devices/doors/door_system.h"
#include "devices/doors/hologram_door.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace game {
namespace {

/// Seconds from a use until the door starts to open.
constexpr float openDelay = 0.5f;

class HologramDoors : public GameTest {
protected:
    /// A hologram door that slides open in half a second, and its panel with a text, a picture and a frame.
    void build(const std::string& doorSettings = "", const std::string& panelSettings = "") {
        // Doubled braces are literal JSON; the three single pairs take the door settings, the
        // delay and the panel settings in that order. Both settings strings follow a last member,
        // so a non-empty one must begin with a comma.
        const auto made = make(fmt::format(R"({{"name": "Door", "components": {{"doorSystem": {{
            "doorTypeInfo": "hologram", "openSpeed": 2, "tagListToOpen": ["Player"], "hologram": "Panel",
            "doorsInfo": [{{"doorMesh": "Leaf", "openedPosition": "Opened"}}] {}}}}},
            "children": [{{"name": "Leaf"}}, {{"name": "Opened", "position": [1, 0, 0]}},
              {{"name": "Panel", "components": {{"hologramDoor": {{"doorToOpen": "..", "openDelay": {},
                "unlockedText": "OPEN ME", "lockedText": "LOCKED", "openText": "WELCOME", "lockedColor": "#ff0000",
                "tagListToOpen": ["Player"], "hologramText": ["Label"], "holograms": ["Face"] {}}}}},
                "children": [{{"name": "Label", "components": {{"Widget": {{}}, "Text": {{}}}}}},
                  {{"name": "Face", "children": [
                    {{"name": "Picture", "components": {{"Widget": {{}}, "RawImage": {{"color": "#00ffff"}}}}}},
                    {{"name": "Frame", "components": {{"Widget": {{}}, "Image": {{"color": "#0000ff"}}}}}}]}}]}}]}})",
                                           doorSettings, openDelay, panelSettings));
        door = made->get<doorSystem>();
        panel = made->find("Panel")->get<hologramDoor>();
        player = make(R"({"tag": "Player", "components": {"SphereCollider": {}}})")->get<Collider>();
        step();
    }
    std::string shown() const { return panel->object->find("Label")->get<Text>()->text; }
    Color picture() const { return panel->object->find("Face/Picture")->get<RawImage>()->color; }
    float frameAlpha() const { return panel->object->find("Face/Frame")->get<Image>()->color.a; }

    Ref<doorSystem> door;
    Ref<hologramDoor> panel;
    Ref<Collider> player;
};

TEST_F(HologramDoors, AUseFadesThePanelOpensTheDoorLateAndTheCloseBringsThePanelBack) {
    build();
    EXPECT_EQ(shown(), "OPEN ME");
    panel->onTriggerEnter(player);
    EXPECT_EQ(shown(), "WELCOME");
    panel->activateDevice();
    // A second use during the delay must not undo the first: the door still has to end up opened.
    panel->activateDevice();
    // At 0.4 s the delay has 0.1 s left, while a fade of a third of a second is already over, so
    // both checks below can hold.
    stepSeconds(openDelay - 0.1f);
    EXPECT_FALSE(door->doorIsMoving()) << "the door waits for the delay";
    EXPECT_LT(frameAlpha(), 0.05f) << "a fade takes a third of a second";
    stepSeconds(1);
    EXPECT_TRUE(door->isDoorOpened());
    EXPECT_TRUE(panel->openingDoor);

    panel->onTriggerExit(player);
    EXPECT_EQ(shown(), "OPEN ME");
    door->closeDoors();
    // Half a second of sliding and a third of a second of fading fit in here even one after the
    // other.
    stepSeconds(1);
    EXPECT_FALSE(panel->openingDoor);
    EXPECT_GT(frameAlpha(), 0.95f);
}

TEST_F(HologramDoors, ALockedPanelKeepsItsTextSoundsLockedAndTakesItsColoursBackWhenUnlocked) {
    build(R"(, "locked": true)");
    EXPECT_EQ(picture(), Color::red) << "the raw images take the locked colour";
    panel->onTriggerEnter(player);
    EXPECT_EQ(shown(), "LOCKED");
    panel->activateDevice();
    stepSeconds(1);
    EXPECT_FALSE(door->doorIsMoving());

    door->unlockDoor();
    stepSeconds(0.5f);
    EXPECT_EQ(picture(), Color::cyan);
    // The player has not left, yet unlocking brings the unlocked text and not the open text.
    EXPECT_EQ(shown(), "OPEN ME");
    door->lockDoor();
    stepSeconds(0.5f);
    EXPECT_EQ(picture(), Color::red);
    // The comparison covers alpha too, so the frame must be fully visible as well as red.
    EXPECT_EQ(panel->object->find("Face/Frame")->get<Image>()->color, Color::red);
}

TEST_F(HologramDoors, APanelHiddenByADoorThatStartsOpenedComesBackWhenItCloses) {
    build(R"(, "doorState": "opened")");
    EXPECT_EQ(frameAlpha(), 0) << "hidden at no alpha, not below";
    door->closeDoors();
    stepSeconds(1);
    EXPECT_NEAR(frameAlpha(), 1, 0.05f);
    EXPECT_NEAR(picture().a, 1, 0.05f);
}

TEST_F(HologramDoors, OutsideInputOpensWithoutAnyoneThereAndTheNextClosesTheDoor) {
    build();
    panel->openHologramDoorByExternalInput();
    stepSeconds(openDelay + 1);
    EXPECT_TRUE(door->isDoorOpened());
    EXPECT_TRUE(panel->inside) << "it stays in its inside state until the next input";
    // The inside state ends within the call itself; the door still needs its half second to slide
    // shut.
    panel->openHologramDoorByExternalInput();
    EXPECT_FALSE(panel->inside);
    stepSeconds(1);
    EXPECT_TRUE(door->isDoorClosed());
}

TEST_F(HologramDoors, LeavingWhileTheDoorActionIsOffKeepsThePanelInside) {
    // The setting belongs to the door, not the panel, so the panel's handling of an exit depends
    // on its door's state.
    build(R"(, "disableDoorOpenCloseAction": true)");
    panel->onTriggerEnter(player);
    panel->onTriggerExit(player);
    EXPECT_TRUE(panel->inside);
    EXPECT_EQ(shown(), "WELCOME");
}

} // namespace
} // namespace game
