#pragma once

#include "game.h"

namespace game {

class mapCreator;

/// On a dynamic-object trigger: moves the map entry of an object that passes through to this building and floor.
/// The trigger first hands it the object, then asks for the move.
class buildingAndFloorObjectInfoSystem : public Component {
public:
    Ref<mapCreator> mapCreatorManager;
    Ref<Transform> buildingParent; ///< The building's map parent.
    Ref<Transform> floorParent;    ///< The floor object.
    Ref<SceneObject> currentObjectToChangeBuildingInfo; ///< The object last handed over.

    void setCurrentObjectToChangeBuildingInfo(Ref<SceneObject> obj) { currentObjectToChangeBuildingInfo = obj; }
    void setBuildingAndFloorInfoToObject();
};

} // namespace game
