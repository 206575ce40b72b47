#include "ai/brain/find_objectives_system.h"

namespace game {

COMPONENT(findObjectivesSystem);

} // namespace game
