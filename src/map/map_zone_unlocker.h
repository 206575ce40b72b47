#pragma once

#include "game.h"

namespace game {

/// Will reveal the parts of the map that it names.
class mapZoneUnlocker : public Component {
public:
    void unlockMapZone() { notBuilt("mapZoneUnlocker::unlockMapZone"); }
};

} // namespace game
