/*
 * Wires the fighter to its body, HUD and cameras, and carries its facing and velocity between
 * input, frames and physics steps. onStart() finds the components that other methods then use. The
 * state lists filled in the constructor decide in which states an action, a hit, a guard or a turn
 * is accepted. Moves hand a velocity to SetVelocity(), and onStep() passes it to the rigid body.
 * onFrame() advances the dash, the guard and the wall shove, in that order.
 */
#include "level/fighter/player_combat/player_combat.h"

#include "level/flow/game_manager.h"
#include "level/hud/ingame_gui.h"
#include "level/input/ui_joystick.h"
#include "level/units/unit_animator.h"

namespace game {

// What the start finds, and the facing and velocity that every concern shares.
COMPONENT(PlayerCombat,
          STATE(animator, playerState, rb, Joystick, game_manager_script, ingame_gui_Script, MainCamera, SecondCamera,
                Second_Cams_Left, SecondCams_Right, Button_HIT, dEFEND_bTN, EnemyLayer, DestroyableObjectLayer,
                EnvironmentLayer, HitLayerMask, currentDirection, isGrounded, fixedVelocity, updateVelocity),
          METHODS(SetVelocity, TurnToDir, Ready, CheckForHit, Check_For_Grab_Make_Idle_ENEMY,
                  Check_For_Grab_Make_Idle_ENEMY_PLAYER, Make_Enemy_Idle_If_Not_Attacked, Set_Enemy_Pose_For_Magic_Kick,
                  Disable_Cameras, useCurrentWeapon, equipWeapon, interactWithItem, pickupItem, ItemInRange,
                  ItemOutOfRange, Switch_COntrols, Draw_BaseBallBat, Un_Draw_BaseBallBat, Hit, UpdateHitCounter, Death,
                  make_game_fail, Move_Enemy_Both_Sides));

using enum UNITSTATE;

PlayerCombat::PlayerCombat() {
    AttackStates = {IDLE, WALK, RUN, JUMPING, PUNCH, KICK, DEFEND, GRAB, GrabCombo, UNITSTATE::GRABCOMBO, SwordAttacks};
    // KNOCKDOWN and STANDUP are left out, so a floored fighter takes no hits until
    // KnockDownSequence() sets IDLE again.
    HitableStates = {DEFEND,      HIT,  IDLE, LAND,       PUNCH,       KICK,
                     THROW,       WALK, RUN,  GROUNDKICK, GROUNDPUNCH, BaseBallBatAttack,
                     SwordAttacks};
    DefendStates = {IDLE, DEFEND, WALK, RUN};
    MovementStates = {IDLE, WALK, RUN, JUMPING, JUMPKICK, LAND, DEFEND};
}

void PlayerCombat::onEnable() {
    InputManager::onInputEvent().subscribe(this, &PlayerCombat::OnInputEvent);
    InputManager::onDirectionInputEvent().subscribe(this, &PlayerCombat::OnDirectionInputEvent);

    // Hiding the fighter between waves ended the sequences and clips that would have put these right.
    if (playerState && (state() == KNOCKDOWN || state() == STANDUP) && !knockDown.isRunning()) setState(IDLE);
    CanAttack = CanAttackNext = Can_Get_Hit = true;
    // Joystick is null until onStart() has run, hence the test.
    if (Joystick) stick()->unfreeze();
}

void PlayerCombat::onDisable() {
    InputManager::onInputEvent().unsubscribe(this);
    InputManager::onDirectionInputEvent().unsubscribe(this);
    // A step queued before the fighter was hidden must not be played once it returns.
    clearQueue();
}

void PlayerCombat::onStart() {
    animator = object->getInChildren<UnitAnimator>();
    playerState = object->get<UnitState>();
    rb = object->get<RigidBody>();
    if (!animator) logWarning("No player animator found inside " + object->name());
    if (!playerState) logWarning("No playerState component found on " + object->name());
    if (!rb) logWarning("No rigidbody component found on " + object->name());

    EnemyLayer = layerNamed("Enemy");
    DestroyableObjectLayer = layerNamed("DestroyableObject");
    EnvironmentLayer = layerNamed("Environment");
    HitLayerMask = LayerMask::only(EnemyLayer) | LayerMask::only(DestroyableObjectLayer);
    // The constructor is too early for this choice: there the setting still holds its default.
    if (!invulnerableDuringJump) HitableStates.addAll({JUMPING, JUMPKICK});

    Joystick = findWithTag("JoyStick");
    const Ref<IngameGui> gui = ingame_gui_Script = findWithTag("ingamegui")->get<IngameGui>();
    game_manager_script = gui->object->get<GameManager>();
    MainCamera = gui->MainCamera;
    SecondCamera = gui->SecondCamera;
    Second_Cams_Left = gui->Second_Cams_Left;
    SecondCams_Right = gui->SecondCams_Right;
    Button_HIT = gui->Button_HIT;
    dEFEND_bTN = gui->dEFEND_bTN;
}

void PlayerCombat::onFrame() {
    if (IS_Allow_Move) dash();
    isGrounded = animator->animator->getBool("isGrounded");
    Defend(InputManager::defendKeyDown());
    shoveEnemy();
}

void PlayerCombat::onStep() {
    // Each request is written once. In steps without one the body keeps the velocity that physics
    // gives it, so a launch can turn into a fall.
    if (std::exchange(updateVelocity, false)) rb->setVelocity(fixedVelocity);
}

void PlayerCombat::onLateFrame() { animator->passOnRootMotion(-signOf(currentDirection)); }

void PlayerCombat::OnDirectionInputEvent(Vec2 direction, bool /*doubleTap*/) {
    // A stick without sideways tilt keeps the last facing. Input is subscribed in onEnable(), so
    // an event can come before playerState is found.
    if (direction.x != 0 && playerState && MovementStates.contains(state()))
        currentDirection = directionOfStick(direction.x);
}

void PlayerCombat::SetVelocity(Vec3 velocity) {
    fixedVelocity = velocity;
    updateVelocity = true;
}

// Only x counts. With the target at 3 and the fighter at 5 the difference is -2, so the target is
// faced only if the direction's sign is negative. At equal x the answer is false.
bool PlayerCombat::isFacingTarget(Ref<SceneObject> target) const {
    return (target->position().x - object->position().x) * signOf(currentDirection) > 0;
}

Ref<UIJoystick> PlayerCombat::stick() const { return Joystick->get<UIJoystick>(); }

} // namespace game
