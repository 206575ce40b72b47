#include "devices/mechanisms/mechanism_part.h"

#include "common/references.h"
#include "foundation/devices/electronic_device.h"
#include "foundation/krv_utils.h"
#include "powers/grab/grabbed_object_state.h"

namespace game {

COMPONENT(mechanismPart, FIELDS(enableRotation, rotor, rotateDirection, (mechanimType, "", 0, 1), speed),
          STATE(gear, gearActivated, rotatoryGearEngaged, electronicDeviceManager, currentGrabbedObject),
          METHODS(gearRotated, engaged, setVelocity));

namespace {

constexpr int gearType = 1;
/// Degrees of the gear's local z past which it counts as turned home.
constexpr float turnedHome = 350;
/// What the grab turns by hand, and the tag by which it finds it.
constexpr const char* handTurnedName = "rotatoryGear";
constexpr const char* grabbableTag = "box";

} // namespace

void mechanismPart::onStart() { fillFrom(object, electronicDeviceManager); }

void mechanismPart::gearRotated(Ref<SceneObject> deliveredGear) {
    gearActivated = true;
    gear = deliveredGear;
}

void mechanismPart::onFrame() {
    if (!enableRotation) return;
    if (mechanimType != gearType) {
        turnRotor();
        return;
    }
    if (rotatoryGearEngaged) {
        gear->turnLocally({0, 0, speed * Clock::frameTime()});
        turnRotor();
    }
    if (gear && gearActivated) checkGearTurnedHome();
}

void mechanismPart::turnRotor() { rotor->turnLocally(rotateDirection * -(speed * Clock::frameTime())); }

/// Turned almost a full turn by hand, the gear is let go and drives the rotor, and the device unlocks. Until then it
/// is offered to the grab as a gear to turn.
void mechanismPart::checkGearTurnedHome() {
    if (gear->localEulerAngles().z > turnedHome) {
        currentGrabbedObject = gear->get<grabbedObjectState>();
        if (currentGrabbedObject) KRV_Utils::dropObject(currentGrabbedObject->getCurrentHolder(), gear);
        gear->setTag("Untagged");
        gearActivated = false;
        rotatoryGearEngaged = true;
        electronicDeviceManager->unlockObject();
    } else if (gear->tag() != grabbableTag) {
        gear->setName(handTurnedName);
        gear->setTag(grabbableTag);
    }
}

} // namespace game
