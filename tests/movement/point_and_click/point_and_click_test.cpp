/*
 * Clicks on the world and taps on the panel's buttons drive a character that walks by navigation
 * mesh. A click sets the walker's targetToReach, walking clears it on arrival, and the panel then
 * offers the element's action. The tests therefore follow one order: open the scene, adjust the
 * element or walker, click, wait for arrival, and then look at the position or the panel. Settings
 * made on the element before open would be lost, since open looks up a new one.
 */
#include "foundation/motor/player_controller.h"
#include "movement/point_and_click/player_nav_mesh_system.h"
#include "movement/point_and_click/point_and_click_element.h"
#include "platform/render/line_renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "support/yard_player_test.h"

namespace game {
namespace {

class PointAndClick : public YardPlayerTest {
protected:
    // The text in objects is pasted in after a trailing comma, as further items of the same JSON
    // list. It can't be empty, hence the default object that does nothing.
    void open(const std::string& objects = R"({"name": "Nothing"})") {
        openFloor(R"({"template": "camera/zone", "with": {"size": [90, 30, 90], "eye": [0, 22, -6], "pitch": 60,
                "view": {"usePointAndClickSystem": true, "smoothCameraTransition": false}}},
            {"template": "devices/switch", "position": [6, 0, 6], "children": [{
                "name": "Element", "layer": "Elements", "children": [{"name": "Place", "position": [0, 0.5, -1]}],
                "components": {"BoxCollider": {"trigger": true, "size": [1, 3, 1]}, "pointAndClickElement": {
                    "objectToUse": "..", "positionForNavMesh": "Place", "useElementTextInfo": true}}}]}, )" +
                  objects);
        walker = hero->get<playerNavMeshSystem>();
        element = at("Switch/Element")->get<pointAndClickElement>();
    }
    void clickElement() { click(element->object->position() + Vec3::up); }
    // Reads arrival from the cleared target, so it also returns true at once when a click was
    // refused. Tests that need the hero in a certain place check the position as well.
    bool arrives() {
        return stepUntil([&] { return !walker->targetToReach; }, 15);
    }

    Ref<playerNavMeshSystem> walker;
    Ref<pointAndClickElement> element;
};

TEST_F(PointAndClick, AFarDeviceNeedsTwoPressesInTime) {
    open();
    walker->useDoubleClickToMoveTowardDevices = true;
    walker->timeBetweenClicks = 0.5f;
    clickElement();
    stepSeconds(1);
    // One second is beyond the limit of 0.5, so this press counts as a new first one. The third
    // press follows at once and completes the pair.
    clickElement();
    EXPECT_FALSE(walker->targetToReach);
    clickElement();
    EXPECT_TRUE(walker->targetToReach);
}

TEST_F(PointAndClick, APickupIsGoneOnceItIsUsed) {
    open();
    element->isPickup = true;
    clickElement();
    ASSERT_TRUE(arrives());
    tap(walker->startUseDeviceButton->path());
    step();
    // A Ref tests false once its object has been destroyed, which is how the used pickup shows.
    EXPECT_FALSE(element);
    EXPECT_FALSE(walker->pointAndClickPanel->isActive());
    EXPECT_FALSE(walker->targetToReach) << "the press went through the panel";
}

TEST_F(PointAndClick, OnlyAFriendIsApproachedSlowly) {
    using Kind = pointAndClickElement::typeOfObject;
    for (const auto& [kind, share] : {std::pair{Kind::friend_, 0.41f}, {Kind::enemy, 1}}) {
        // Opened anew for each kind, so the second approach starts from rest and from the same
        // place as the first.
        open();
        element->elementType = kind;
        clickElement();
        EXPECT_NEAR(hero->get<playerController>()->navMeshMoveInput.length(), share, 0.03f);
    }
}

TEST_F(PointAndClick, APauseStandsStillAndAResumeGoesOn) {
    open();
    click({-10, 0, 8});
    stepSeconds(0.5f);
    walker->pauseAI(true);
    stepSeconds(1);
    // Taken a second after the pause so that the hero has come to a halt; the next second then
    // shows any drift.
    const Vec3 paused = hero->position();
    stepSeconds(1);
    EXPECT_TRUE(isNear(hero->position(), paused, 0.1f));
    walker->pauseAI(false);
    ASSERT_TRUE(arrives());
    EXPECT_TRUE(isNear(hero->position(), {-10, 0, 8}, 0.7f));
}

