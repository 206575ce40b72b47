#include "devices/noise/noise_mesh_system.h"
#include "support/game_test.h"

namespace game {
namespace {

/// The scene's ring service with a ring template of the given scale, hidden, and a way to count the rings.
class NoiseRings : public GameTest {
protected:
    void openRings(float templateScale) {
        openObjects(fmt::format(R"([{{"name": "Services", "children": [
            {{"name": "Rings", "components": {{"noiseMeshSystem": {{"noiseMeshTemplate": "../Ring"}}}}}},
            {{"name": "Ring", "active": false, "scale": [{0}, {0}, {0}]}}]}}])",
                                templateScale));
        rings = at("Services/Rings")->get<noiseMeshSystem>();
        step();
    }
    int ringCount() const { return at("Noise Mesh Parent")->children().size(); }

    Ref<noiseMeshSystem> rings;
};

TEST_F(NoiseRings, ARingGrowsAtItsSpeedToItsScaleUnderTheParentAndVanishes) {
    openRings(0.1f);
    rings->addNoiseMesh(3, {2, 0, 5}, 6);
    ASSERT_EQ(ringCount(), 1);
    const Ref<SceneObject> ring = at("Noise Mesh Parent")->children()[0];
    EXPECT_EQ(ring->position(), Vec3(2, 0, 5));
    stepSeconds(0.25f);
    // Its scale vector moves toward (3, 3, 3) by 6 a second.
    EXPECT_NEAR(ring->localScale().length(), Vec3(0.1f, 0.1f, 0.1f).length() + 0.25f * 6, 0.15f);
    stepSeconds(0.6f);
    EXPECT_EQ(ringCount(), 0);
}

TEST_F(NoiseRings, ATemplateAlreadyLargerGoesInItsFirstFrameAndAnInactiveServiceMakesNone) {
    openRings(5);
    rings->addNoiseMesh(2, {}, 1);
    step();
    EXPECT_EQ(ringCount(), 0);

    openRings(0.1f);
    at("Services")->setActive(false);
    rings->addNoiseMesh(2, {}, 1);
    EXPECT_EQ(ringCount(), 0);
}

} // namespace
} // namespace game
