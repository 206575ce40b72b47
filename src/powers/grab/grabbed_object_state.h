#pragma once

#include "game.h"

namespace game {

class zeroGravityRoomSystem;

/// Put on an object while it is held or floats in a gravity room, so that whatever takes it away can make its holder
/// let go first.
class grabbedObjectState : public Component {
public:
    Ref<SceneObject> currentHolder; ///< The character that holds it, or the gravity gun's own object.
    bool insideZeroGravityRoom = false;
    bool grabbed = false;
    Ref<zeroGravityRoomSystem> currentZeroGravityRoom;

    // Holder.

    Ref<SceneObject> getCurrentHolder() const { return currentHolder; }
    void setCurrentHolder(Ref<SceneObject> current) { currentHolder = current; }
    bool isGrabbed() const { return grabbed; }
    void setGrabbedState(bool state) { grabbed = state; }

    // Gravity room.

    bool isInsideZeroGravityRoom() const { return insideZeroGravityRoom; }
    void setInsideZeroGravityRoomState(bool state) { insideZeroGravityRoom = state; }
    Ref<zeroGravityRoomSystem> getCurrentZeroGravityRoom() const { return currentZeroGravityRoom; }
    void setCurrentZeroGravityRoom(Ref<zeroGravityRoomSystem> room) { currentZeroGravityRoom = room; }
    /// On a drop: hands the object back to the room it floats in, which gives it the room's gravity again.
    void checkGravityRoomState();
};

/// Lets a level attach actions to the moment its object is grabbed or dropped.
class grabObjectEventSystem : public Component {
public:
    bool useEventOnGrab = true;
    EventList eventOnGrab;
    bool useEventOnDrop = false;
    EventList eventOnDrop;

    void callEventOnGrab();
    void callEventOnDrop();
};

/// Makes a part grabbable on behalf of another object: a grab of this part holds `objectToGrab`.
class grabObjectParent : public Component {
public:
    Ref<SceneObject> objectToGrab;

    Ref<SceneObject> getObjectToGrab() const { return objectToGrab; }
};

} // namespace game
