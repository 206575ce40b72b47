/*
 * Checks a laser sight that turns towards the point the camera aims at, by stepping frames in a
 * small scene and reading back the sight's direction, the end of its beam and a contact count. The
 * fixture arms a character, wires the sight to the gun and lets three frames pass, so each test
 * starts from a sight already settled on the wall.
 */
#include "platform/render/line_renderer.h"
#include "weapons/beams/armed_character.h"
#include "weapons/beams/laser_attachment.h"

namespace game {
namespace {

class ContactCounter : public Component {
public:
    int contacts = 0;

    void count() { ++contacts; }
};
COMPONENT(ContactCounter, METHODS(count));

/// A laser sight 0.5 m right of the camera on an aimed weapon, before a wall 10 m ahead.
class LaserSight : public ArmedCharacter {
protected:
    LaserSight() {
        arm();
        wall =
            make(R"({"name": "Wall", "position": [0, 0, 10.5], "components": {"BoxCollider": {"size": [20, 20, 1]}}})");
        eye = make(R"({"name": "Eye"})");
        counter = make(R"({"components": {"ContactCounter": {}}})")->get<ContactCounter>();
        gun->mainCameraTransform = eye;
        gun->aimingInThirdPerson = true;
        const auto lens = make(R"({"name": "Sight", "position": [0.5, 0, 0], "components": {"LineRenderer": {},
            "laserAttachment": {"layer": ["Default"], "laserRotationSpeed": 1000, "sendMessageOnContact": true}}})");
        sight = lens->get<laserAttachment>();
        sight->weaponManager = gun;
        sight->IkWeaponManager = placement;
        // The function is found by its string, so the name must match the one listed for
        // ContactCounter in its COMPONENT line.
        sight->contantFunctions.wire(counter, "count");
        step(3);
    }

    Vec3 beamEnd() const { return sight->object->get<LineRenderer>()->points[1]; }

    Ref<SceneObject> wall;
    Ref<SceneObject> eye;
    Ref<laserAttachment> sight;
    Ref<ContactCounter> counter;
};

TEST_F(LaserSight, AimedItTurnsToThePointUnderTheCrosshair) {
    EXPECT_TRUE(sight->sameObjectFound);
    EXPECT_TRUE(isNear(beamEnd(), {0, 0, 10}, 0.01f));
    EXPECT_EQ(counter->contacts, 1);
}

TEST_F(LaserSight, AnObstacleBeforeTheSightAloneSendsItBackToRest) {
    // The box spans x = 0.3 to 0.7, so the camera's ray at x = 0 misses it, while the sight's line
    // to (0, 0, 10) is at x = 0.4 when z = 2 and runs into it.
    make(R"({"position": [0.5, 0, 2], "components": {"BoxCollider": {"size": [0.4, 0.4, 0.4]}}})");
    step(3);
    EXPECT_FALSE(sight->sameObjectFound);
    EXPECT_FALSE(sight->hittingSurface);
    EXPECT_TRUE(isNear(sight->object->forward(), Vec3::forward, 0.01f));
    EXPECT_TRUE(isNear(beamEnd(), {0.5f, 0, 1000}, 0.1f)) << "a sight that disagrees draws no end on the obstacle";
}

TEST_F(LaserSight, LoweredItComesBackToRestAndNoLongerFollows) {
    gun->aimingInThirdPerson = false;
    step(3);
    EXPECT_TRUE(isNear(sight->object->forward(), Vec3::forward, 0.01f));
}

TEST_F(LaserSight, ItsContactListRunsOnceForEachNewObjectTouched) {
    step(10);
    EXPECT_EQ(counter->contacts, 1);
    wall->setActive(false);
    step(2);
    wall->setActive(true);
    step(2);
    EXPECT_EQ(counter->contacts, 1) << "touching nothing in between does not count";
    // The new box's near face is at z = 4.5, before the wall's at 10, so the beam meets a
    // different object and the count goes from 1 to 2.
    make(R"({"position": [0, 0, 5], "components": {"BoxCollider": {"size": [20, 20, 1]}}})");
    step(3);
    EXPECT_EQ(counter->contacts, 2);
}

TEST_F(LaserSight, SwitchedOffItHidesAndFacesAhead) {
    sight->setLaserEnabledState(false);
    EXPECT_FALSE(sight->object->get<LineRenderer>()->isEnabled());
    EXPECT_TRUE(isNear(sight->object->forward(), Vec3::forward));
}

} // namespace
} // namespace game
