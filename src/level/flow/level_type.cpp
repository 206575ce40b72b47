/*
 * Lists the values of Level_Type by name; keep it in step with the enum.
 */
#include "level/flow/level_type.h"

namespace game {

ENUM(Level_Type, Fighting, Sword, BaseBallBat);

} // namespace game
