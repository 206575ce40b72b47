#include "devices/mechanisms/put_gear.h"

#include "foundation/krv_utils.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "powers/grab/grabbed_object_state.h"

namespace game {

COMPONENT(putGear, FIELDS(initPos, finalPos, parent), STATE(gear, movePos, disposed, engaged, currentGrabbedObject),
          METHODS(checkToDropObjectOnRail));

namespace {

constexpr const char* gearName = "gear";
/// Metres a second of the gear's slide onto its axle.
constexpr float slideSpeed = 5;

} // namespace

void putGear::onStart() { movePos = initPos->position(); }

/// The gear leaves the carrier's hands and its physics, and the mechanism is told of it.
void putGear::onTriggerEnter(Ref<Collider> other) {
    if (other->object->name() != gearName) return;
    gear = other->object;
    checkToDropObjectOnRail();
    gear->setTag("Untagged");
    if (const auto body = gear->get<RigidBody>()) destroyNow(body);
    gear->setParent(parent);
    parent->send("gearRotated", gear, Receiver::required);
    restart(turning, turnToAxle());
}

void putGear::checkToDropObjectOnRail() {
    currentGrabbedObject = gear->get<grabbedObjectState>();
    if (currentGrabbedObject) KRV_Utils::dropObject(currentGrabbedObject->getCurrentHolder(), gear);
}

/// The gear takes the axle's rotation at once, and starts to slide in the frame after.
Sequence putGear::turnToAxle() {
    gear->setRotation(finalPos->rotation());
    co_await nextFrame();
    disposed = true;
}

/// To the entry point, then onto the axle; there the socket's work is done for good.
void putGear::onFrame() {
    if (!disposed) return;
    gear->setPosition(moveToward(gear->position(), movePos, slideSpeed * Clock::frameTime()));
    if (gear->position() != movePos) return;
    if (!engaged) {
        movePos = finalPos->position();
        engaged = true;
    } else {
        engaged = false;
        setEnabled(false);
    }
}

} // namespace game
