/*
 * Makes copies on request, either of the single template or of each entry in the list, with
 * spawnObject placing and naming each one. Each frame it can also draw the spawn radius as a debug
 * sphere.
 */
#include "inventory/dispensers/vending_machine.h"

#include "platform/render/debug_draw.h"

namespace game {

COMPONENT(vendingMachine,
          FIELDS(objectToSpawn, spawnPosition, (radiusToSpawn, "m", 0), spawnObjectList, objectListToSpawn, showGizmo),
          METHODS(getObject, spawnObject));

void vendingMachine::getObject() {
    if (!spawnObjectList) {
        spawnObject(objectToSpawn);
        return;
    }
    for (const Ref<SceneObject>& objectTemplate : objectListToSpawn)
        spawnObject(objectTemplate);
}

void vendingMachine::spawnObject(Ref<SceneObject> objectTemplate) {
    Vec3 position = spawnPosition->position();
    if (radiusToSpawn > 0) {
        // Only the horizontal place varies: with a radius of 2, a disc point of (0.5, -0.25) moves
        // the copy by (1, 0, -0.5).
        const Vec2 onDisc = Random().insideUnitCircle() * radiusToSpawn;
        position += Vec3{onDisc.x, 0, onDisc.y};
    }
    const auto copy = clone(objectTemplate, position, spawnPosition->rotation());
    // Without a single template, copies keep their own names.
    copy->setName(objectToSpawn ? objectToSpawn->name() : objectTemplate->name());
}

void vendingMachine::onFrame() {
    if (showGizmo && spawnPosition) DebugDraw::sphere(spawnPosition->position(), radiusToSpawn, Color::yellow);
}

} // namespace game
