#include "powers/lasers/beam_puzzle.h"

#include "damage/health/character_damage_receiver.h"
#include "damage/health/health.h"
#include "damage/router/apply_damage.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/renderer.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "powers/controller/other_powers.h"
#include "vehicles/core/vehicle_damage_receiver.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {

ENUM(laserDevice::laserType, simple, refraction);
COMPONENT(laserDevice, BASE(laser),
          FIELDS(layer, enablePlayerShield, laserConnector, lasertype, (damageAmount, "hit points"), canDamagePlayer,
                 canDamageCharacters, canDamageVehicles, canDamageEverything, canKillWithOneHit, sendMessageOnContact,
                 contantFunctions, laserEnabled),
          STATE(assigned, currentPlayer, currentPowersManager, forceFieldEnabled, hitPointPosition,
                (rayDistance, "m", 0), (hitDistance, "m", 0), hittingSurface, damageCurrentSurface, lastObjectDetected),
          CODE_ONLY(hit), METHODS(assignLaser, setAssignLaserState, disableLaser));
COMPONENT(laserConnector, BASE(laser), FIELDS(layer, raycast), STATE(currentLaser, cubeRefractionLaser, laser2, receiver),
          CODE_ONLY(hit), METHODS(setCurrentLaser, setCubeRefractionLaser, setColor, disableRefractionState));
COMPONENT(laserReceiver, FIELDS(colorNeeded, objectToConnect, activeFunctionName), STATE(connected, children),
          METHODS(laserConnected, laserDisconnected));
COMPONENT(refractionCube, FIELDS(refractionCubeColor, cubeLaserDeviceSceneObject, cubeLaserConnectorSceneObject),
          STATE(refractingLaser), METHODS(isRefracting, setRefractingLaserState));
COMPONENT(setLaserRefractions, FIELDS(objectToChange, textValue), METHODS(getSliderValue));

namespace {

/// A beam that meets nothing is drawn this far, in metres.
constexpr float openBeamLength = 1000;
/// Metres short of the shield point that a hit must be to block a connected beam.
constexpr float shieldContactSlack = 0.02f;
/// Degrees a second of a connected receiver's core.
constexpr float coreTurnRate = 100;

Color tintOf(Ref<SceneObject> beam) {
    const Ref<Renderer> renderer = beam ? beam->get<Renderer>() : nullptr;
    return renderer && renderer->materialAt(0).has("_TintColor") ? renderer->materialAt(0).getColor("_TintColor")
                                                                  : Color::clear;
}

} // namespace

// The emitter.

void laserDevice::onStart() {
    startSequence(laserAnimation());
    rayDistance = infinity;
}

void laserDevice::onFrame() {
    if (!laserEnabled) return;
    lRenderer->points.resize(2);
    lRenderer->points[0] = object->position();
    hit = Physics::castRay(object->position(), object->forward(), rayDistance, layer);
    if (hit) {
        meet(hit);
    } else {
        hittingSurface = false;
        if (!assigned) {
            releaseForceField();
            laserDistance = openBeamLength;
            lRenderer->points[1] = object->position() + object->forward() * openBeamLength;
        }
    }
    animateLaser();
}

void laserDevice::meet(const RayHit& found) {
    hittingSurface = true;
    laserDistance = found.distance;
    hitPointPosition = found.point;
    const Ref<SceneObject> touched = found.object;
    if (touched != lastObjectDetected) {
        lastObjectDetected = touched;
        if (sendMessageOnContact && contantFunctions.wiredCount() > 0) contantFunctions();
    }
    const bool onPlayer = touched->tag() == "Player";
    if (onPlayer && !currentPlayer) {
        currentPlayer = touched;
        currentPowersManager = touched->get<otherPowers>();
    }
    if (assigned) {
        // Something now stands between the emitter and the shield: the connection ends. The character still
        // standing where the beam met it is the beam's end, not a block.
        if (found.distance < hitDistance - shieldContactSlack) endConnection();
    } else {
        if (onPlayer && !found.collider->isTrigger() && !forceFieldEnabled && currentPowersManager) {
            currentPowersManager->setLaser(object, lasertype);
            forceFieldEnabled = true;
        }
        if (forceFieldEnabled) {
            hitDistance = found.distance;
            if (enablePlayerShield && currentPowersManager) currentPowersManager->activateLaserForceField(found.point);
            if (!onPlayer) releaseForceField();
        }
    }
    damageCurrentSurface = damages(touched);
    if (damageCurrentSurface) {
        const float amount = canKillWithOneHit ? applyDamage::getCurrentHealthAmount(touched) : damageAmount;
        applyDamage::checkHealth(object, touched, amount, -object->forward(), found.point, object, true, true);
    }
    lRenderer->points[1] = found.point;
}

