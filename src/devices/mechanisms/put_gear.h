#pragma once

#include "game.h"

namespace platform {
class Collider;
} // namespace platform

namespace game {

class grabbedObjectState;

/// A gear's socket: a carried object named "gear" that touches its trigger is taken from the carrier, stripped of its
/// physics, turned to the axle's rotation and slid to the entry point and then onto the axle. `parent` hears
/// "gearRotated" with the gear.
class putGear : public Component {
public:
    Ref<Transform> initPos;  ///< The entry point.
    Ref<Transform> finalPos; ///< The axle; its rotation is the gear's last.
    Ref<SceneObject> parent; ///< The gear's new parent, which carries the mechanism.

    Ref<SceneObject> gear;
    Vec3 movePos;          ///< Where the gear slides now.
    bool disposed = false; ///< It slides.
    bool engaged = false;  ///< It heads for the axle.
    Ref<grabbedObjectState> currentGrabbedObject;

    void checkToDropObjectOnRail();

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override;

private:
    LISTS_PRIVATE(putGear);

    Sequence turnToAxle();

    SequenceHandle turning;
};

} // namespace game
