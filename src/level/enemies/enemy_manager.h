#pragma once

#include "game.h"
#include "level/enemies/enemy_tactic.h"

namespace game {

/// The register of the fight's enemies: it decides who presses the attack and who hangs back. It outlives scenes.
class EnemyManager {
public:
    /// In order of their start, which is that of their turn to attack. It keeps those that went with their scene.
    static List<Ref<SceneObject>>& enemyList() { return appWide<Lists>().enemies; }
    /// Those of them that were there and active at the last refresh.
    static const List<Ref<SceneObject>>& activeEnemies() { return appWide<Lists>().active; }

    /// Refreshes `activeEnemies`.
    static void getActiveEnemies();
    static void SetEnemyTactics();
    static void RemoveEnemyFromList(Ref<SceneObject> enemy);
    /// That enemy attacks, and the first other one steps back.
    static void setAgressive(Ref<SceneObject> enemy);
    static void ForceEnemyTactic(ENEMYTACTIC tactic);
    static void DisableAllEnemyAIs();
    static void PlayerHasDied();

private:
    struct Lists {
        List<Ref<SceneObject>> enemies;
        List<Ref<SceneObject>> active;
    };
};

} // namespace game
