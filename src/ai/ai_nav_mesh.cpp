#include "ai/ai_nav_mesh.h"

namespace game {

COMPONENT(AINavMesh);

} // namespace game
