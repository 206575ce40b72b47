#pragma once

#include "game.h"

namespace game {

class decalManager;
class noiseMeshSystem;

/// Makes an object heard by the computer's characters when it hits something: a noise signal to the brains within
/// its radius, and a ring that the player sees. Harder hits reach farther and grow faster. Whether the surface that
/// was hit makes a noise at all is the scene's table of impacts.
class noiseSystem : public Component {
public:
    // The noise.

    bool useNoise = false;           ///< Nothing happens while this is off; the grab switches it on.
    float noiseRadius = 0;           ///< m: the signal's reach, and the ring's scale.
    float noiseExpandSpeed = 0;      ///< How fast the ring grows, in scale per second.
    bool useNoiseDetection = false;  ///< Send the signal; otherwise only the ring shows.
    LayerMask noiseDetectionLayer;   ///< Where the signal looks for brains.
    bool showNoiseDetectionGizmo = false;

    // Contacts.

    bool usedOnRigidbody = false;            ///< Physical contacts make the noise.
    bool useRigidbodyCollisionSpeed = false; ///< The speed of a contact adds to its reach and growth.
    float maxCollisionSpeedValue = 0;        ///< m/s: the most that a contact adds.
    float collisionNoiseMultiplier = 1;
    bool enableOnlyUsedByPlayer = false; ///< Switches itself off after one noise.

    // State.

    Ref<SceneObject> impactObject; ///< What was hit last.
    float extraNoiseRadiusValue = 0;      ///< m, from the current contact's speed.
    float extraNoiseExpandSpeedValue = 0;
    float collisionSpeed = 0; ///< m/s of the last contact.
    Ref<decalManager> impactDecalManager;
    Ref<noiseMeshSystem> noiseMeshManager;

    void activateNoise();
    void setUseNoiseState(bool state) { useNoise = state; }
    void setimpactObject(Ref<SceneObject> newObject) { impactObject = newObject; }

    void onContactEnter(const Contact& contact) override;

private:
    /// Whether what was hit makes a noise, by the surfaces that its components name.
    bool impactMakesNoise();
};

} // namespace game
