// The one-button attack with its cut-ins, the magic kick and the power kick.

#include "common/pick_any.h"
#include "level/enemies/enemy_ai.h"
#include "level/fighter/player_combat/player_combat.h"
#include "level/fighter/player_movement.h"
#include "level/hud/ingame_gui.h"
#include "level/hud/store_item_controller.h"
#include "level/input/ui_joystick.h"
#include "level/units/unit_animator.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"

namespace game {

// The power kick's dash.
CONCERN(PlayerCombat, STATE(IS_Allow_Move, is_DirectionChanged, Dest_Pos, Enemy_Selected));

using enum UNITSTATE;

namespace {

// An enemy between these distances along x is met with a run attack.
constexpr float nearestRunAttack = 2;
// Both ends are excluded: 2.1 qualifies, while 2 and 2.25 do not.
constexpr float farthestRunAttack = 2.25f;

// A step for each frame, not scaled by frame time, which is why dash() has to check for a stopped
// clock itself.
constexpr float dashPerFrame = 2;
constexpr float dashTolerance = 0.2f;

} // namespace

// The ground test comes first because Give_Dist_From_Front_Enemy() locks the buttons when it
// succeeds. In the air it must not run, as no move would follow to unlock them.
std::string PlayerCombat::chooseOneButtonAttack() {
    // Only the move's own clip ends the cut-in, so none is chosen that could not start.
    if (!isGrounded || !Give_Dist_From_Front_Enemy()) {
        Disable_Cameras();
        return Random().index(0, 2) == 0 ? "Kick" : "Punch";
    }
    CanAttack = false;
    LastAttackAction = chooseRunMove();
    showCutCamera();
    return LastAttackAction;
}

/// Never the same one twice running.
std::string PlayerCombat::chooseRunMove() const {
    List<std::string> moves{"runpunch", "runKick1", "MAGICKICK"};
    // At most one entry goes, so two or three remain and MAGICKICK is never the first. That makes
    // moves[0] a valid fallback: after "runpunch", a MAGICKICK drawn against two enemies becomes
    // "runKick1".
    moves.remove(LastAttackAction);
    const std::string move = pickAny(moves);
    return move != "MAGICKICK" || (IS_One_Enemy() && canStartMagicKick()) ? move : moves[0];
}

bool PlayerCombat::canStartMagicKick() const {
    return state() != UNITSTATE::MAGICKICK && state() != UNITSTATE::GRABCOMBO && state() != PUNCH && state() != KICK;
}

// Enemies that are unseen, face the same way as the fighter or are too far off are passed over.
// The first one left decides alone: at 2.1, engaging and on its feet, it gives true, but at 1.5 it
// gives false without a look at the rest of the list.
bool PlayerCombat::Give_Dist_From_Front_Enemy() {
    for (const Ref<EnemyAI> enemy : EnemyAI::all()) {
        if (!enemy->mesh->isVisible() || enemy->currentDirection == currentDirection) continue;
        const float away = std::abs(enemy->object->position().x - object->position().x);
        if (away >= farthestRunAttack) continue;
        if (away <= nearestRunAttack || enemy->isDown() || enemy->enemyTactic != ENEMYTACTIC::ENGAGE) return false;
        setButtonsPressable(false);
        return true;
    }
    return false;
}

bool PlayerCombat::IS_One_Enemy() const {
    const List<Ref<EnemyAI>> enemies = EnemyAI::all();
    return enemies.size() == 1 && !enemies[0]->isDead && enemies[0]->mesh->isVisible() &&
           enemies[0]->enemyState == WALK;
}

void PlayerCombat::showCutCamera() {
    const Ref<SceneObject> camera = pickAny(currentDirection == DIRECTION::Left ? Second_Cams_Left : SecondCams_Right);
    if (camera) camera->setActive(true);
}

// Both sides are cleared, since the fighter may have turned after showCutCamera() chose one.
void PlayerCombat::Disable_Cameras() {
    for (const List<Ref<SceneObject>>* side : {&Second_Cams_Left, &SecondCams_Right})
        for (const Ref<SceneObject> camera : *side)
            camera->setActive(false);
}

void PlayerCombat::setButtonsPressable(bool pressable) {
    for (const Ref<SceneObject> button : {Button_HIT, dEFEND_bTN})
        button->get<Image>()->takesHits = pressable;
}

void PlayerCombat::Set_Enemy_Pose_For_Magic_Kick() {
    const Ref<EnemyAI> enemy = EnemyAI::first();
    if (!enemy) return;
    // The AI goes off before the enemy is placed, so that it does not walk out of the pose.
    enemy->enableAI = false;
    enemy->object->setPosition(withinWalls(playerState->Pos_For_Enemy_Magic_Kick));
    enemy->poseForMagicKick(currentDirection);
}

void PlayerCombat::endSpecialKick() {
    playerState->Player_Animator->applyRootMotion = false;
    ingame_gui_Script->Make_Ui_Buttons_True();
    stick()->unfreeze();
    Can_Get_Hit = true;
}

// Without a power strike in store this only opens the store panel. Otherwise the kick follows a
// dash to the last enemy in the list, or is played on the spot when no enemy is left. The charge
// is consumed in dashAt(), so the checks here come before it.
void PlayerCombat::powerKick() {
    if (Preferences::getInt("Intant_Power_Kill") < 1) return ingame_gui_Script->store_panel->setActive(true);
    animator->SetAnimatorBool("Run", false);
    Check_For_Grab_Make_Idle_ENEMY();
    if (!isUsable(RunningKick)) return;

    List<Ref<EnemyAI>> enemies = EnemyAI::all();
    const bool several = enemies.size() > 1;
    if (several) enemies.removeWhere([](Ref<EnemyAI> enemy) { return enemy->isDead; });
    if (enemies.empty()) return doAttack(RunningKick, ATTACK, "Kick");
    // Set only when there were several enemies; dash() turns the fighter toward this one on
    // arrival.
    if (several) Enemy_Selected = enemies.last()->object;
    if (enemies.last()->mesh->isVisible()) dashAt(enemies.last());
}

void PlayerCombat::dashAt(Ref<EnemyAI> target) {
    Camera::main()->object->get<Animator>()->setEnabled(true);
    ingame_gui_Script->store_controller->consume_power_strike();
    stick()->Stop_JoyStick_During_Grab = true;
    ingame_gui_Script->Remove_Ui_Buttons();
    Can_Get_Hit = false;
    if (!isFacingTarget(target->object)) turnAround();
    Dest_Pos = target->animator->Pos_For_Running_Kick;
    // From here on onFrame() calls dash(), which reads Dest_Pos, so the destination must be set
    // first.
    IS_Allow_Move = true;
}

// The goal is worked out anew each frame, because the destination may move with the enemy. From 5
// away from a still goal the distance shrinks to 3, 1 and 0, and the kick starts in the third
// frame.
void PlayerCombat::dash() {
    if (Clock::scale() == 0) return;
    const Vec3 goal = withinWalls(Dest_Pos);
    object->setPosition(moveToward(object->position(), goal, dashPerFrame));
    if (distance(object->position(), goal) >= dashTolerance) return;
    // Cleared before the kick, so that onFrame() does not dash again and start a second one.
    IS_Allow_Move = false;
    if (Enemy_Selected && !isFacingTarget(Enemy_Selected)) turnAround();
    Enemy_Selected = nullptr;
    doAttack(RunningKick, ATTACK, "Kick");
}

// The ray is longer than the way by the body's radius, to find walls that the body would touch on
// arrival. With a radius of 0.5 and a place 3 away, a wall at 2 allows 1.5, and one at 3.2 allows
// 2.7. A wall nearer than the radius gives 0, so the result is the fighter's own position and
// never a step backward.
Vec3 PlayerCombat::withinWalls(Ref<SceneObject> place) const {
    const Ref<CapsuleCollider> capsule = object->get<CapsuleCollider>();
    const Vec3 way = place->position() - object->position();
    const RayHit wall =
        Physics::castRay(object->position() + capsule->center(), way.normalized(), way.length() + capsule->radius(),
                         object->get<PlayerMovement>()->CollisionLayer);
    if (!wall) return place->position();
    return object->position() + way.normalized() * std::max(wall.distance - capsule->radius(), 0.f);
}

void PlayerCombat::turnAround() {
    is_DirectionChanged = true;
    currentDirection = opposite(currentDirection);
    TurnToDir(currentDirection);
}

} // namespace game
