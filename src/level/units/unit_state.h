#pragma once

#include "game.h"
#include "level/units/direction.h"
#include "platform/animation/animator.h"

namespace game {

enum class UNITSTATE {
    IDLE,
    WALK,
    RUN,
    JUMPING,
    LAND,
    JUMPKICK,
    PUNCH,
    KICK,
    ATTACK,
    DEFEND,
    HIT,
    DEATH,
    THROW,
    PICKUPITEM,
    KNOCKDOWN,
    KNOCKDOWNGROUNDED,
    GROUNDPUNCH,
    GROUNDKICK,
    GROUNDHIT,
    STANDUP,
    USEWEAPON,
    GRAB,
    GrabCombo, ///< The flurry that one press plays to its end.
    GRABCOMBO, ///< The grab chain, with a press for each step.
    MAGICKICK,
    BaseBallBatAttack,
    SwordAttacks
};

/// The fighter's state, which its movement and its combat share, and the places around it where enemies are put.
class UnitState : public Component {
public:
    UNITSTATE currentState = UNITSTATE::IDLE;
    List<Ref<SceneObject>> points_For_enemy;
    Ref<SceneObject> point_for_Grab;
    Ref<SceneObject> move_Position;
    Ref<SceneObject> Pos_For_Enemy_Magic_Kick;
    Ref<Animator> Player_Animator;
    Ref<SceneObject> Back_Wall_Pos;
    Ref<SceneObject> Front_Wall_Pos;

    void SetState(UNITSTATE state) { currentState = state; }
};

} // namespace game
