#pragma once

#include "game.h"

namespace game {

/// Will put its object on the map and among the screen markers.
class mapObjectInformation : public Component {
public:
    void removeMapObject() { notBuilt("mapObjectInformation::removeMapObject"); }
    /// Puts the object on every player's map with that icon type, replacing an icon it has.
    void addMapObject(const std::string&) { notBuilt("mapObjectInformation::addMapObject"); }
};

} // namespace game
