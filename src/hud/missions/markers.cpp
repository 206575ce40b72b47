/*
 * Passes the hiding of a marker on to the marker itself, which must not be null.
 */
#include "hud/missions/markers.h"

#include "map/map_object_information.h"

namespace game::markers {

void show(Ref<mapObjectInformation>) { notBuilt("mapObjectInformation::createMapIconInfo"); }

void hide(Ref<mapObjectInformation> marker) { marker->removeMapObject(); }

} // namespace game::markers
