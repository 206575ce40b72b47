#include "powers/lasers/beam_puzzle.h"

#include "platform/render/renderer.h"

namespace game {

ENUM(laserDevice::laserType, simple, refraction);
COMPONENT(laserDevice, BASE(laser), FIELDS(laserConnector, lasertype), STATE(assigned, (rayDistance, "m", 0)),
          CODE_ONLY(hitDistance), METHODS(assignLaser, setAssignLaserState));
COMPONENT(laserConnector, BASE(laser), STATE(currentLaser, cubeRefractionLaser),
          METHODS(setCurrentLaser, setCubeRefractionLaser, setColor));
COMPONENT(laserReceiver, FIELDS(colorNeeded, objectToConnect, activeFunctionName), STATE(connected),
          METHODS(laserConnected));
COMPONENT(refractionCube, FIELDS(cubeLaserDeviceSceneObject), STATE(refracting),
          METHODS(isRefracting, setRefractingLaserState));

void laserDevice::assignLaser() {
    assigned = true;
    rayDistance = hitDistance;
}

void laserConnector::setColor() {
    const Ref<Renderer> source = currentLaser->get<Renderer>();
    if (!source || !source->materialAt(0).has("_TintColor")) return;
    mainRenderer->ownMaterial()->setColor("_TintColor", source->materialAt(0).getColor("_TintColor"));
}

void laserReceiver::laserConnected(Color color) {
    if (color != colorNeeded) return;
    connected = true;
    if (objectToConnect) objectToConnect->send(activeFunctionName, true);
}

} // namespace game
