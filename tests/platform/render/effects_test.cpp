/*
 * Runs particle effects and trails through simulated time and checks their counts, places and
 * ends.
 */
#include "platform/render/line_renderer.h"
#include "platform/render/particle_emitter.h"
#include "support/game_test.h"

namespace platform {
namespace {

using EffectsTest = GameTest;

TEST_F(EffectsTest, OneShotEffectsStartWhereTheyArePutAndRemoveThemselves) {
    // A copy of the shared random source. If an effect drew from the shared one, the numbers
    // compared at the end would differ.
    RandomSource untouched = Random();
    for (const char* name : {"effects/spark", "effects/dust", "effects/explosion"}) {
        const Ref<SceneObject> effect = spawn(name);
        effect->setPosition({50, 0, 0});
        step(3);
        const Ref<ParticleEmitter> last = effect->getAllInChildren<ParticleEmitter>().last();
        EXPECT_GT(last->particleCount(), 0) << name;
        EXPECT_TRUE(isNear(last->bounds().center(), {50, 0, 0}, 1)) << name;
        EXPECT_TRUE(stepUntil([&] { return !effect; }, 2)) << name;
    }
    EXPECT_EQ(Random().next(), untouched.next());
}

TEST_F(EffectsTest, ALoopKeepsItsRateUntilStoppedAndFreezesWithTime) {
    const auto emitter =
        make(R"({"components": {"ParticleEmitter": {"loop": true, "rate": 20, "lifetime": 2, "variety": 0}}})")
            ->get<ParticleEmitter>();
    stepSeconds(3);
    // 20 a second, each living 2 seconds, settle at 40.
    EXPECT_NEAR(emitter->particleCount(), 40, 1);

    emitter->stop();
    Clock::setScale(0);
    // With time at a standstill the particles must not age, however many steps pass. The 2.1
    // seconds afterwards outlast the youngest.
    step(200);
    EXPECT_NEAR(emitter->particleCount(), 40, 1);
    Clock::setScale(1);
    stepSeconds(2.1f);
    EXPECT_FALSE(emitter->isPlaying());
}

TEST_F(EffectsTest, ATrailCoversItsLastSeconds) {
    const auto trail = make(R"({"components": {"TrailRenderer": {"time": 0.5}}})")->get<TrailRenderer>();
    for (int frame = 0; frame < 60; ++frame) {
        trail->object->moveBy({0.2f, 0, 0});
        step();
    }
    // Sixty moves of 0.2 m end at 12 m. Half a second is 30 of these frames, or 6 m, so the tail
    // is at 6.
    EXPECT_NEAR(trail->bounds().min.x, 6, 0.4f);
    trail->time = 0;
    step();
    EXPECT_EQ(trail->pointCount(), 0);
}

} // namespace
} // namespace platform
