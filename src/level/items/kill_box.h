#pragma once

#include "game.h"

namespace game {

/// A trigger that destroys whatever falls into it.
class KillBox : public Component {
public:
    bool RestartOnPlayerKill = false;
    bool RestartOnEnemyKill = false;

    void onTriggerEnter(Ref<Collider> other) override;

private:
    Sequence restartLevel();
};

} // namespace game
