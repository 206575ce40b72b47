#pragma once

#include "game.h"

namespace game {

/// Raises a named event of another object's `remoteEventSystem`, with the first kind of argument that is switched on.
class remoteEventActivator : public Component {
public:
    std::string remoteEventToCall;
    bool useAmount = false;
    float amountValue = 0;
    bool useBool = false;
    bool boolValue = false;
    bool useSceneObject = false;
    Ref<SceneObject> sceneObjectToUse;
    bool useTransform = false;
    Ref<Transform> transformToUse;

    Ref<SceneObject> currentObjectToCall;

    void callRemoteEvent(Ref<SceneObject> objectToCall);
    void setObjectToCall(Ref<SceneObject> objectToCall) { currentObjectToCall = objectToCall; }
    void callEvent();
};

} // namespace game
