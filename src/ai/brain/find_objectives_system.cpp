#include "ai/brain/find_objectives_system.h"

namespace game {

COMPONENT(findObjectivesSystem, METHODS(enemyAlert, checkCharactersAroundAI));

} // namespace game
