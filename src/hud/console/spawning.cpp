#include "hud/console/console_mode.h"

namespace game {

void consoleMode::spawnObject() { notBuilt("templatesManager"); }
void consoleMode::spawnSceneObject(Ref<SceneObject> objectToSpawn, Vec3 position, Quat rotation) {
    clone(objectToSpawn, position, rotation);
}
void consoleMode::showSpawnObjectsList() { notBuilt("templatesManager"); }
Ref<templatesManager> consoleMode::templates() { return {}; }

} // namespace game
