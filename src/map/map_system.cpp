#include "map/map_system.h"

namespace game {

COMPONENT(mapSystem, FIELDS(mapEnabled, compassEnabled, miniMapWindowEnabledInGame, mapWindow, compassWindow));

void mapSystem::enableOrDisableMiniMap(bool state) {
    if (mapWindow && (!state || miniMapWindowEnabledInGame)) mapWindow->setActive(state);
    if (!state || compassEnabled) enableOrDisableCompass(state);
}

void mapSystem::enableOrDisableCompass(bool state) {
    if (compassWindow) compassWindow->setActive(state);
}

} // namespace game
