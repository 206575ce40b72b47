// Carrying a box in the hands, at the carry station of the range, in both views.

#include "platform/physics/rigid_body.h"
#include "powers/grab/grab_objects.h"
#include "support/range_player_test.h"

namespace game {
namespace {

using Carry = RangePlayerTest;

TEST_F(Carry, TheBoxRidesInTheHandsInBothViewsAndIsSetDown) {
    openStation("Carry", {0, 0, 0.5f});
    const auto grab = hero->get<grabObjects>();
    const Ref<SceneObject> box = station->find("Box");
    walkTo(2.4f);
    // Checked before F7 so that a box out of reach fails here and not later as a failed carry.
    ASSERT_EQ(grab->currentPhysicalObjectToGrabFound, box) << "the box offers itself to the character beside it";
    press("F7");
    stepSeconds(0.6f);
    ASSERT_TRUE(grab->isCarryingPhysicalObject());
    EXPECT_EQ(box->parent(), Ref<SceneObject>(grab->placeToCarryPhysicalObjectsThirdPerson));
    // Kinematic while carried, so gravity and contacts don't move the body and it keeps to the
    // hand that is its parent.
    EXPECT_TRUE(box->get<RigidBody>()->isKinematic());
    drive("shot {}carry_third_person.png", testing::TempDir());

    // The change of view hands the box from one carrying place to the other without setting it
    // down. The second V checks the way back, so neither parent may be left stale.
    press("V");
    stepSeconds(1);
    EXPECT_EQ(box->parent(), Ref<SceneObject>(grab->placeToCarryPhysicalObjectsFirstPerson)) << "it follows the view";
    drive("shot {}carry_first_person.png", testing::TempDir());
    press("V");
    stepSeconds(1);
    EXPECT_EQ(box->parent(), Ref<SceneObject>(grab->placeToCarryPhysicalObjectsThirdPerson));

    press("F8");
    step(2);
    EXPECT_FALSE(grab->isCarryingPhysicalObject());
    // The body must be given back to the simulation, or the box would hang in the air and the
    // height check below would fail.
    EXPECT_FALSE(box->get<RigidBody>()->isKinematic());
    stepSeconds(1);
    EXPECT_LT(box->position().y, 0.5f) << "it falls to the ground";
    drive("shot {}carry_dropped.png", testing::TempDir());
}

} // namespace
} // namespace game
