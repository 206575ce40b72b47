/*
 * Serves one copy of a template per use, in a cycle of two sequences run through one handle. A use
 * takes a unit from the stock and starts the opening sequence, which turns the use collider off
 * and makes the copy. From then on onFrame and onTriggerExit both watch that copy, and the first
 * to find it gone calls copyLeft. That starts the closing sequence, which turns the collider on
 * again unless a limited stock has run out.
 */
#include "inventory/dispensers/object_distributor_system.h"

#include "foundation/devices/electronic_device.h"
#include "foundation/devices/using_devices_system.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/collider.h"
#include "platform/ui/text.h"

namespace game {

COMPONENT(objectDistributorSystem,
          FIELDS(distributorEnabled, objectToSpawn, useSpawnLimit, (spawnLimit, "", 0), eventOnEmptyUnits, useUnitsText,
                 unitsText, positionToSpawn, animationName, mainAnimation, eventOnOpenDistributor,
                 eventOnCloseDistributor, mainCollider, electronicDeviceManager, useEventOnObjectInstatiated,
                 evenOnObjectInstantiated),
          STATE(currentUnitsAmount, objectSpawned, currentObjectSpawned, currentPlayer, usingDevicesManager),
          METHODS(spawnObject, stopDistributorRoutine, removeDeviceFromList));

// Without a limit the stock stays 0, which spawnObject ignores because it tests useSpawnLimit
// first.
void objectDistributorSystem::onStart() {
    if (!useSpawnLimit) {
        if (unitsText) unitsText->object->setActive(false);
        return;
    }
    currentUnitsAmount = spawnLimit;
    showUnits();
}

void objectDistributorSystem::showUnits() {
    if (useUnitsText) unitsText->setText(std::to_string(currentUnitsAmount));
}

void objectDistributorSystem::spawnObject() {
    if (!distributorEnabled) return;
    // An empty stock serves nothing: it would otherwise go below zero and never count as empty.
    if (useSpawnLimit && currentUnitsAmount <= 0) return;
    if (useSpawnLimit) {
        // The unit is taken before the copy exists. With a spawnLimit of 2 the uses leave 1 and
        // then 0, and the closing after the second one finds the stock empty.
        --currentUnitsAmount;
        showUnits();
    }
    restart(playAnimationRoutine, spawnObjectRoutine());
}

Sequence objectDistributorSystem::spawnObjectRoutine() {
    // No wait may come between this flag and the clone below: onFrame would see the flag without a
    // copy and take the copy as gone.
    objectSpawned = true;
    removeDeviceFromList();
    mainCollider->setEnabled(false);
    eventOnOpenDistributor();
    currentObjectSpawned = clone(objectToSpawn, positionToSpawn->position(), positionToSpawn->rotation());
    co_await seconds(0.01f);
    if (useEventOnObjectInstatiated) evenOnObjectInstantiated(currentObjectSpawned);
    co_await waitForClip();
}

Sequence objectDistributorSystem::waitForClip() {
    while (mainAnimation->isPlaying(animationName))
        co_await nextFrame();
}

void objectDistributorSystem::onFrame() {
    if (objectSpawned && !currentObjectSpawned) copyLeft();
}

void objectDistributorSystem::onTriggerExit(Ref<Collider> other) {
    if (objectSpawned && currentObjectSpawned && other->object == currentObjectSpawned) copyLeft();
}

void objectDistributorSystem::copyLeft() {
    // Cleared before the closing starts, so that one departure is not counted again by the other
    // watcher.
    objectSpawned = false;
    currentObjectSpawned = nullptr;
    restart(playAnimationRoutine, closeObjectDistributor());
}

Sequence objectDistributorSystem::closeObjectDistributor() {
    eventOnCloseDistributor();
    co_await waitForClip();
    if (useSpawnLimit && currentUnitsAmount == 0) {
        eventOnEmptyUnits();
        removeDeviceFromList();
        mainCollider->setEnabled(false);
    } else {
        mainCollider->setEnabled(true);
    }
}

void objectDistributorSystem::stopDistributorRoutine() { playAnimationRoutine.stop(); }

void objectDistributorSystem::removeDeviceFromList() {
    currentPlayer = electronicDeviceManager->getCurrentPlayer();
    // With no present user there is no device list to leave.
    if (!currentPlayer) return;
    usingDevicesManager = currentPlayer->get<usingDevicesSystem>();
    usingDevicesManager->removeDeviceFromListExternalCall(electronicDeviceManager->object);
}

} // namespace game
