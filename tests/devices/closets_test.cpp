/*
 * Checks chests whose drawers slide out and show or hide their contents, and a roof that fades
 * away and returns. The fixture builds a chest from JSON; tests name a drawer by its scene object,
 * ask for a change of state and step the clock past its travel. Flags, positions and contents are
 * then read back from the door list, where index 0 is the upper drawer and 1 the lower.
 */
#include "devices/closets/closet_system.h"
#include "devices/closets/open_structure.h"
#include "foundation/events/simple_action_button.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "support/game_test.h"

namespace game {
namespace {

/// A drawer slides half a metre at a metre a second.
constexpr float travel = 0.5f;

class Closets : public GameTest {
protected:
    /// A chest of two drawers, the upper holding a cup, both in one group.
    Ref<closetSystem> chest(const std::string& upperExtra = "") {
        // The doubled braces are literal ones for fmt. The extra settings follow the last entry of
        // the upper drawer, so they must start with a comma or be empty.
        const auto made = make(fmt::format(R"({{"components": {{"closetSystem": {{"closetDoorList": [
            {{"Name": "Upper", "openSpeed": 1, "doorTransform": "Upper", "openedPosition": "Upper Out",
              "objectsInDoor": ["Upper/Cup"], "othersDoors": ["Lower"] {}}},
            {{"Name": "Lower", "openSpeed": 1, "doorTransform": "Lower", "openedPosition": "Lower Out",
              "othersDoors": ["Upper"]}}]}}}},
            "children": [{{"name": "Upper", "position": [0, 1, 0], "children": [{{"name": "Cup", "active": false}}]}},
              {{"name": "Upper Out", "position": [0, 1, {}]}}, {{"name": "Lower"}},
              {{"name": "Lower Out", "position": [0, 0, {}]}}]}})",
                                           upperExtra, travel, travel));
        step();
        return made->get<closetSystem>();
    }
    static Ref<SceneObject> part(Ref<closetSystem> closet, const std::string& path) {
        return closet->object->find(path);
    }
};

TEST_F(Closets, ADrawerShowsWhatItHoldsAndHidesItOnceTheWholeGroupIsShut) {
    const auto closet = chest();
    const auto upper = part(closet, "Upper"), cup = part(closet, "Upper/Cup");
    closet->changeDoorOpenCloseState(upper);
    EXPECT_TRUE(cup->isActiveSelf()) << "shown as the opening starts";
    // Half a metre at 1 m/s takes 0.5 s; the extra 0.1 s leaves room for the arrival to register.
    stepSeconds(travel + 0.1f);
    EXPECT_TRUE(isNear(upper->position(), {0, 1, travel}));
    EXPECT_TRUE(closet->closetDoorList[0]->opened);

    closet->changeDoorOpenCloseState(upper);
    stepSeconds(travel + 0.1f);
    EXPECT_TRUE(closet->closetDoorList[0]->closed);
    EXPECT_TRUE(cup->isActiveSelf()) << "the lower drawer was never closed in play";
    // Set by hand in place of opening and closing the lower drawer. The flag is not set at the
    // start, and the cup is hidden only when both drawers of the group have it.
    closet->closetDoorList[1]->closed = true;
    closet->changeDoorOpenCloseState(upper);
    stepSeconds(travel + 0.1f);
    closet->changeDoorOpenCloseState(upper);
    stepSeconds(travel + 0.1f);
    EXPECT_FALSE(cup->isActiveSelf());
}

TEST_F(Closets, AUseDuringTheOpeningStartsItAgainFromWhereTheDrawerIs) {
    const auto closet = chest();
    const auto upper = part(closet, "Upper");
    closet->changeDoorOpenCloseState(upper);
    stepSeconds(travel / 2);
    const float halfway = upper->position().z;
    // The drawer is about 0.25 m out and does not count as opened yet, so this use asks for the
    // opening again, not for a closing.
    closet->changeDoorOpenCloseState(upper);
    step();
    EXPECT_GE(upper->position().z, halfway) << "still opening, since it was not yet opened";
    stepSeconds(travel);
    EXPECT_TRUE(closet->closetDoorList[0]->opened);
}

