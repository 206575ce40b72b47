#pragma once

// The pieces of the beam-redirection puzzle that a weapon's beam meets: an emitter, the segment that continues its
// beam once redirected, a colour-coded target and a cube that re-emits a beam. So far each has what a weapon's beam
// asks of it.

#include "powers/lasers/laser.h"

namespace game {

class otherPowers;

/// A world emitter whose beam can be carried on by a weapon and redirected.
class laserDevice : public laser {
public:
    enum class laserType { simple, refraction };

    Ref<SceneObject> laserConnector; ///< Carries the `laserConnector` that continues this beam; hidden until then.
    laserType lasertype = laserType::simple;
    bool enablePlayerShield = true;        ///< A beam that falls on the player raises the player's laser force field.
    Ref<otherPowers> currentPowersManager; ///< Of the player whom the beam fell on.
    bool assigned = false;                 ///< The beam is connected through its connector.
    float rayDistance = infinity;          ///< Metres that its ray reaches.
    float hitDistance = 0;                 ///< Metres to where its beam last met something.

    /// The message "assignLaser": the beam now ends where it last met something, and runs on through the connector.
    void assignLaser();
    void setAssignLaserState(bool state) { assigned = state; }

private:
    LISTS_PRIVATE(laserDevice);
};

/// The second segment of an emitter's beam, switched on when a beam is redirected.
class laserConnector : public laser {
public:
    Ref<SceneObject> currentLaser;        ///< The emitter it continues.
    Ref<SceneObject> cubeRefractionLaser; ///< The refraction cube it lights, if any.

    void setCurrentLaser(Ref<SceneObject> device) { currentLaser = device; }
    void setCubeRefractionLaser(Ref<SceneObject> cube) { cubeRefractionLaser = cube; }
    /// Takes the emitter's colour.
    void setColor();

private:
    LISTS_PRIVATE(laserConnector);
};

/// A target that wants a beam of one colour, and then tells another object.
class laserReceiver : public Component {
public:
    Color colorNeeded = Color::clear;
    Ref<SceneObject> objectToConnect;
    std::string activeFunctionName; ///< Sent to `objectToConnect` with true.
    bool connected = false;

    /// A beam of `color` arrived.
    void laserConnected(Color color);

private:
    LISTS_PRIVATE(laserReceiver);
};

/// A cube that re-emits a beam that falls on it.
class refractionCube : public Component {
public:
    Ref<SceneObject> cubeLaserDeviceSceneObject; ///< The cube's own emitter.
    bool refracting = false;

    bool isRefracting() const { return refracting; }
    void setRefractingLaserState(bool state) { refracting = state; }

private:
    LISTS_PRIVATE(refractionCube);
};

} // namespace game
