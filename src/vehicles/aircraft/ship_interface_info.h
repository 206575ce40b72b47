#pragma once

#include "game.h"

namespace platform {
class RigidBody;
class Slider;
class Text;
class Widget;
} // namespace platform

namespace game {

class vehicleGravityControl;
class vehicleHUDManager;
class vehicleWeaponSystem;

/// A cockpit screen: while on, it shows every frame a compass strip, a pitch ladder and a horizon, the vehicle's
/// angles, altitude, speed and position, its health, energy and fuel bars, the current weapon with its ammunition,
/// and two status texts that the controller sets: whether it can land and whether its engines run.
class shipInterfaceInfo : public Component {
public:
    // Settings.

    Ref<SceneObject> vehicle;
    bool compassEnabled = false;
    Ref<SceneObject> interfaceCanvas; ///< Shown and hidden with the switch.
    Ref<Widget> compassBase;
    Ref<Widget> north; ///< The four letters slide along the strip, two canvas units a degree.
    Ref<Widget> south;
    Ref<Widget> east;
    Ref<Widget> west;
    Ref<Widget> altitudeMarks; ///< The pitch ladder, if any.
    Ref<Text> pitchValue;      ///< Each read-out may be left out.
    Ref<Text> yawValue;
    Ref<Text> rollValue;
    Ref<Text> altitudeValue;
    Ref<Text> velocityValue;
    Ref<Text> coordinateXValue;
    Ref<Text> coordinateYValue;
    Ref<Text> coordinateZValue;
    Ref<Widget> level;           ///< The horizon, turned with the roll.
    float altitudeMarkSpeed = 0; ///< Canvas units a second of the ladder.
    Ref<Slider> healthBar;
    Ref<Slider> energyBar;
    Ref<Slider> fuelBar;
    Ref<Text> weaponName;
    Ref<Text> weaponAmmo;
    Ref<Text> canLand;
    Ref<Text> enginesState;
    Ref<SceneObject> healthContent; ///< Groups hidden when their read-out is not used.
    Ref<SceneObject> energyContet;
    Ref<SceneObject> fuelContent;
    Ref<SceneObject> weaponContent;
    Ref<vehicleHUDManager> HUDManager;
    Ref<vehicleGravityControl> gravityManager;
    Ref<vehicleWeaponSystem> weaponManager; ///< May be left out.
    Ref<RigidBody> mainRigidbody;

    // What it keeps.

    bool interfaceEnabled = false;
    int compassDirection = 0;    ///< Whole degrees of heading...
    int compassDirectionAux = 0; ///< ...folded into -180..180.
    Vec3 normal;
    float currentSpeed = 0;
    bool showHealth = false;
    bool showEnergy = false;
    bool showFuel = false;
    bool hasWeapons = false;
    Ref<Transform> vehicleTransform;

    void enableOrDisableInterface(bool state);
    void shipCanLand(bool state);
    void shipEnginesState(bool state);

    void onStart() override;
    void onFrame() override;

private:

    void turnCompass();
    void moveLadder();
    void writeReadOuts();
    void showWeapon();
    void fillBars();
};

} // namespace game
