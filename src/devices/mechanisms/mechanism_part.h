#pragma once

#include "game.h"

namespace game {

class electronicDevice;
class grabbedObjectState;

/// A rotor that turns once engaged; of the gear type, once a delivered gear has been turned by hand almost a full
/// turn, which also unlocks the mechanism's device.
class mechanismPart : public Component {
public:
    bool enableRotation = false;
    Ref<Transform> rotor;
    Vec3 rotateDirection; ///< Degrees about the rotor's own axes for each unit of speed and second, turned negative.
    int mechanimType = 0; ///< 0 a rotor only; 1 driven by a delivered gear.
    float speed = 0;      ///< Set by `setVelocity`.

    Ref<SceneObject> gear;
    bool gearActivated = false;                    ///< A gear came and is not yet turned home.
    bool rotatoryGearEngaged = false;              ///< The gear drives the rotor.
    Ref<electronicDevice> electronicDeviceManager; ///< On its own object; required for the gear type.
    Ref<grabbedObjectState> currentGrabbedObject;

    void gearRotated(Ref<SceneObject> deliveredGear);
    void engaged() { enableRotation = true; }
    void setVelocity(float value) { speed = value; }

    void onStart() override;
    void onFrame() override;

private:
    LISTS_PRIVATE(mechanismPart);

    void turnRotor();
    void checkGearTurnedHome();
};

} // namespace game
