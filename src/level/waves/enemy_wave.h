#pragma once

#include "game.h"
#include "platform/physics/collider.h"

namespace game {

struct EnemyWave {
    std::string WaveName = "Wave";
    Ref<BoxCollider> AreaCollider;
    List<Ref<SceneObject>> EnemyList;
    int NumOfEnemies_In_Wave = 0; ///< All that the level's own wave system reads.

    bool waveComplete() const { return EnemyList.empty(); }
    bool RemoveEnemyFromWave(Ref<SceneObject> g) { return EnemyList.remove(g); }
};

} // namespace game
