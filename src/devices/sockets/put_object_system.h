#pragma once

#include "game.h"

namespace platform {
class Collider;
class SoundSource;
struct SoundClip;
} // namespace platform

namespace game {

class objectToPlaceSystem;

/// A socket for objects that the player carries: a trigger that takes one certain object, or any whose marker bears
/// `objectNameToPlace`, out of the carrier's hands and eases it onto `placeToPutObject`. A grab takes it out again.
class putObjectSystem : public Component {
public:
    // What it takes.

    bool useCertainObjectToPlace = false; ///< Only `certainObjectToPlace`; otherwise by the marker's name.
    Ref<SceneObject> certainObjectToPlace;
    std::string objectNameToPlace; ///< Exact, case counts.

    // Where it puts it, and how.

    Ref<Transform> placeToPutObject;    ///< The object's parent and final pose.
    float placeObjectPositionSpeed = 0; ///< Metres a second; sets the easing's length.
    bool useRotationLimit = false;
    float maxUpRotationAngle = 30;      ///< Degrees.
    float maxForwardRotationAngle = 30; ///< Degrees.
    bool usePositionLimit = false;
    float maxPositionDistance = 0;               ///< Metres from the socket's own position.
    bool needsOtherObjectPlacedBefore = false;   ///< It takes only at exactly...
    int numberOfObjectsToPlaceBefore = 0;        ///< ...this many increases of its counter.
    bool disableObjectOnceIsPlaced = false;      ///< A placed object stays for good.
    bool waitToObjectPlacedToCallEvent = false;  ///< The placed list runs after the easing, not at its start.
    bool useLimitToCheckIfObjectRemoved = false; ///< A grabbed object counts as removed only once pulled...
    float minDistanceToRemoveObject = 0;         ///< ...farther than this, in metres, from the place.

    // What it tells.

    EventList objectPlacedEvent;
    EventList objectRemovedEvent;
    bool useSoundEffectOnObjectPlaced = false;
    Asset<SoundClip> soundEffectOnObjectPlaced;
    bool useSoundEffectOnObjectRemoved = false;
    Asset<SoundClip> soundEffectOnObjectRemoved;
    Ref<SoundSource> mainAudioSource; ///< None: silent.

    /// The marker of the object in or entering the socket: in certain-object mode the certain object's.
    Ref<objectToPlaceSystem> currentObjectToPlaceSystem;

    // State.

    Ref<SceneObject> currentObjectPlaced; ///< In or entering the socket.
    bool objectInsideTrigger = false;
    bool objectPlaced = false;
    bool checkingIfObjectIsRemoved = false;
    bool objectInCorrectPosition = false;
    bool objectInCorrectRotation = false;
    int currentNumberObjectsPlaced = 0; ///< The order counter.

    // For event lists and the marker.

    /// The placed object was grabbed.
    void removePlacedObject();
    void stopMoveObjectToPlaceRoutine() { placeObjectRoutine.stop(); }
    /// The grabbing no longer finds the placed object.
    void disableObjectPlacedFromGrab();
    void increaseNumberObjectsPlaced() { currentNumberObjectsPlaced++; }
    void decreaseNumberObjectsPlaced();
    /// The counter and the flags start over; the object stays where it is.
    void resetNumberObjectsPlaced();

    // Its steps.

    void checkTriggerInfo(bool entering, Ref<SceneObject> objectToCheck);
    /// The candidate that `objectToCheck` stands for, or none.
    Ref<SceneObject> canBeDragged(Ref<SceneObject> objectToCheck);
    void checkIfCanBePlaced(bool objectPlacedPreviously);
    void moveObjectToPlace(bool objectPlacedPreviously);
    void removeObject();
    void playSound(Asset<SoundClip> clip);

    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    LISTS_PRIVATE(putObjectSystem);

    Ref<objectToPlaceSystem> marker();
    bool mayCallPlaced();
    bool mayCallRemoved();
    void testPose();
    void watchRemoval();
    void takeOutOfHands();
    void markPlaced();
    Sequence easeIn(bool objectPlacedPreviously);

    SequenceHandle placeObjectRoutine;
};

} // namespace game