bool laserDevice::damages(Ref<SceneObject> target) const {
    if (canDamageEverything) return true;
    if (canDamagePlayer && target->tag() == "Player") return true;
    if (canDamageCharacters && (target->get<characterDamageReceiver>() || target->get<health>())) return true;
    return canDamageVehicles && (target->get<vehicleHUDManager>() || target->get<vehicleDamageReceiver>());
}

void laserDevice::releaseForceField() {
    if (!forceFieldEnabled) return;
    forceFieldEnabled = false;
    if (enablePlayerShield && currentPowersManager) currentPowersManager->deactivateLaserForceField();
    rayDistance = infinity;
}

void laserDevice::endConnection() {
    forceFieldEnabled = false;
    if (enablePlayerShield && currentPowersManager) currentPowersManager->deactivateLaserForceField();
    rayDistance = infinity;
    if (laserConnector) laserConnector->get<game::laserConnector>()->disableRefractionState();
}

void laserDevice::onDisable() {
    // One that held the character's force field lets it go, or the character could no longer fire.
    if (!assigned) {
        releaseForceField();
        return;
    }
    forceFieldEnabled = false;
    if (!currentPlayer) return;
    if (enablePlayerShield && currentPowersManager) currentPowersManager->deactivateLaserForceField();
    rayDistance = infinity;
    if (laserConnector) laserConnector->get<game::laserConnector>()->disableRefractionState();
}

void laserDevice::assignLaser() {
    assigned = true;
    // The beam now ends where it met the player's shield, and the player's own beam goes.
    rayDistance = hitDistance;
    if (enablePlayerShield && currentPowersManager) currentPowersManager->deactivateLaserForceField();
}

// Disabled while the character holds it, the beam no longer reaches the force field, which is let go with it.
void laserDevice::disableLaser() {
    laserEnabled = false;
    lRenderer->points.clear();
    if (forceFieldEnabled) releaseForceField();
}

// The connector.

void laserConnector::onStart() { startSequence(laserAnimation()); }

void laserConnector::onFrame() {
    hit = Physics::castRay(object->position(), object->forward(), infinity, layer);
    if (!hit) {
        laserDistance = openBeamLength;
    } else if (hit.object->get<laserReceiver>() || hit.object->get<refractionCube>()) {
        if (!laser2 && cubeRefractionLaser) lightCube();
        laserDistance = hit.distance;
        if (!receiver) receiver = hit.object;
    } else {
        disableRefractionState();
    }
    lRenderer->points.resize(2);
    lRenderer->points[0] = object->position();
    lRenderer->points[1] = object->pointToWorld(Vec3{0, 0, laserDistance});
    animateLaser();
}

// The cube's first child is the beam it shines; a cube without one shines nothing.
void laserConnector::lightCube() {
    if (cubeRefractionLaser->children().empty()) return;
    laser2 = cubeRefractionLaser->children()[0];
    laser2->setActive(true);
    const Ref<Renderer> beam = laser2->get<Renderer>();
    const Ref<Renderer> cube = cubeRefractionLaser->get<Renderer>();
    if (beam && cube) beam->ownMaterial()->setColor("_TintColor", cube->materialAt(0).getColor("_Color"));
}

