#pragma once

#include "game.h"

namespace game {

/// Puts out one object, or every object of a list, at a point, scattered on a disc when it has a radius.
class vendingMachine : public Component {
public:
    Ref<SceneObject> objectToSpawn; ///< The template; every copy takes its name.
    Ref<Transform> spawnPosition;
    float radiusToSpawn = 0; ///< Metres.
    bool spawnObjectList = false;
    List<Ref<SceneObject>> objectListToSpawn;
    bool showGizmo = false;

    /// The use step.
    void getObject();
    void spawnObject(Ref<SceneObject> objectTemplate);

    void onFrame() override;

private:
    LISTS_PRIVATE(vendingMachine);
};

} // namespace game
