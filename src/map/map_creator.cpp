#include "map/map_creator.h"

namespace game {

COMPONENT(mapCreator);

} // namespace game
