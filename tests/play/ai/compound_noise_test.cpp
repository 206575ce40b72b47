// A box thrown in the compound is heard where it lands: a ring grows there and the guard walks to it.

#include "ai/brain/find_objectives_system.h"
#include "ai/navigation/ai_nav_mesh.h"
#include "ai/noise/noise_system.h"
#include "devices/noise/noise_mesh_system.h"
#include "powers/grab/grab_objects.h"
#include "support/range_player_test.h"

namespace game {
namespace {

class CompoundNoise : public RangePlayerTest {
protected:
    CompoundNoise() {
        sceneName = "compound";
        openAtTheStart();
        box = at("Noisy Box");
        guard = at("Guards/Yard Guard/Character");
        // Set-up: the dock guard is sent to the far corner, out of hearing, and the yard guard to the far corner of
        // his round, out of sight of the player by the box.
        at("Guards/Dock Guard/Character")->setPosition({26, 0, 22});
        guard->setPosition(at("Patrol Routes/Patrol_1/3")->position());
        hero->setPosition({4, 0, -20});
        stepSeconds(1);
    }
    Ref<findObjectivesSystem> brain() const { return guard->get<findObjectivesSystem>(); }

    Ref<SceneObject> box;
    Ref<SceneObject> guard;
};

TEST_F(CompoundNoise, AThrownBoxIsHeardWhereItLandsARingGrowsThereAndTheGuardWalksToIt) {
    press("M"); // From the weapons, the player's first mode, to the powers, which grab.
    press("Mouse1");
    ASSERT_TRUE(aimAt(box->position() + Vec3{0, 0.45f, 0}));
    stepSeconds(0.3f);
    const auto grab = hero->get<grabObjects>();
    ASSERT_TRUE(grab->aiming) << "aims";
    ASSERT_TRUE(grab->objectFocus) << "the grab ray finds the box";
    press("F7");
    stepSeconds(0.8f);
    ASSERT_TRUE(grab->grabbed) << "held";
    const Vec3 landing{0, 0, -8};
    ASSERT_TRUE(aimAt(landing + Vec3{0, 2, 0}));
    const Vec3 held = box->position();
    hold("F8", 1);

    const Ref<SceneObject> rings = at("Noise Mesh Parent");
    ASSERT_TRUE(stepUntil([&] { return !rings->children().empty(); }, 3)) << "a ring where it lands";
    EXPECT_FALSE(box->get<noiseSystem>()->useNoise) << "once only";
    const Ref<SceneObject> ring = rings->children()[0];
    const Vec3 heardAt = ring->position();
    EXPECT_GT(distance(ring->position(), held), 2) << "not where it was held";
    EXPECT_LT(distance(ring->position().withY(0), box->position().withY(0)), 1.5f);
    const float firstScale = ring->localScale().x;
    stepSeconds(0.3f);
    EXPECT_GT(ring->localScale().x, firstScale) << "it grows";
    drive("shot {}noise_ring.png", testing::TempDir());

    const auto brainOfGuard = brain();
    ASSERT_FALSE(brainOfGuard->onSpotted) << "the player is out of his sight";
    const auto walk = guard->get<AINavMesh>();
    ASSERT_EQ(walk->currentTarget, brainOfGuard->emptyTargetPositionTransform) << "he heard it";
    const Vec3 spot = brainOfGuard->emptyTargetPositionTransform->position();
    EXPECT_LT(distance(spot.withY(0), heardAt.withY(0)), 0.5f) << "the ground under the box where it struck";
    const float before = distance(guard->position(), spot);
    stepSeconds(3);
    EXPECT_LT(distance(guard->position(), spot), before - 2) << "he walks there";
    EXPECT_EQ(Json(drive("stats"))["faults"], 0);
}

} // namespace
} // namespace game
