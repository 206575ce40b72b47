/*
 * Registers the building's renderer, trigger and material lists as fields.
 */
#include "level/props/building_texture_handler.h"

namespace game {

COMPONENT(BuildingTextureHandler, FIELDS(MyMeshRenderer, MyLevelTrigger, MyBlinkingMaterials, MySimpleMaterials));

} // namespace game
