/*
 * Registers the marker component; its removal call goes straight to notBuilt.
 */
#include "hud/screen_objectives_system.h"

namespace game {

COMPONENT(screenObjectivesSystem);

void screenObjectivesSystem::removeSceneObjectFromList(Ref<SceneObject>) {
    notBuilt("screenObjectivesSystem::removeSceneObjectFromList");
}

} // namespace game
