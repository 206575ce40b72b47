#pragma once

#include "game.h"

namespace game {

/// The scene's slow motion. The physics step shrinks with the time scale, so that bodies still move smoothly.
/// Every change is refused while the game is paused.
class timeBullet : public Component {
public:
    bool timeBulletEnabled = false;
    float timeBulletTimeSpeed = 0.1f; ///< The time scale of the toggle.
    bool restoreAudioPitch = false;   ///< A change puts every sound's pitch back to 1.

    bool timeBulletActivated = false;
    bool previouslyActivated = false; ///< It was on when the game paused.
    float timeBulletTime = 1;         ///< The time scale that it has applied.

    void inputActivateBulletTime() { activateTime(); }
    /// Toggles.
    void activateTime();
    void setBulletTimeState(bool state, float timeScale);
    /// The duration is in real seconds.
    void activateTimeBulletXSeconds(float timeBulletDuration, float timeScale);

    /// For a pause: off, until `reActivateTime`.
    void disableTimeBullet();
    void reActivateTime();
    void disableTimeBulletTotally();

private:
    bool canChange() const { return timeBulletEnabled && Clock::frameTime() != 0; }
    void applyScale(float timeScale);
    void changeAudioPitch();
    Sequence reActivateTimeRoutine();
    Sequence activateTimeBulletXSecondsRoutine(float timeBulletDuration, float timeScale);

    SequenceHandle timeRoutine;
    SequenceHandle timeBulletXSecondsRoutine;
};

} // namespace game
