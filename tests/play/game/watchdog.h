#pragma once

#include "game.h"

namespace game {

/// Looks for what must never happen, whatever the player presses. It expects one who keeps pressing.
class Watchdog {
public:
    /// Call it after each frame. Throws at a broken pose, a character out of the world, stuck time or dead input.
    void check();

private:
    void checkTime(bool panelUp);
    void checkHeroes(const List<Ref<SceneObject>>& heroes, bool panelUp);

    int frames = 0;
    // Real seconds without a panel up.
    float frozenFor = 0;
    float slowedFor = 0;
    float stillFor = 0;
    List<Vec3> lastPlaces; ///< Of the characters under input, where they were when last seen to move.
};

} // namespace game
