#pragma once

// Props that event lists drive: bodies thrown or frozen, objects re-parented, objects shown and hidden.

#include "game.h"
#include "platform/physics/rigid_body.h"

namespace game {

/// Bodies thrown, blown apart or frozen by an event. Listed objects without a body are skipped.
class setRigidbodyStateSystem : public Component {
public:
    List<Ref<SceneObject>> rigidbodyList;
    ForceMode forceMode = ForceMode::force;
    float forceAmount = 0;
    float explosionRadius = 0;
    float explosioUpwardAmount = 0;

    void setKinematicState(bool state);
    /// Along `forceDirection`'s up.
    void addForce(Ref<Transform> forceDirection);
    void addExplosiveForce(Ref<Transform> explosionCenter);
    void addForceToThis(Ref<Transform> forceDirection);
};

/// Gives a list of objects one parent, keeping their world poses.
class setObjectParentSystem : public Component {
public:
    Ref<Transform> parentTransform;
    List<Ref<Transform>> childList;

    void setObjectsParent();
};

/// Shows and hides an object, its own when none is set.
class setSceneObjectActiveState : public Component {
public:
    Ref<SceneObject> objectToActive;
    bool setInitialState = false;
    bool initialState = false;

    bool objectActive = false;

    void setActiveState(bool state);
    void changeActiveState() { setActiveState(!objectActive); }

    void onStart() override;
};

} // namespace game
