#pragma once

#include "foundation/events/event_parameters.h"
#include "game.h"

namespace platform {
class ClipPlayer;
class Collider;
class WorldText;
} // namespace platform

namespace game {

class electronicDevice;
class usingDevicesSystem;

/// A dispenser: used, it opens and puts out one copy of its template, waits for that copy to leave its trigger and
/// closes. A limited stock may show on a counter; once it is out the dispenser stays shut.
class objectDistributorSystem : public Component {
public:
    bool distributorEnabled = true;
    Ref<SceneObject> objectToSpawn; ///< The template.
    bool useSpawnLimit = false;
    int spawnLimit = 0;
    EventList eventOnEmptyUnits;
    bool useUnitsText = false;
    Ref<WorldText> unitsText;
    Ref<Transform> positionToSpawn;
    std::string animationName;
    Ref<ClipPlayer> mainAnimation; ///< Its sequences wait while this plays `animationName`.
    EventList eventOnOpenDistributor;
    EventList eventOnCloseDistributor;
    Ref<Collider> mainCollider; ///< The use collider.
    Ref<electronicDevice> electronicDeviceManager;
    bool useEventOnObjectInstatiated = false;
    eventParameters::eventToCallWithSceneObject evenOnObjectInstantiated;

    // State.
    int currentUnitsAmount = 0; ///< The stock.
    bool objectSpawned = false;
    Ref<SceneObject> currentObjectSpawned;
    Ref<SceneObject> currentPlayer;
    Ref<usingDevicesSystem> usingDevicesManager;

    /// The use step.
    void spawnObject();
    void stopDistributorRoutine();
    /// Takes the dispenser out of its present user's device list.
    void removeDeviceFromList();

    void onStart() override;
    /// A copy taken, and so destroyed, inside the trigger counts as having left it.
    void onFrame() override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    LISTS_PRIVATE(objectDistributorSystem);

    Sequence spawnObjectRoutine();
    Sequence closeObjectDistributor();
    Sequence waitForClip();
    void copyLeft();
    void showUnits();

    SequenceHandle playAnimationRoutine;
};

} // namespace game
