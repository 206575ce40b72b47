#pragma once

// What the grab reads of, or tells, the scene mechanisms that a held object may carry. Each class here holds only
// that much; the mechanisms' own behaviour comes with their devices.

#include "game.h"

namespace game {

/// An object that slides along its own forward axis while held, instead of floating free.
class railMechanism : public Component {
public:
    float displaceRailSpeed = 1; ///< Metres a second of the slide.
    EventList eventOnUse;
    EventList eventOnDrop;

    bool usingRail = false;

    float getDisplaceRailSpeed() const { return displaceRailSpeed; }
    void setUsingRailState(bool state);
};

/// A hinged door that a grab swings with the vertical look.
class movableDoor : public Component {
public:
    float rotationSpeed = 5;  ///< Per second, of the turn toward the look's yaw.
    Vec2 limitXAxis{90, 270}; ///< Degrees: x the top of the 0..180 side, y the bottom of the 180..360 side.
};

/// An object that a socket holds in place.
class objectToPlaceSystem : public Component {
public:
    bool objectToPlaceEnabled = true;

    bool objectInGrabbedState = false;

    void setObjectInGrabbedState(bool state) {
        if (objectToPlaceEnabled) objectInGrabbedState = state;
    }
};

} // namespace game
