#include "powers/lasers/beam_puzzle.h"

#include "platform/render/renderer.h"
#include "powers/controller/other_powers.h"

namespace game {

ENUM(laserDevice::laserType, simple, refraction);
COMPONENT(laserDevice, BASE(laser), FIELDS(laserConnector, lasertype, enablePlayerShield),
          STATE(assigned, (rayDistance, "m", 0), currentPowersManager), CODE_ONLY(hitDistance),
          METHODS(assignLaser, setAssignLaserState));
COMPONENT(laserConnector, BASE(laser), STATE(currentLaser, cubeRefractionLaser),
          METHODS(setCurrentLaser, setCubeRefractionLaser, setColor));
COMPONENT(laserReceiver, FIELDS(colorNeeded, objectToConnect, activeFunctionName), STATE(connected),
          METHODS(laserConnected));
COMPONENT(refractionCube, FIELDS(cubeLaserDeviceSceneObject), STATE(refracting),
          METHODS(isRefracting, setRefractingLaserState));

void laserDevice::assignLaser() {
    assigned = true;
    // The beam now ends where it met the player's shield, and the player's own beam goes.
    rayDistance = hitDistance;
    if (enablePlayerShield && currentPowersManager) currentPowersManager->deactivateLaserForceField();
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
