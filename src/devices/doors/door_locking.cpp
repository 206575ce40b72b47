#include "devices/doors/door_system.h"
#include "devices/doors/hologram_door.h"
#include "map/map_object_information.h"
#include "platform/audio/sound_source.h"

namespace game {

namespace {

/// Seconds before a lock or an unlock takes effect, so that of several requests at once the last one wins.
constexpr float lockDelay = 0.01f;

} // namespace

void doorSystem::lockDoor() { restart(lockStateRoutine, lockAfterAMoment()); }

void doorSystem::unlockDoor() { restart(lockStateRoutine, unlockAfterAMoment()); }

/// Closes the door first, since a locked door neither opens nor closes. Locking runs the list named for unlocking.
Sequence doorSystem::lockAfterAMoment() {
    co_await seconds(lockDelay);
    const bool closing = doorState == doorCurrentState::closed && moving;
    if (doorState == doorCurrentState::opened || closing) closeDoors();
    const bool panelled = doorTypeInfo == doorType::button || doorTypeInfo == doorType::hologram;
    if (panelled && hologramDoorManager) hologramDoorManager->lockHologram();
    if (useEventOnUnlockDoor) evenOnUnlockDoor();
    showLockOnMap(true);
    locked = true;
}

/// A hologram door hands the unlock to its panel; another door opens or closes. Unlocking runs the list named for
/// locking.
Sequence doorSystem::unlockAfterAMoment() {
    co_await seconds(lockDelay);
    locked = false;
    if (doorTypeInfo == doorType::hologram) {
        if (hologramDoorManager && !moving) hologramDoorManager->unlockHologram();
    } else if (openDoorWhenUnlocked) {
        changeDoorsStateByButton();
    }
    showLockOnMap(false);
    if (useSoundOnUnlock && unlockAudioSource && unlockSound) unlockAudioSource->playOnce(unlockSound);
    if (useEventOnLockDoor) eventOnLockDoor();
}

void doorSystem::showLockOnMap(bool lockedNow) {
    if (setMapIconsOnDoor && mapObjectInformationManager)
        mapObjectInformationManager->addMapObject(lockedNow ? "Locked Door" : "Unlocked Door");
}

} // namespace game
