/*
 * Carries a player along a cable by moving a handle to which the player and the camera are
 * parented. activateZipLine() toggles the ride; changeZiplineState() then attaches or frees the
 * rider, picks the end to head for and restarts slide(). The same sequence takes the empty handle
 * back to the start after a ride. setCurrentPlayer() has to come before the first ride, as it
 * stores the components that the rest works on.
 */
#include "movement/traversal/zipline.h"

#include "common/references.h"
#include "foundation/devices/electronic_device.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "movement/ik/ik_system.h"
#include "platform/physics/physics.h"
#include "platform/render/debug_draw.h"

namespace game {
namespace {

constexpr float arrivalDistance = 0.1f;
constexpr float cableOverhang = 0.5f;

} // namespace

COMPONENT(zipline,
          FIELDS(IKZipline, finalPosition, initialPosition, movingTransform, middleLine, middleLinePivot, extraDistance,
                 (speed, "m/s"), (maxSpeed, "m/s"), (minSpeed, "m/s"), showGizmo, ziplineConnected,
                 connectZiplineSpeed),
          STATE(usingZipline, currentPlayer),
          METHODS(setCurrentPlayer, activateZipLine, changeZiplineState, checkZiplineMovement, setZiplineConnectedState,
                  connectZipine, layOutCable));

void zipline::onCreate() { fillFrom(object, trigger, deviceManager); }

void zipline::onStart() {
    originalSpeed = speed;
    const Vec3 way = finalPosition->position() - movingTransform->position();
    // Only the y angle is taken over, so the handle turns toward the far end but keeps its own
    // tilt, even on a sloping cable.
    const float heading = Quat::look(way.normalized(), movingTransform->up()).eulerAngles().y;
    movingTransform->setEulerAngles(movingTransform->eulerAngles().withY(heading));

    if (ziplineConnected) return;
    // Until it is connected, the cable is only as long as the gap between the start and
    // middleLine, and its trigger stays off.
    setCableLength(distance(initialPosition->position(), middleLine->position()));
    trigger->setEnabled(false);
}

void zipline::onFrame() {
    if (showGizmo) drawGizmos();
    if (!usingZipline) return;
    const float push = playerInput->getPlayerMovementAxis("keys").y;
    // The change is in proportion to the speed: at 10 m/s, a frame of 0.02 s adds or takes 0.2
    // m/s. The handle's way back is not steered, as usingZipline is false by then.
    if (push != 0) speed += sign(push) * Clock::frameTime() * speed;
    speed = clamp(speed, minSpeed, maxSpeed);
}

void zipline::setCurrentPlayer(Ref<SceneObject> player) {
    currentPlayer = player;
    playerControllerManager = player->get<playerController>();
    currentCamera = playerControllerManager->getPlayerCameraSceneObject();
    playerInput = player->get<playerInputManager>();
    pauseManager = playerInput->getPauseManager();
}

void zipline::activateZipLine() {
    usingZipline = !usingZipline;
    // Lets dismount() tell letting go from arriving. changeZiplineState() clears it afterwards.
    if (!usingZipline) stoppedByPlayer = true;
    changeZiplineState(usingZipline);
}

void zipline::changeZiplineState(bool state) {
    if (state) {
        trigger->setEnabled(false);
        // The handle jumps to the start before the rider is attached, or it would drag the rider
        // along.
        movingTransform->setPosition(initialPosition->position());
        holdRider(true);
    } else {
        dismount();
    }
    movingTransformTargetPosition = (state ? finalPosition : initialPosition)->position();
    stoppedByPlayer = false;
    // Reset only now, because dismount() throws the rider with the speed reached in the ride.
    speed = originalSpeed;
    checkZiplineMovement();
}

// Taking hold and letting go are one list of switches, so whatever a ride turns off is turned on
// again at its end.
void zipline::holdRider(bool held) {
    currentPlayer->get<IKSystem>()->ziplineState(held, IKZipline);
    currentPlayer->get<Collider>()->setTrigger(held);
    currentPlayer->get<RigidBody>()->setKinematic(held);
    playerControllerManager->changeScriptState(!held);
    playerControllerManager->enableOrDisablePlayerControllerScript(!held);
    playerControllerManager->setUsingDeviceState(held);
    pauseManager->usingDeviceState(held);
    for (const Ref<SceneObject>& carried : {currentPlayer, currentCamera}) {
        carried->setParent(held ? movingTransform : nullptr);
        if (held) carried->setLocalRotation(Quat::identity);
    }
}

void zipline::dismount() {
    if (isEnabled()) trigger->setEnabled(true);
    holdRider(false);
    if (stoppedByPlayer) {
        const Vec3 forwardAndDown = movingTransform->forward() - currentPlayer->up() * 0.5f;
        // At 10 m/s this is an impulse of 20 forward and 10 down along the rider's own up. A rider
        // who has arrived gets none.
        playerControllerManager->useJumpPlatform(forwardAndDown * speed * 2, ForceMode::impulse);
    }

    const Ref<usingDevicesSystem> detector = currentPlayer->get<usingDevicesSystem>();
    detector->disableIcon();
    detector->clearDeviceList();
    deviceManager->setUsingDeviceState(false);
}

Sequence zipline::slide() {
    while (distance(movingTransform->position(), movingTransformTargetPosition) >= arrivalDistance) {
        movingTransform->setPosition(
            moveToward(movingTransform->position(), movingTransformTargetPosition, Clock::frameTime() * speed));
        co_await nextFrame();
    }
    // The way back ends here, since usingZipline is already false. After a full ride it is still
    // true, and the lines below free the rider and send the handle back.
    if (!usingZipline) co_return;
    usingZipline = false;
    changeZiplineState(false);
}

void zipline::setZiplineConnectedState(bool state) {
    ziplineConnected = state;
    trigger->setEnabled(state);
    if (state) connectZipine();
}

float zipline::cableLength() const {
    // With 20 m to span and extraDistance 0.1, this is 20 * 1.1 + 0.5 = 22.5.
    return distance(middleLine->position(), finalPosition->position()) * (1 + extraDistance) + cableOverhang;
}

Sequence zipline::growCable() {
    const float target = cableLength();
    // The exact comparison relies on moveToward() landing on the target itself. From 1 to 22.5 at
    // a speed of 5 takes 4.3 seconds.
    for (float length = 1; length != target;) {
        length = moveToward(length, target, Clock::frameTime() * connectZiplineSpeed);
        setCableLength(length);
        co_await nextFrame();
    }
}

void zipline::layOutCable() {
    setCableLength(cableLength());
    middleLine->lookAt(finalPosition->position());
    movingTransform->setPosition(initialPosition->position());
}

void zipline::drawGizmos() const {
    drawPose(IKZipline, 0.1f);
    DebugDraw::sphere(IKZipline.bodyPosition->position(), 0.1f, Color::red);
    DebugDraw::line(initialPosition->position(), finalPosition->position(), Color::yellow);
    DebugDraw::sphere(initialPosition->position(), 0.2f, Color::red);
    DebugDraw::sphere(finalPosition->position(), 0.2f, Color::blue);
}

} // namespace game
