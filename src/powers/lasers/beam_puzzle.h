#pragma once

// The beam-redirection puzzle: an emitter whose beam a player's shield can catch, the player's own beam that carries
// it on, the segment that continues it once the player's beam fixes a connection, the colour-coded target, the cube
// that re-emits a beam, and the slider that sets how often the player's beam may bounce.

#include "platform/physics/ray_hit.h"
#include "powers/lasers/laser.h"

namespace platform {
class Text;
class Slider;
} // namespace platform

namespace game {

class otherPowers;

/// A world emitter. Its beam damages what it hits, and one that falls on the player is held by the player's force
/// field until the player's own beam fixes a connection or the beam leaves the player.
class laserDevice : public laser {
public:
    enum class laserType { simple, refraction };

    LayerMask layer;
    bool enablePlayerShield = true; ///< A beam that falls on the player raises the player's force field.
    bool assigned = false;          ///< Connected through its connector.
    Ref<SceneObject> laserConnector; ///< Carries the `laserConnector` that continues this beam; hidden until then.
    laserType lasertype = laserType::simple;
    float damageAmount = 0; ///< Health points a frame.
    bool canDamagePlayer = false;
    bool canDamageCharacters = false;
    bool canDamageVehicles = false;
    bool canDamageEverything = false;
    bool canKillWithOneHit = false;
    bool sendMessageOnContact = false;
    EventList contantFunctions; ///< On each new object hit.
    Ref<SceneObject> currentPlayer;        ///< The first one tagged "Player" that the beam hit.
    Ref<otherPowers> currentPowersManager; ///< Its powers.
    bool forceFieldEnabled = false;        ///< The player's force field holds the beam.
    RayHit hit;
    Vec3 hitPointPosition;
    float rayDistance = infinity; ///< Metres; the shield's distance while connected.
    float hitDistance = 0;        ///< Metres to the force field.
    bool hittingSurface = false;
    bool damageCurrentSurface = false;
    bool laserEnabled = true;
    Ref<SceneObject> lastObjectDetected;

    /// The message "assignLaser": the beam now ends at the shield, and runs on through the connector.
    void assignLaser();
    void setAssignLaserState(bool state) { assigned = state; }
    void disableLaser();

    void onStart() override;
    void onFrame() override;
    void onDisable() override;

private:
    LISTS_PRIVATE(laserDevice);

    void meet(const RayHit& found);
    void releaseForceField();
    bool damages(Ref<SceneObject> target) const;
    void endConnection();
};

/// The player's beam while the shield holds a caught one: straight along the view, or bouncing off surfaces.
class laserPlayer : public laser {
public:
    float laserDamage = 0.3f; ///< Health points a frame, to whatever the end meets but the player.
    LayerMask layer;
    Ref<SceneObject> hitSmoke;
    Ref<SceneObject> hitSparks;
    laserDevice::laserType lasertype = laserDevice::laserType::simple;
    int reflactionLimit = 10; ///< Segments of a bouncing beam, one more from the start.
    Ref<SceneObject> player;
    Vec3 inDirection;
    Vec3 laserHitPosition;         ///< Where the caught beam meets the shield.
    Ref<SceneObject> currentLaser; ///< The emitter whose beam is caught.
    RayHit hit;
    Ray ray;
    int nPoints = 0;
    Ref<Transform> mainCameraTransform;
    Ref<Renderer> currentLaserRenderer; ///< Of the caught emitter: its colour.

    void setLaserInfo(laserDevice::laserType type, Ref<SceneObject> laser, Vec3 pos);
    void removeLaserInfo() { currentLaserRenderer = nullptr; }
    void setColor();
    void connectLasers(Ref<SceneObject> hitObject);

    void onStart() override;
    void onFrame() override;

private:
    LISTS_PRIVATE(laserPlayer);

    void drawStraight();
    void drawBouncing();
    void reachEnd(const RayHit& end);
    void showImpact(const RayHit& at, Vec3 smokeAt);
    void hideImpact();
    Color beamColor() const;
};

/// The second segment of an emitter's beam, switched on when a connection is fixed, which undoes it once its target
/// is lost.
class laserConnector : public laser {
public:
    LayerMask layer;
    Ref<SceneObject> currentLaser;        ///< The emitter it continues.
    Ref<SceneObject> cubeRefractionLaser; ///< The refraction cube it lights, if any.
    Ref<SceneObject> raycast;             ///< Not read.
    Ref<SceneObject> laser2;              ///< The cube's own beam while lit.
    RayHit hit;
    Ref<SceneObject> receiver; ///< The receiver or cube it found.

    void setCurrentLaser(Ref<SceneObject> device) { currentLaser = device; }
    void setCubeRefractionLaser(Ref<SceneObject> cube) { cubeRefractionLaser = cube; }
    /// Takes the emitter's colour.
    void setColor();
    void disableRefractionState();

    void onStart() override;
    void onFrame() override;

private:
    LISTS_PRIVATE(laserConnector);

    void lightCube();
};

/// A target that wants a beam of one colour, and then tells another object; its core turns while it has one.
class laserReceiver : public Component {
public:
    Color colorNeeded = Color::clear;
    bool connected = false;
    Ref<SceneObject> objectToConnect;
    std::string activeFunctionName; ///< Sent to `objectToConnect` with true, and with false when the beam goes.
    Ref<SceneObject> children;      ///< The first child, its core.

    /// A beam of `color` arrived.
    void laserConnected(Color color);
    void laserDisconnected();

    void onStart() override;
    void onFrame() override;

private:
    LISTS_PRIVATE(laserReceiver);
};

/// A coloured cube that re-emits a beam of its colour once a connector lights it.
class refractionCube : public Component {
public:
    Color refractionCubeColor = Color::clear;
    Ref<SceneObject> cubeLaserDeviceSceneObject;    ///< Its own emitter, turned as the connector is.
    Ref<SceneObject> cubeLaserConnectorSceneObject; ///< Not read.
    bool refractingLaser = false;                   ///< Lit.

    bool isRefracting() const { return refractingLaser; }
    void setRefractingLaserState(bool state) { refractingLaser = state; }

    void onStart() override;

private:
    LISTS_PRIVATE(refractionCube);
};

/// A beam of `colour` that carries the beam of `emitter` falls on `hitObject`: a receiver of that colour is told, and
/// the receiver or a cube that is not lit then takes the emitter's beam on through the emitter's connector, which
/// starts at `shieldPoint`; the carrying `beam` is hidden. True when the emitter's beam was handed over.
bool connectToPuzzle(Ref<SceneObject> beam, Color colour, Ref<SceneObject> hitObject, Ref<SceneObject> emitter,
                     Vec3 shieldPoint);

/// A slider that sets how often the player's beam may bounce.
class setLaserRefractions : public Component {
public:
    Ref<SceneObject> objectToChange; ///< Answers "setValue".
    Ref<Text> textValue;

    void getSliderValue(Ref<Slider> slider);

private:
    LISTS_PRIVATE(setLaserRefractions);
};

} // namespace game
