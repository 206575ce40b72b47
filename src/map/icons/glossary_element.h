#pragma once

#include "map/map_system.h"

namespace game {

/// On each row of the map's icon legend: what the map fills in for that row.
class glossaryElement : public Component {
public:
    Shared<mapSystem::glossaryElementInfo> glossaryInfo = Shared<mapSystem::glossaryElementInfo>::make();
};

} // namespace game
