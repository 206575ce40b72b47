/*
 * Holds the parts of the socket rules that need no socket type: the angle test, the search for a
 * part, and the switch of a body.
 */
#include "devices/sockets/socket_rules.h"

#include "platform/physics/rigid_body.h"

namespace game::sockets {

bool rotationFits(Ref<SceneObject> socket, Ref<SceneObject> candidate, float maxForwardAngle, float maxUpAngle) {
    const float forwardAngle = signedAngle(socket->forward(), candidate->forward(), socket->up());
    const float upAngle = signedAngle(socket->up(), candidate->up(), socket->forward());
    // The sign is dropped, so a turn either way counts alike: with a limit of 30, -20 passes and
    // 40 fails.
    return std::abs(forwardAngle) <= maxForwardAngle && std::abs(upAngle) <= maxUpAngle;
}

Ref<SceneObject> partOf(Ref<SceneObject> wanted, Ref<SceneObject> objectToCheck) {
    return wanted && objectToCheck && objectToCheck->isInside(wanted) ? objectToCheck : Ref<SceneObject>{};
}

void setKinematic(Ref<SceneObject> moved, bool kinematic) {
    if (const auto body = moved->get<RigidBody>()) body->setKinematic(kinematic);
}

} // namespace game::sockets
