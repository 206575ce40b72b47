/*
 * Registers the component with the methods that remove and re-add its icon.
 */
#include "map/map_object_information.h"

namespace game {

COMPONENT(mapObjectInformation, METHODS(removeMapObject, addMapObject));

} // namespace game
