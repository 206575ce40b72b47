#pragma once

#include "game.h"

namespace game {

/// Will put its object on the map and among the screen markers.
class mapObjectInformation : public Component {
public:
    void removeMapObject() { notBuilt("mapObjectInformation::removeMapObject"); }
};

} // namespace game
