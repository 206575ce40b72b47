#pragma once

#include "game.h"

namespace game {

class zeroGravityRoomSystem;

/// Put on an object while it is held or floats in a gravity room, so that whatever takes it away can make its holder
/// let go first.
class grabbedObjectState : public Component {
public:
    Ref<SceneObject> currentHolder;
    bool insideZeroGravityRoom = false;
    bool grabbed = false;
    Ref<zeroGravityRoomSystem> currentZeroGravityRoom;

    Ref<SceneObject> getCurrentHolder() const { return currentHolder; }
    void setCurrentHolder(Ref<SceneObject> current) { currentHolder = current; }
    bool isGrabbed() const { return grabbed; }
    void setGrabbedState(bool state) { grabbed = state; }
    bool isInsideZeroGravityRoom() const { return insideZeroGravityRoom; }
    void setInsideZeroGravityRoomState(bool state) { insideZeroGravityRoom = state; }
    Ref<zeroGravityRoomSystem> getCurrentZeroGravityRoom() const { return currentZeroGravityRoom; }
    void setCurrentZeroGravityRoom(Ref<zeroGravityRoomSystem> room) { currentZeroGravityRoom = room; }
};

} // namespace game
