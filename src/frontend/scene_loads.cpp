/*
 * Holds one app-wide signal and raises it from a phase task named sceneLoaded.
 */
#include "frontend/scene_loads.h"

namespace game {

namespace {

struct SceneLoads {
    void announce() { loaded(); }

    Signal<> loaded;
};

} // namespace

PHASE_TASK(sceneLoaded, 100, SceneLoads, announce);

Signal<>& onSceneLoaded() { return appWide<SceneLoads>().loaded; }

} // namespace game
