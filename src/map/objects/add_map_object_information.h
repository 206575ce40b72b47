#pragma once

#include "game.h"

namespace game {

class mapCreator;
class mapObjectInformation;

/// Gives its object a map object at run time, numbered after those laid out with the level, or only a screen marker.
class addMapObjectInformation : public Component {
public:
    bool addMapIcon = false; ///< Off: only a screen marker.
    std::string mapObjectName;
    std::string mapObjectTypeName; ///< Icon type.
    std::string description;
    bool visibleInAllBuildings = false;
    bool visibleInAllFloors = false;
    bool calculateFloorAtStart = false;
    bool setFloorNumber = false; ///< Use `buildingIndex` and `floorNumber` as building and floor index.
    int buildingIndex = 0;
    int floorNumber = 0;
    bool activateAtStart = false;
    bool addIconOnScreen = false; ///< A screen marker too, with the settings below.
    float triggerRadius = 0;      ///< m
    bool showOffScreenIcon = false;
    bool useCloseDistance = false;
    bool showMapWindowIcon = false;
    bool showDistance = false;
    std::string objectiveIconName;
    float objectiveOffset = 0; ///< m
    bool useCustomObjectiveColor = false;
    Color objectiveColor;
    bool removeCustomObjectiveColor = false;

    // Kept by the code.

    Ref<mapObjectInformation> mapObjectInformationManager; ///< The component it added.
    Ref<mapCreator> mapCreatorManager;

    void activateMapObject();

    void onStart() override;
};

} // namespace game
