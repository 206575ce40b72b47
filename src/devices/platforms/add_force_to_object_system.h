#pragma once

#include "game.h"
#include "platform/physics/rigid_body.h"

namespace game {

/// A zone that pushes its registered bodies every frame, players and other bodies each by their own amount and mode.
class addForceToObjectSystem : public Component {
public:
    struct rigidbodyInfo {
        std::string Name;
        bool isPlayer = false;
        Ref<SceneObject> mainObject;
        Ref<RigidBody> mainRigidbody;
    };

    Ref<Transform> forceDirection; ///< Its forward is the push.
    float forceAmountCharacters = 0;
    ForceMode forceModeCharacters = ForceMode::force;
    float forceAmountRegularObjects = 0;
    ForceMode forceModeRegularObjects = ForceMode::force;

    List<rigidbodyInfo> rigidbodyInfoList;
    bool objectsDetected = false;

    /// Only an object with a body, once.
    void addNewObject(Ref<SceneObject> objectToAdd);
    void removeObject(Ref<SceneObject> objectToRemove);

    void onFrame() override;
};

} // namespace game
