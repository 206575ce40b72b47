#pragma once

#include "game.h"
#include "level/fighter/player_combat/combat_settings.h"
#include "level/flow/level_type.h"
#include "level/input/input_manager.h"
#include "level/units/unit_state.h"
#include "level/units/weapon.h"
#include "platform/physics/rigid_body.h"

namespace game {

class EnemyAI;
class GameManager;
class IngameGui;
class UIJoystick;
class UnitAnimator;

/// The fighter's blows, given and taken. Times are in seconds and forces are speeds, in metres a second.
class PlayerCombat : public Component,
                     public IDamagable<DamageObject>,
                     public combat::AttackSettings,
                     public combat::HitSettings,
                     public combat::ShoveSettings,
                     public combat::HandSettings {
public:
    using Attack = combat::Attack;

    // Found before the first frame, mostly through the HUD.
    Ref<UnitAnimator> animator;
    Ref<UnitState> playerState;
    Ref<RigidBody> rb;
    Ref<SceneObject> Joystick;
    Ref<GameManager> game_manager_script;
    Ref<IngameGui> ingame_gui_Script;
    Ref<SceneObject> MainCamera;
    Ref<SceneObject> SecondCamera;
    List<Ref<SceneObject>> Second_Cams_Left;
    List<Ref<SceneObject>> SecondCams_Right;
    Ref<SceneObject> Button_HIT;
    Ref<SceneObject> dEFEND_bTN;
    int EnemyLayer = 0;
    int DestroyableObjectLayer = 0;
    int EnvironmentLayer = 0;
    LayerMask HitLayerMask;

    // State.
    DIRECTION currentDirection = DIRECTION::Right;
    int attackNum = -1; ///< The step reached. All chains share it.
    Attack lastAttack;
    float lastAttackTime = 0;
    std::string lastAttackInput;
    DIRECTION lastAttackDirection = DIRECTION::Right;
    bool continuePunchCombo = false; ///< At most one chain has its next step queued.
    bool continueKickCombo = false;
    bool continueGRABCOMBO = false;
    bool targetHit = false;
    bool CanAttack = true;     ///< Gates the one-button attack...
    bool CanAttackNext = true; ///< ...and the sword, until a clip raises "Allow_Attack".
    bool Can_Get_Hit = true;
    std::string LastAttackAction; ///< The last move that the one-button attack chose.
    bool isGrounded = false;
    bool isDead = false;
    Ref<SceneObject> itemInRange;
    Shared<Weapon> currentWeapon;
    Vec3 fixedVelocity;
    bool updateVelocity = false;
    int hitKnockDownCount = 0;
    float LastHitTime = -infinity;

    // The power kick's dash.
    bool IS_Allow_Move = false;
    bool is_DirectionChanged = false;
    Ref<SceneObject> Dest_Pos;
    Ref<SceneObject> Enemy_Selected;

    // The shove along a wall.
    Ref<SceneObject> Enemy_Near_Player;
    bool Move_Towards_Front = false;
    bool Move_Towards_Back = false;

    // player_combat.cpp

    PlayerCombat();

    /// For the next step.
    void SetVelocity(Vec3 velocity);
    void TurnToDir(DIRECTION direction) { object->setRotation(Quat::look(Vec3::back * signOf(direction))); }
    bool isFacingTarget(Ref<SceneObject> target) const;
    /// A place near the fighter or, where a wall is in the way, as far toward it as a body fits.
    Vec3 withinWalls(Ref<SceneObject> place) const;
    void OnDirectionInputEvent(Vec2 direction, bool doubleTap);
    Ref<UIJoystick> stick() const;

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onStep() override;
    void onFrame() override;
    void onLateFrame() override;

    // actions.cpp

    void OnInputEvent(const std::string& action, BUTTONSTATE button);
    bool NearbyEnemyDown() const;

    // attacks.cpp

    void doAttack(Attack attack, UNITSTATE state, const std::string& input);
    /// Ends an attack or a flinch, and starts the queued step if there is one.
    void Ready();
    void CheckForHit();

    // grabs.cpp

    void Check_For_Grab_Make_Idle_ENEMY();
    void Check_For_Grab_Make_Idle_ENEMY_PLAYER();
    void Make_Enemy_Idle_If_Not_Attacked();

    // special_moves.cpp

    /// Whether an enemy is closing in at just the distance for a run attack. If so, it locks the buttons for the
    /// cut-in.
    bool Give_Dist_From_Front_Enemy();
    bool IS_One_Enemy() const;
    void Set_Enemy_Pose_For_Magic_Kick();
    /// Gives control back after the magic kick or the power kick.
    void endSpecialKick();
    void showCutCamera();
    void Disable_Cameras();
    void setButtonsPressable(bool pressable);

    // carried_weapon.cpp

    void useCurrentWeapon();
    void equipWeapon(Shared<Weapon> weapon);
    Shared<Weapon> GetCurrentWeapon() const { return currentWeapon; }
    void interactWithItem();
    void pickupItem();
    void ItemInRange(Ref<SceneObject> item) { itemInRange = item; }
    void ItemOutOfRange(Ref<SceneObject> item);
    void Switch_COntrols(Level_Type type);
    // The bat needs no drawing: it is in the hand or it is not.
    void Draw_BaseBallBat() {}
    void Un_Draw_BaseBallBat() {}

    // taking_hits.cpp

    void Hit(Attack attack) override;
    void Defend(bool held);
    /// The reaction to a blocked attack.
    void Defend(Attack attack);
    void UpdateHitCounter();
    bool IsGrounded() const;
    Sequence KnockDownSequence(Ref<SceneObject> attacker);
    void Death();
    void make_game_fail();

    // wall_shove.cpp

    void Move_Enemy_Both_Sides();
    bool Active_EnemiesMorethanONE(const List<Ref<SceneObject>>& enemies) const;
    static bool EnemyNotThere_Before(const List<Ref<SceneObject>>& enemies) { return enemies.size() < 2; }
    void onContactEnter(const Contact& contact) override;

private:
    UNITSTATE state() const { return playerState->currentState; }
    void setState(UNITSTATE state) { playerState->SetState(state); }
    void turnAround();

    void dispatch(const std::string& action);
    void attackAtRandom(const List<Attack>& attacks, UNITSTATE state);
    bool trySituationalBlow(const std::string& action);
    void punchOrKick(const std::string& action);
    void tryNamedMove(const std::string& action);
    void runAttack(Attack attack, const std::string& input);

    static bool isUsable(Attack attack) { return attack && !attack->animTrigger.empty(); }
    void noteAttack(Attack attack, const std::string& input);
    void lunge(float force);
    void startChainStep(const List<Attack>& chain, bool goesOn, UNITSTATE state, const std::string& input);
    bool isComboWindowOpen() const;
    void queueStep(const List<Attack>& chain, bool& queued);
    void clearQueue() { continuePunchCombo = continueKickCombo = continueGRABCOMBO = false; }
    List<Ref<SceneObject>> objectsInReach(DIRECTION facing) const;
    Sequence jumpKickHits();

    void pressGrab();
    void standAtEase();
    void letGo();
    Sequence regainControl();
    Sequence grabReset(Attack attack);
    Sequence letGoAfter(float delay);

    std::string chooseOneButtonAttack();
    std::string chooseRunMove() const;
    bool canStartMagicKick() const;
    void powerKick();
    void dashAt(Ref<EnemyAI> target);
    void dash();

    Sequence breakWeaponAfter(float delay);

    void flinch(Attack attack);
    Sequence loseAfterDying();

    bool isNearEnough(Ref<EnemyAI> enemy) const;
    /// One at a time: an enemy that lost its turn would never be woken.
    bool isShoving() const { return Enemy_Near_Player && (Move_Towards_Front || Move_Towards_Back); }
    void startShove(Ref<EnemyAI> enemy);
    void shoveEnemy();
    Sequence wakeShovedEnemy();

    List<UNITSTATE> AttackStates; ///< In which actions are taken.
    List<UNITSTATE> HitableStates;
    List<UNITSTATE> DefendStates;   ///< In which the guard may go up.
    List<UNITSTATE> MovementStates; ///< In which the stick turns the fighter.
    SequenceHandle knockDown;
    SequenceHandle afterThrow;
};

} // namespace game