TEST_F(Closets, ADrawerThatMayNotOpenShowsItsCupButStaysAndOneAlreadyThereOrWithoutSpeedArrivesAtOnce) {
    const auto locked = chest(R"(, "canBeOpened": false)");
    locked->changeDoorOpenCloseState(part(locked, "Upper"));
    stepSeconds(1);
    EXPECT_TRUE(part(locked, "Upper/Cup")->isActiveSelf());
    EXPECT_TRUE(isNear(part(locked, "Upper")->position(), {0, 1, 0}));
    EXPECT_FALSE(locked->closetDoorList[0]->opened);

    const auto still = chest();
    // With the drawer as its own marker the distance is zero, and the next step must already
    // report the arrival.
    still->closetDoorList[0]->openedPosition = part(still, "Upper");
    still->changeDoorOpenCloseState(part(still, "Upper"));
    step();
    EXPECT_TRUE(still->closetDoorList[0]->opened) << "nothing to travel: no endless wait, no NaN";
    EXPECT_TRUE(isNear(part(still, "Upper")->position(), {0, 1, 0}));

    const auto stalled = chest();
    // At speed zero no finite travel time exists, so the drawer has to stand at its marker, 0.5 m
    // out, after a single step.
    stalled->closetDoorList[0]->openSpeed = 0;
    stalled->changeDoorOpenCloseState(part(stalled, "Upper"));
    step();
    EXPECT_TRUE(isNear(part(stalled, "Upper")->position(), {0, 1, travel})) << "no speed: there at once, not never";
}

TEST_F(Closets, AnObjectIsStoredOnceInAnOpenedDrawerThatThenCarriesIt) {
    const auto closet = chest();
    const auto upper = part(closet, "Upper");
    const auto spoon = make(R"({"name": "Spoon"})");
    const auto button = make(R"({"components": {"simpleActionButton": {}}})");
    // The closet is given the button, not the spoon, and finds what to store through
    // objectToActive. The object is set first and the drawer named afterwards, for storing as for
    // removing.
    button->get<simpleActionButton>()->objectToActive = spoon;
    closet->setObjectToAddToCloset(button);
    closet->addObjectToCloset(upper);
    EXPECT_FALSE(closet->closetDoorList[0]->objectsInDoor.contains(spoon)) << "the drawer is shut";

    closet->changeDoorOpenCloseState(upper);
    stepSeconds(travel + 0.1f);
    // The object set while the drawer was shut is still remembered, so it need not be set again.
    // The repeated call must not add a duplicate.
    closet->addObjectToCloset(upper);
    closet->addObjectToCloset(upper);
    EXPECT_EQ(closet->closetDoorList[0]->objectsInDoor.size(), 2) << "the cup and the spoon, once";
    EXPECT_EQ(spoon->parent(), upper);
    closet->setObjectToRemoveFromCloset(button);
    closet->removeObjectFromCloset(upper);
    EXPECT_FALSE(closet->closetDoorList[0]->objectsInDoor.contains(spoon));
}

TEST_F(Closets, ARoofFadesOutInTwoSecondsLosingItsColliderAndComesBackPlain) {
    const auto roof = make(R"({"components": {"MeshRenderer": {}, "BoxCollider": {}}})");
    const auto fade = make(R"({"components": {"openStructure": {}}})");
    fade->get<openStructure>()->objectsToFade = {roof};
    const auto material = [&] { return roof->get<Renderer>()->materialAt(0); };
    step();
    fade->get<openStructure>()->changeStructureState();
    stepSeconds(1);
    // One of the two seconds leaves about half the alpha. The collider still stands, as it goes
    // only at the end of the fade.
    EXPECT_NEAR(material().color.a, 0.5f, 0.02f);
    EXPECT_EQ(material().shader, Shader::seeThrough);
    EXPECT_TRUE(roof->get<Collider>()->isEnabled());
    stepSeconds(1.1f);
    EXPECT_FALSE(roof->get<Collider>()->isEnabled());
    EXPECT_FALSE(fade->get<openStructure>()->activate);

    // The same call brings the roof back. The shader must end as the plain one, not stay
    // see-through at full alpha.
    fade->get<openStructure>()->changeStructureState();
    stepSeconds(2.1f);
    EXPECT_TRUE(roof->get<Collider>()->isEnabled());
    EXPECT_EQ(material().shader, Shader::lit);
    EXPECT_EQ(material().color, Color::white);
}

} // namespace
} // namespace game
