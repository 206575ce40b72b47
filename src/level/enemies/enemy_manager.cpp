/*
 * Shares out the fight among the enemies by their order in a register: the first few active ones
 * engage and the rest keep a middle distance. The calls that deal out tactics to the whole group
 * first rebuild the active list from the register, and then write straight into each EnemyAI,
 * which acts on it in its next frame.
 */
#include "level/enemies/enemy_manager.h"

#include "level/enemies/enemy_ai.h"
#include "level/waves/area_wave_system.h"

namespace game {

namespace {

// Three may attack at once in a scene without a wave system.
int maxAttackers() {
    const auto waves = findComponent<EnemyWaveSystem>();
    return waves ? waves->MaxAttackers : 3;
}

} // namespace

void EnemyManager::getActiveEnemies() {
    List<Ref<SceneObject>>& active = appWide<Lists>().active;
    active = enemyList();
    // Works on the copy, so inactive enemies keep their place in the register.
    active.removeWhere([](Ref<SceneObject> enemy) { return !enemy || !enemy->isActiveSelf(); });
}

void EnemyManager::SetEnemyTactics() {
    getActiveEnemies();
    // With 2 places and 5 active enemies, the first two engage and the other three hang back.
    int places = maxAttackers();
    for (const Ref<SceneObject> enemy : activeEnemies())
        enemy->get<EnemyAI>()->enemyTactic = places-- > 0 ? ENEMYTACTIC::ENGAGE : ENEMYTACTIC::KEEPMEDIUMDISTANCE;
}

void EnemyManager::RemoveEnemyFromList(Ref<SceneObject> enemy) {
    enemyList().remove(enemy);
    SetEnemyTactics();
}

void EnemyManager::setAgressive(Ref<SceneObject> enemy) {
    enemy->get<EnemyAI>()->enemyTactic = ENEMYTACTIC::ENGAGE;
    // This searches the list of the last refresh, so an entry may have gone since and is skipped.
    const auto other = activeEnemies().find([&](Ref<SceneObject> entry) { return entry && entry != enemy; });
    if (other) other->get<EnemyAI>()->enemyTactic = ENEMYTACTIC::KEEPMEDIUMDISTANCE;
}

void EnemyManager::ForceEnemyTactic(ENEMYTACTIC tactic) {
    getActiveEnemies();
    for (const Ref<SceneObject> enemy : activeEnemies())
        enemy->get<EnemyAI>()->enemyTactic = tactic;
}

void EnemyManager::DisableAllEnemyAIs() {
    getActiveEnemies();
    for (const Ref<SceneObject> enemy : activeEnemies())
        enemy->get<EnemyAI>()->enableAI = false;
}

void EnemyManager::PlayerHasDied() {
    // Must come before the clear, as it finds the enemies through the register.
    DisableAllEnemyAIs();
    enemyList().clear();
}

} // namespace game
