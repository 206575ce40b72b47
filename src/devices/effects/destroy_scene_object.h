#pragma once

#include "game.h"

namespace game {

/// Destroys its object after a while, or as soon as it is hidden.
class destroySceneObject : public Component {
public:
    float timer = 0.6f; ///< Seconds.
    bool destroyObjectAtStart = true;

    void setTimer(float timeToDestroy) { timer = timeToDestroy; }
    void destroyObjectInTime() { restart(destroyObjectRoutine, countDown()); }
    void stopDestroyObjectRoutine() { destroyObjectRoutine.stop(); }
    void destroy() { platform::destroy(object); }

    void onStart() override;
    void onDisable() override;

private:
    Sequence countDown();

    SequenceHandle destroyObjectRoutine;
};

} // namespace game
