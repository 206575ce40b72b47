// A cornered fighter gets room: one enemy slides round to its other side.

#include "level/enemies/enemy_ai.h"
#include "level/fighter/player_combat/player_combat.h"
#include "level/units/unit_animator.h"

namespace game {

// combat::ShoveSettings, and the shove under way.
CONCERN(PlayerCombat, FIELDS((offset, "m", 0), (speed, "m/s", 0)),
        STATE(Enemy_Near_Player, Move_Towards_Front, Move_Towards_Back));

using enum UNITSTATE;

// Works only during a flinch, with several enemies about. The first one near enough is remembered
// even if it is not attacking, but without a started shove isShoving() stays false and a later
// call may choose another.
void PlayerCombat::Move_Enemy_Both_Sides() {
    if (state() != HIT || isShoving() || !Active_EnemiesMorethanONE(findAllWithTag("Enemy"))) return;
    const Ref<EnemyAI> enemy = EnemyAI::all().find([&](Ref<EnemyAI> other) { return isNearEnough(other); });
    if (!enemy) return;
    Enemy_Near_Player = enemy->object;
    if (enemy->enemyState == ATTACK) startShove(enemy);
}

// The counterpart for fewer than two enemies: a fighter knocked down against an area's edge has
// the remaining one moved.
void PlayerCombat::onContactEnter(const Contact& contact) {
    if (!contact.object->hasTag("areaRestrict") || state() != KNOCKDOWN || isShoving()) return;
    if (!EnemyNotThere_Before(findAllWithTag("Enemy"))) return;
    const Ref<EnemyAI> enemy = EnemyAI::first();
    if (!enemy || !isNearEnough(enemy)) return;
    Enemy_Near_Player = enemy->object;
    startShove(enemy);
}

bool PlayerCombat::Active_EnemiesMorethanONE(const List<Ref<SceneObject>>& enemies) const {
    // A single enemy facing the same way as the fighter is enough to rule the shove out.
    return enemies.size() > 1 && !enemies.any([&](Ref<SceneObject> enemy) {
        return enemy->get<EnemyAI>()->currentDirection == currentDirection;
    });
}

// With an attack range of 1.5 and an offset of 0.5, an enemy at exactly 2 still counts.
bool PlayerCombat::isNearEnough(Ref<EnemyAI> enemy) const {
    return enemy->distance <= enemy->attackRangeDistance + offset;
}

void PlayerCombat::startShove(Ref<EnemyAI> enemy) {
    if (!enemy->Allow_Cross_Wall_Enemy) return;
    // With its AI running, the enemy would steer against the slide. wakeShovedEnemy() turns it on
    // again.
    enemy->enableAI = false;
    enemy->enemyState = WALK;
    enemy->animator->SetAnimatorTrigger("Move_Wall");
    (enemy->currentDirection == currentDirection ? Move_Towards_Front : Move_Towards_Back) = true;
}

void PlayerCombat::shoveEnemy() {
    if (!Enemy_Near_Player || !Enemy_Near_Player->get<EnemyAI>()->Allow_Cross_Wall_Enemy) return;
    // The flag is passed by reference, so arriving clears the very member that isShoving() reads,
    // and the wake-up starts just once. The goal is recomputed each frame because the points may
    // move with the fighter.
    const auto slide = [&](bool& moving, Ref<SceneObject> point) {
        if (!moving) return;
        const Vec3 goal = withinWalls(point);
        // Scaled by frame time: at a speed of 0.2, a frame of 0.02 seconds moves the enemy 0.004.
        const Vec3 place = moveToward(Enemy_Near_Player->position(), goal, speed * Clock::frameTime());
        Enemy_Near_Player->setPosition(place);
        moving = distance(place, goal) >= 0.2f;
        if (!moving) startSequence(wakeShovedEnemy());
    };
    slide(Move_Towards_Front, playerState->Front_Wall_Pos);
    slide(Move_Towards_Back, playerState->Back_Wall_Pos);
}

// The wait is in real time, so slowed or stopped game time does not prolong it. Enemy_Near_Player
// is released last, as it is what leads back to the enemy to wake.
Sequence PlayerCombat::wakeShovedEnemy() {
    co_await realSeconds(0.02f);
    if (Enemy_Near_Player) Enemy_Near_Player->get<EnemyAI>()->enableAI = true;
    Enemy_Near_Player = nullptr;
}

} // namespace game
