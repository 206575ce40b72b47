/*
 * Acts on what the scene holds at the moment of the call: the bulk actions collect components by
 * type and handle them one by one, and the list action prints the command table as output lines.
 */
#include "damage/health/health.h"
#include "hud/console/console_mode.h"
#include "platform/ui/text/translation.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {

// The ready-made actions that the command table wires to.

void consoleMode::showCommandList() {
    // Walks a copy, so a change to the table meanwhile does not disturb the loop.
    for (const commandInfo& command : List(commandInfoList))
        createNewCommandText(command.Name + " -> " + Translation::of(command.description));
}

/// Everyone but the player and friends.
void consoleMode::killAllEnemies() {
    for (const Ref<health>& character : findAllComponents<health>())
        if (!character->object->hasTag("Player") && !character->object->hasTag("friend")) character->killByButton();
}

void consoleMode::killAllCharacters() {
    // No tag is tested, so the player and friends are included.
    for (const Ref<health>& character : findAllComponents<health>())
        character->killByButton();
}

void consoleMode::destroyAllVehicles() {
    for (const Ref<vehicleHUDManager>& vehicle : findAllComponents<vehicleHUDManager>())
        vehicle->destroyVehicle();
}

} // namespace game
