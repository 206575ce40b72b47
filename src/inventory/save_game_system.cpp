/*
 * Registers saveGameSystem as a component, with reloadLastCheckpoint as its one listed method.
 */
#include "inventory/save_game_system.h"

namespace game {

COMPONENT(saveGameSystem, METHODS(reloadLastCheckpoint));

} // namespace game
