#include "inventory/checkpoints/checkpoint_system.h"

#include "foundation/motor/player_controller.h"
#include "inventory/stations/save_game_system.h"
#include "platform/physics/collider.h"

namespace game {

COMPONENT(checkpointElement,
          FIELDS(checkpointID, overwriteThisCheckpoint, useCustomSaveTransform, customSaveTransform,
                 useCustomCameraTransform, customCameraTransform, customCameraPivotTransform, tagToSave,
                 saveInEveryTriggerEnter, checkpointManager, mainCollider),
          STATE(checkpointAlreadyFound), METHODS(setCheckPointManager));

// A player who starts inside the trigger is not taken for one who reached it.
void checkpointElement::onCreate() {
    if (mainCollider) restart(triggerDelay, enableTriggerLater());
}

Sequence checkpointElement::enableTriggerLater() {
    mainCollider->setEnabled(false);
    co_await seconds(1);
    mainCollider->setEnabled(true);
}

void checkpointElement::onTriggerEnter(Ref<Collider> other) {
    if (checkpointAlreadyFound && !saveInEveryTriggerEnter) return;
    if (!tagToSave.contains(other->object->tag())) return;
    // Only a player's collider reaches a save menu; anything else tagged so leaves the checkpoint unreached.
    const Ref<playerController> player = other->object->get<playerController>();
    const Ref<SceneObject> managers = player ? player->getPlayerManagersParentSceneObject() : nullptr;
    const Ref<saveGameSystem> saveMenu = managers ? managers->get<saveGameSystem>() : nullptr;
    if (!saveMenu) return;

    checkpointAlreadyFound = true;
    saveMenu->saveGameCheckpoint(useCustomSaveTransform ? customSaveTransform : nullptr, checkpointID,
                                 checkpointManager->checkpointSceneID, overwriteThisCheckpoint);
    checkpointManager->setCurrentCheckpointElement(object);
}

} // namespace game
