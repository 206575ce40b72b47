#pragma once

// What the two kinds of socket share: the pose that a candidate must take, and the order of placings. A socket
// holds the fields that these read under the same names in both kinds.

#include "game.h"

namespace game::sockets {

/// Whether `candidate` faces as `socket` does: its forward within `maxForwardAngle` degrees about the socket's up,
/// and its up within `maxUpAngle` degrees about the socket's forward.
bool rotationFits(Ref<SceneObject> socket, Ref<SceneObject> candidate, float maxForwardAngle, float maxUpAngle);

/// Tests the candidate's pose against the socket's own with the limits that the socket uses, keeping each outcome
/// in the socket's flags. True when every test in use passes, or none is used.
template <class Socket>
bool poseFits(Socket& socket, Ref<SceneObject> candidate) {
    if (socket.useRotationLimit)
        socket.objectInCorrectRotation =
            rotationFits(socket.object, candidate, socket.maxForwardRotationAngle, socket.maxUpRotationAngle);
    if (socket.usePositionLimit)
        socket.objectInCorrectPosition =
            distance(candidate->position(), socket.object->position()) <= socket.maxPositionDistance;
    return (!socket.useRotationLimit || socket.objectInCorrectRotation) &&
           (!socket.usePositionLimit || socket.objectInCorrectPosition);
}

/// Without an order always; with one only at exactly the number of placings that must come first.
template <class Socket>
bool orderAllows(const Socket& socket) {
    return !socket.needsOtherObjectPlacedBefore ||
           socket.currentNumberObjectsPlaced == socket.numberOfObjectsToPlaceBefore;
}

/// Neither limit in use: a candidate is tried the moment it enters.
template <class Socket>
bool takesOnEntry(const Socket& socket) {
    return !socket.useRotationLimit && !socket.usePositionLimit;
}

/// `objectToCheck` when it is `wanted` or lies below it, otherwise none.
Ref<SceneObject> partOf(Ref<SceneObject> wanted, Ref<SceneObject> objectToCheck);

/// Makes the object's body, if it has one, kinematic or dynamic.
void setKinematic(Ref<SceneObject> moved, bool kinematic);

} // namespace game::sockets
