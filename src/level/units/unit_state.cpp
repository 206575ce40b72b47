/*
 * Gives the engine the names of the enumerators and of UnitState's members. GrabCombo and
 * GRABCOMBO are separate states that differ only in letter case, so a lookup by name has to keep
 * the case.
 */
#include "level/units/unit_state.h"

namespace game {

ENUM(DIRECTION, Right, Left, Up, Down);
ENUM(UNITSTATE, IDLE, WALK, RUN, JUMPING, LAND, JUMPKICK, PUNCH, KICK, ATTACK, DEFEND, HIT, DEATH, THROW, PICKUPITEM,
     KNOCKDOWN, KNOCKDOWNGROUNDED, GROUNDPUNCH, GROUNDKICK, GROUNDHIT, STANDUP, USEWEAPON, GRAB, GrabCombo, GRABCOMBO,
     MAGICKICK, BaseBallBatAttack, SwordAttacks);
COMPONENT(UnitState,
          FIELDS(points_For_enemy, point_for_Grab, move_Position, Pos_For_Enemy_Magic_Kick, Player_Animator,
                 Back_Wall_Pos, Front_Wall_Pos),
          STATE(currentState), METHODS(SetState));

} // namespace game
