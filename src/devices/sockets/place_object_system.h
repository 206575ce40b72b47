#pragma once

#include "game.h"

namespace platform {
class Collider;
} // namespace platform

namespace game {

class puzzleSystem;

/// A socket of the drag-pieces puzzle: a trigger that takes one piece from the puzzle's pointer and eases it into
/// its own pose, for good. Its placed list counts the piece in, usually on the puzzle.
class placeObjectSystem : public Component {
public:
    Ref<puzzleSystem> puzzleManager; ///< Required.
    Ref<SceneObject> objectToPlace;  ///< The one piece that it takes.

    float placeObjectPositionSpeed = 0; ///< Metres a second; sets the easing's length.
    bool useRotationLimit = false;
    float maxUpRotationAngle = 30;      ///< Degrees.
    float maxForwardRotationAngle = 30; ///< Degrees.
    bool usePositionLimit = false;
    float maxPositionDistance = 0;             ///< Metres from the socket's position.
    bool needsOtherObjectPlacedBefore = false; ///< It takes only at exactly...
    int numberOfObjectsToPlaceBefore = 0;      ///< ...this many increases of its counter.
    EventList objectPlacedEvent;               ///< When the piece has arrived.

    bool objectPlaced = false;
    bool objectInsideTrigger = false;
    bool objectInCorrectPosition = false;
    bool objectInCorrectRotation = false;
    int currentNumberObjectsPlaced = 0; ///< The order counter.

    void increaseNumberObjectsPlaced() { currentNumberObjectsPlaced++; }
    /// The counter and the flags start over; the piece stays where it is.
    void resetNumberObjectsPlaced();

    /// `objectToPlace` when `objectToCheck` is it or part of it, otherwise none.
    Ref<SceneObject> canBeDragged(Ref<SceneObject> objectToCheck) const;
    void checkIfCanBePlaced();
    void moveObjectToPlace();

    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    LISTS_PRIVATE(placeObjectSystem);

    Sequence easeIn();

    SequenceHandle placeObjectRoutine;
};

} // namespace game
