#include "weapons/impacts/decal_manager.h"

namespace game {

COMPONENT(decalManager, FIELDS(impactListInfo));
RECORD(decalManager::impactInfo, FIELDS(name));

} // namespace game
