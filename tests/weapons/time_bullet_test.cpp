/*
 * Checks that slowed time sets the clock's scale and its step together, and that toggles, timed
 * spans and pauses do not upset one another. The fixture keeps one enabled component; the tests
 * call it directly and compare the global clock after each change.
 */
#include "platform/audio/sound_source.h"
#include "support/game_test.h"
#include "weapons/time_bullet.h"

namespace game {
namespace {

class BulletTime : public GameTest {
protected:
    BulletTime() {
        bullet = make(R"({"components": {"timeBullet": {"timeBulletEnabled": true}}})")->get<timeBullet>();
        step();
    }

    static void expectScale(float scale) {
        EXPECT_FLOAT_EQ(Clock::scale(), scale);
        EXPECT_FLOAT_EQ(Clock::stepTime(), 0.02f * scale);
    }
    void pause() {
        // The component is told before the clock stops and, in resume, after the clock runs again.
        bullet->disableTimeBullet();
        Clock::setScale(0);
        step();
    }
    void resume() {
        Clock::setScale(1);
        bullet->reActivateTime();
        step(2);
    }

    Ref<timeBullet> bullet;
};

TEST_F(BulletTime, TheToggleScalesTimeAndTheStepAndPutsPitchesBack) {
    // The pitch stays at 0.1 while time is slow and goes to 1 afterwards, not back to the value it
    // started with.
    const auto sound = make(R"({"components": {"SoundSource": {"pitch": 0.1}}})")->get<SoundSource>();
    bullet->restoreAudioPitch = true;
    bullet->inputActivateBulletTime();
    expectScale(0.1f);
    EXPECT_FLOAT_EQ(sound->pitch, 0.1f);
    bullet->inputActivateBulletTime();
    expectScale(1);
    EXPECT_EQ(sound->pitch, 1);

    bullet->timeBulletEnabled = false;
    bullet->inputActivateBulletTime();
    bullet->setBulletTimeState(true, 0.5f);
    expectScale(1);
}

TEST_F(BulletTime, ASpanLastsItsRealSecondsAndANewOneReplacesIt) {
    bullet->activateTimeBulletXSeconds(1, 0.5f);
    step(30);
    bullet->activateTimeBulletXSeconds(2, 0.25f);
    // Two real seconds end between step 115 and step 125, so a step is about 1/60 s. The first
    // span would have ended 30 steps into this one.
    step(115);
    expectScale(0.25f);
    step(10);
    expectScale(1);
}

TEST_F(BulletTime, APauseRefusesChangesAndBringsBackTheTogglesScaleUnlessForgotten) {
    bullet->setBulletTimeState(true, 0.5f);
    pause();
    bullet->inputActivateBulletTime();
    EXPECT_EQ(Clock::scale(), 0);
    resume();
    // The scale before the pause was 0.5, but the toggle's own 0.1 is what returns.
    expectScale(0.1f);

    pause();
    bullet->disableTimeBulletTotally();
    resume();
    expectScale(1);
}

} // namespace
} // namespace game
