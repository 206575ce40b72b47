/*
 * Keeps the scene's checkpoints as two parallel lists, one of transforms and one of
 * checkpointElement components, and remembers the one reached last. A checkpointElement saves the
 * game from its trigger and then passes its own object to setCurrentCheckpointElement, which looks
 * up the matching component. respawnPlayer reads that component to place the player. The authoring
 * methods change both lists together, because an index found in one is used in the other.
 */
#include "inventory/checkpoints/checkpoint_system.h"

#include "foundation/motor/player_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/debug_draw.h"

namespace game {

COMPONENT(checkpointSystem,
          FIELDS(checkpointSceneID, deathLoackCheckpointType, layerToRespawn, checkPointList, checkPoinElementtList,
                 checkPointTemplate, triggerScale, showGizmo, (gizmoRadius, "m", 0), layerToPlaceNewCheckpoints,
                 checkpointsPositionOffset, gizmoLabelColor, useHandleForVertex, (handleRadius, "m", 0),
                 handleGizmoColor),
          STATE(currentCheckpointElement),
          METHODS(respawnPlayer, disableCheckPoint, setCurrentCheckpointElement, addNewCheckpoint, removeCheckpoint,
                  removeAllCheckpoints, updateComponent));
ENUM(checkpointSystem::deathLoadCheckpoint, reloadScene, respawn, none);

// Needs a checkpoint to have been reached, which thereIsLasCheckpoint tells.
void checkpointSystem::respawnPlayer(Ref<SceneObject> currentPlayer) {
    const checkpointElement& checkpoint = *currentCheckpointElement;
    const Ref<Transform> place = checkpoint.useCustomSaveTransform ? checkpoint.customSaveTransform : checkpoint.object;
    Vec3 position = place->position();
    // The ray starts above the checkpoint so that one lying level with the floor still finds that
    // floor. If nothing in layerToRespawn is hit, the checkpoint's own position is kept.
    if (const RayHit hit = Physics::castRay(position + Vec3::up, Vec3::down, infinity, layerToRespawn))
        position = hit.point;
    currentPlayer->setPose(position, place->rotation());
    const Ref<playerController> controller = currentPlayer->get<playerController>();
    if (const Ref<SceneObject> camera = controller ? controller->getPlayerCameraSceneObject() : nullptr)
        camera->setPose(position, place->rotation());
}

// Numbers start at 1, so passing 0 shows every checkpoint that addNewCheckpoint numbered.
void checkpointSystem::disableCheckPoint(int checkpointID) {
    for (Ref<checkpointElement> checkpoint : checkPoinElementtList)
        checkpoint->object->setActive(checkpoint->checkpointID != checkpointID);
}

// A transform that is not in the list leaves the current checkpoint as it was.
void checkpointSystem::setCurrentCheckpointElement(Ref<Transform> currentCheckpoint) {
    for (int index = checkPointList.size() - 1; index >= 0; --index) {
        if (checkPointList[index] != currentCheckpoint) continue;
        currentCheckpointElement = checkPoinElementtList[index];
        return;
    }
}

// Laying checkpoints out.

void checkpointSystem::addNewCheckpoint() {
    const Vec3 position = checkPointList.empty() ? object->position()
                                                 : checkPointList.last()->position() + checkPointList.last()->forward();
    // Taken before the new entry is added: with two checkpoints in the list, the next is number 3.
    const int number = checkPointList.size() + 1;
    const Ref<SceneObject> checkpoint = clone(checkPointTemplate, position, Quat::identity, object);
    checkpoint->setName(fmt::format("Checkpoint {}", number));
    checkpoint->get<BoxCollider>()->setSize(triggerScale);
    checkPointList.add(checkpoint);
    const Ref<checkpointElement> element = checkpoint->get<checkpointElement>();
    element->setCheckPointManager(Ref<checkpointSystem>(this));
    element->checkpointID = number;
    checkPoinElementtList.add(element);
}

// Takes a list position counted from 0, not a checkpointID. The object is destroyed first, while
// the list still refers to it.
void checkpointSystem::removeCheckpoint(int checkpointIndex) {
    destroyNow(checkPointList[checkpointIndex]);
    checkPointList.removeAt(checkpointIndex);
    checkPoinElementtList.removeAt(checkpointIndex);
}

void checkpointSystem::removeAllCheckpoints() {
    for (Ref<Transform> checkpoint : checkPointList)
        destroyNow(checkpoint);
    checkPointList.clear();
    checkPoinElementtList.clear();
}

void checkpointSystem::onFrame() {
    if (!showGizmo) return;
    for (int index = 0; index < checkPointList.size(); ++index) {
        DebugDraw::sphere(checkPointList[index]->position(), gizmoRadius, Color::yellow);
        // The last checkpoint has no successor, so three checkpoints are joined by two lines.
        if (index + 1 < checkPointList.size())
            DebugDraw::line(checkPointList[index]->position(), checkPointList[index + 1]->position());
    }
}

} // namespace game
