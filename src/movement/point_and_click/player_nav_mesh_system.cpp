#include "movement/point_and_click/player_nav_mesh_system.h"

namespace game {

COMPONENT(playerNavMeshSystem, METHODS(setPlayerNavMeshEnabledState));

} // namespace game