TEST_F(PointAndClick, AWallIsRefusedOrLeadsToItsFoot) {
    open(R"({"name": "Wall", "position": [-5, 2, 8], "components": {"BoxCollider": {"size": [6, 4, 2]}}})");
    // Refusal is tried first, because a target left over from the accepted click would hide it.
    for (const bool search : {false, true}) {
        walker->searchCorrectSurfaceOnHighAngle = search;
        click({-5, 2, 7});
        EXPECT_EQ(bool(walker->targetToReach), search);
    }
    ASSERT_TRUE(arrives());
    // The wall's front face is at z = 8 - 1 = 7, so the foot is on the ground about half a metre
    // before it.
    EXPECT_TRUE(isNear(hero->position(), {-5, 0, 6.5f}, 0.7f));
}

TEST_F(PointAndClick, AJumpLinkLeadsOntoALedge) {
    // The ledge's top is at y = 0.5 + 0.5 = 1 and its near edge at z = 6. The link runs from (-5,
    // 0, 4.5) to (-5, 1, 7.5), which is on top and 1.5 behind the edge.
    open(R"({"name": "Ledge", "position": [-6, 0.5, 10], "components": {"BoxCollider": {"size": [8, 1, 8]}}},
        {"position": [-5, 0, 4.5], "components": {"JumpLink": {"end": "End"}},
         "children": [{"name": "End", "position": [0, 1, 3]}]})");
    click({-5, 1, 12});
    ASSERT_TRUE(arrives());
    EXPECT_TRUE(isNear(hero->position(), {-5, 1, 12}, 0.7f));
}

TEST_F(PointAndClick, AnOnOffDeviceOffersToCancelOnceItIsStarted) {
    open();
    element->useOnOffDeviceState = true;
    clickElement();
    ASSERT_TRUE(arrives());
    tap(walker->startUseDeviceButton->path());
    EXPECT_FALSE(walker->startUseDeviceButton->isActive());
    EXPECT_EQ(walker->stopToUseDeviceButtonText->text, "Cancel");
    step(60);
    tap(walker->stopToUseDeviceButton->path());
    EXPECT_TRUE(walker->startUseDeviceButton->isActive());
}

TEST_F(PointAndClick, ThePanelNamesTheDeviceAndItsActionInTheChosenLanguage) {
    constexpr int french = 3; // its place in the list of language files
    // Stored before the language object is spawned and the scene opened, so that both find the
    // choice when they start.
    Preferences::setInt("language_selected", french);
    spawn("front/languages");
    open();
    element->useOnOffDeviceState = true;
    clickElement();
    ASSERT_TRUE(arrives());
    EXPECT_EQ(walker->elementNameText->text, "Interrupteur");
    EXPECT_EQ(walker->startUseDeviceButtonText->text, "Allumer");
    tap(walker->startUseDeviceButton->path());
    EXPECT_EQ(walker->stopToUseDeviceButtonText->text, "Annuler");
}

TEST_F(PointAndClick, ThePanelDescribesTheElementInTheChosenLanguage) {
    // The brackets tell a text that went through the lookup from one shown as it is.
    Translation::setLookup([](const std::string& text) { return "[" + text + "]"; });
    open();
    element->elementTextInfo = "It works the lamp on the post.";
    clickElement();
    ASSERT_TRUE(arrives());
    EXPECT_EQ(walker->elementInfoText->text, "[It works the lamp on the post.]");
}

TEST_F(PointAndClick, APressOnABodyLeadsBelowItAndOneOutOfReachStopsShort) {
    open(R"({"position": [-6, 3, 4], "components": {"BoxCollider": {}, "RigidBody": {"kinematic": true}}},
        {"position": [0, 2, 10], "components": {"BoxCollider": {"size": [6, 4, 6]}}})");
    click({-6, 3.5f, 4});
    ASSERT_TRUE(arrives());
    EXPECT_TRUE(isNear(hero->position(), {-6, 0, 4}, 0.8f));

    click({0, 4, 10});
    // No link leads onto this box, whose top is at y = 4. A fixed wait is used instead of arrives,
    // since the result to check is a yellow line and a walker that has stopped giving input.
    stepSeconds(4);
    EXPECT_EQ(walker->lineRenderer->startColor, Color::yellow);
    EXPECT_EQ(hero->get<playerController>()->navMeshMoveInput, Vec3::zero);
}

} // namespace
} // namespace game
