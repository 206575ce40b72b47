/*
 * Passes a zone's camera plane and orientation transform to the map of the player held in
 * currentPlayer. The map is reached through the player's controller, input and pause menu, and a
 * missing link ends the call without any change.
 */
#include "map/travel/set_map_orientation_system.h"

#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "map/map_system.h"

namespace game {

ENUM(setMapOrientationSystem::mapCameraMovement, XY, XZ, YZ);
COMPONENT(setMapOrientationSystem, FIELDS(mapCameraMovementType, mapOrientationTransform), STATE(currentPlayer),
          METHODS(setCurrentPlayer, setMapOrientation));

void setMapOrientationSystem::setMapOrientation() {
    if (!currentPlayer) return;
    const auto motor = currentPlayer->get<playerController>();
    if (!motor || !motor->getPlayerInput()) return;
    const Ref<menuPause> pause = motor->getPlayerInput()->getPauseManager();
    const Ref<mapSystem> map = pause ? pause->getMapSystem() : Ref<mapSystem>();
    // The enum travels as a plain number, so XZ arrives as 1.
    if (map) map->setMapOrientation(static_cast<int>(mapCameraMovementType), mapOrientationTransform);
}

} // namespace game