void laserConnector::disableRefractionState() {
    if (laser2 && laser2->isActiveSelf()) {
        laser2->setActive(false);
        cubeRefractionLaser->get<refractionCube>()->setRefractingLaserState(false);
        cubeRefractionLaser = laser2 = nullptr;
    }
    if (currentLaser) currentLaser->get<laserDevice>()->setAssignLaserState(false);
    object->setActive(false);
    if (receiver)
        if (const Ref<laserReceiver> target = receiver->get<laserReceiver>()) target->laserDisconnected();
    receiver = nullptr;
}

void laserConnector::setColor() {
    const Color colour = tintOf(currentLaser);
    if (colour != Color::clear) mainRenderer->ownMaterial()->setColor("_TintColor", colour);
}

// The hand-over from a beam that carries an emitter's.

namespace {

/// The emitter's connector runs from the shield to what the beam fell on, and the emitter's own beam ends at the
/// shield; a cube is lit unless it already shines, in which case it is let go rather than lit twice.
bool handOver(Ref<SceneObject> beam, Ref<SceneObject> hitObject, Ref<refractionCube> cube, Ref<SceneObject> emitter,
              Vec3 shieldPoint) {
    const Ref<laserDevice> device = emitter->get<laserDevice>();
    if (!device || !device->laserConnector) return false;
    const Ref<SceneObject> connectorObject = device->laserConnector;
    beam->setActive(false);
    connectorObject->setActive(true);
    connectorObject->setPosition(shieldPoint);
    connectorObject->lookAt(hitObject->position());
    const Ref<laserConnector> connector = connectorObject->get<laserConnector>();
    if (cube) {
        if (cube->isRefracting()) {
            connectorObject->setActive(false);
            cube->setRefractingLaserState(false);
            return false;
        }
        connector->setCubeRefractionLaser(hitObject);
        if (cube->cubeLaserDeviceSceneObject) cube->cubeLaserDeviceSceneObject->setRotation(connectorObject->rotation());
        cube->setRefractingLaserState(true);
    }
    emitter->send("assignLaser", {}, Receiver::required);
    connector->setCurrentLaser(emitter);
    connector->setColor();
    return true;
}

} // namespace

bool connectToPuzzle(Ref<SceneObject> beam, Color colour, Ref<SceneObject> hitObject, Ref<SceneObject> emitter,
                     Vec3 shieldPoint) {
    const Ref<refractionCube> cube = hitObject->get<refractionCube>();
    if (const Ref<laserReceiver> receiver = hitObject->get<laserReceiver>()) {
        if (receiver->colorNeeded != colour) return false;
        receiver->laserConnected(colour);
    } else if (!cube || cube->isRefracting()) {
        return false;
    }
    // Without an emitter whose beam it carries there is nothing to redirect: the receiver has been told.
    return emitter && handOver(beam, hitObject, cube, emitter, shieldPoint);
}

// The receiver, the cube and the slider.

void laserReceiver::onStart() {
    if (object->children().empty()) return;
    children = object->children()[0];
    if (const Ref<Renderer> core = children->get<Renderer>()) core->ownMaterial()->setColor("_Color", colorNeeded);
}

void laserReceiver::onFrame() {
    if (connected && children)
        children->setLocalRotation(children->localRotation() *
                                   Quat::angleAxis(Clock::frameTime() * coreTurnRate, Vec3::up));
}

void laserReceiver::laserConnected(Color color) {
    if (color != colorNeeded) return;
    connected = true;
    if (objectToConnect) objectToConnect->send(activeFunctionName, true, Receiver::required);
}

void laserReceiver::laserDisconnected() {
    connected = false;
    if (objectToConnect) objectToConnect->send(activeFunctionName, false, Receiver::required);
}

void refractionCube::onStart() {
    if (const Ref<Renderer> cube = object->get<Renderer>()) cube->ownMaterial()->setColor("_Color", refractionCubeColor);
}

void setLaserRefractions::getSliderValue(Ref<Slider> slider) {
    const float value = slider->value();
    objectToChange->send("setValue", static_cast<int>(value), Receiver::required);
    // Whole numbers, halves rounded away from zero, and nothing at all for a value that rounds to 0.
    const float shown = std::round(value);
    if (textValue) textValue->setText(shown == 0 ? "" : fmt::format("{:.0f}", shown));
}

} // namespace game
