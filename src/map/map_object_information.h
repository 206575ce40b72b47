#pragma once

#include "game.h"
#include "map/map_system.h"

namespace game {

class mapCreator;
class screenObjectivesSystem;

/// Shows its object on every player's map, and on the screen markers when asked: with its icon type, building,
/// floor, map part, offset and compass icon. Others use it as a marker service: doors and chests swap its icon,
/// elevators move it to their floor, missions and courses register and remove it, and the screen-marker hub removes
/// it when the player reaches the object.
class mapObjectInformation : public Component {
public:
    // What the map shows.

    std::string name; ///< In the map's info panel and name label.
    std::string description;
    float offsetRadius = 0; ///< m; drawn only.
    bool showOffScreenIcon = true; ///< Screen marker: held at the screen's border when out of view.
    bool showMapWindowIcon = true; ///< Reached-marker role: also a map icon.
    bool showDistance = true;      ///< Screen marker: the distance is shown.
    bool isActivate = true;        ///< Stored only.
    bool visibleInAllBuildings = false;
    bool visibleInAllFloors = false;
    bool calculateFloorAtStart = false; ///< The floor nearest in height when registered, not `floorIndex`.
    bool useCloseDistance = true;       ///< Screen marker: reached within `triggerRadius`.
    float triggerRadius = 5;            ///< m
    Color triggerColor = Color::blue;
    float gizmoLabelOffset = 0;
    Color gizmoLabelColor = Color::white;
    int typeIndex = 0; ///< Of `typeName` in the map's icon types.
    std::string typeName;
    List<std::string> typeNameList; ///< Choices for laying out.
    int floorIndex = 0;             ///< In the building's floors.
    std::string currentFloor;
    List<std::string> floorList;
    float extraIconSizeOnMap = 0; ///< Added to the drawn icon size.
    bool followCameraRotation = false;
    Vec3 offset; ///< m added to the object's position on the map.
    Ref<mapSystem> mapManager; ///< A map that the choices for laying out come from.

    // The screen marker.

    bool useCustomObjectiveColor = false;
    Color objectiveColor;
    bool removeCustomObjectiveColor = false;
    float objectiveOffset = 0; ///< m: the marker's height in the reached-marker role.
    bool removeComponentWhenObjectiveReached = true; ///< Removed from its object when the map removes the object.
    bool disableWhenPlayerHasReached = false; ///< The reached-marker role: always a marker named after the type.

    // Building, floor and part.

    int buildingIndex = 0;
    std::string buildingName;
    List<std::string> buildingList;
    std::string currentBuilding;
    bool belongToMapPart = false; ///< Hidden until that part is revealed.
    std::string mapPartName;
    List<std::string> mapPartList;
    int mapPartIndex = 0; ///< In the floor's parts; -1 when it belongs to none.
    Ref<mapCreator> mapCreatorManager; ///< Found in the scene when first needed.
    bool useCustomValues = false;      ///< Also a screen marker in the normal role.
    int ID = 0; ///< Switches its icons on and off; -1 in the reached-marker role.

    // Events.

    bool callEventWhenPointReached = false;
    EventList pointReachedEvent; ///< When the player reaches its screen marker.
    bool useEventsOnChangeFloor = false;
    bool useEventOnEnabledFloor = false;
    EventList evenOnEnabledFloor; ///< The map's building and floor became this object's.
    bool useEventOnDisabledFloor = false;
    EventList evenOnDisabledFloor; ///< They became any other.
    bool canChangeBuildingAndFloor = false; ///< Dynamic-object triggers may move it.
    bool activateAtStart = true;            ///< Registers before its first frame.
    Color offsetGizmoColor;
    bool offsetShowGizmo = false;
    bool showGizmo = false;

    // Kept by the code.

    bool checkMapPart = false; ///< The first-frame part check has run.
    std::string objectiveIconName; ///< Screen-marker kind in the normal role.
    Shared<mapSystem::mapObjectInfo> currentMapObjectInfo; ///< Kept with `canChangeBuildingAndFloor`; the last map's.

    // Its own compass settings, in place of its icon type's.

    bool setCustomCompassSettings = false;
    bool useCompassIcon = false;
    Ref<SceneObject> compassIconTemplate;
    float verticalOffset = 0; ///< Height of its compass icon on the strip.
    Ref<screenObjectivesSystem> screenObjectivesManager; ///< Found in the scene when first needed.

    // Registering (map_object_information.cpp).

    /// On every map and, by its role, on the screen markers.
    void createMapIconInfo();
    /// Registers again with another icon type; the other settings stay.
    void addMapObject(const std::string& newTypeName);
    void removeMapObject();
    /// The waypoint course's points.
    void setPathElementInfo(bool showOffScreen, bool showMapWindow, bool showDistanceInfo);
    void getIconTypeIndexByName(const std::string& iconTypeName);
    void setCustomValues(bool newVisibleInAllBuildings, bool newVisibleInAllFloors, bool newCalculateFloorAtStart,
                         bool newUseCloseDistance, bool newShowOffScreenIcon, bool newShowMapWindowIcon,
                         bool newShowDistance, float newTriggerRadius, Color newObjectiveColor,
                         const std::string& newObjectiveIconName, bool newUseCustomObjectiveColor,
                         bool newRemoveCustomObjectiveColor);

    // Floors and buildings (floors.cpp).

    void changeMapObjectIconFloor(int floorNumber);
    /// Elevators call it while they move.
    void changeMapObjectIconFloorByPosition();
    void enableSingleMapIconByID();
    void checkPointReachedEvent();
    void checkEventOnChangeFloor(int currentBuildingIndex, int currentFloorIndex);
    void setNewBuildingAndFloorIndex(int newBuildingIndex, int newFloorIndex);
    void setNewBuildingAndFloorIndexByInspector();
    void setCurrentMapObjectInfo(Shared<mapSystem::mapObjectInfo> record);
    void setNewBuildingIndex(int index) { buildingIndex = index; }
    void setNewFloorIndex(int index) { floorIndex = index; }
    void assignID(int newID) { ID = newID; }
    int getBuildingIndex() const { return buildingIndex; }
    int getFloorIndex() const { return floorIndex; }
    bool removeComponentWhenObjectiveReachedEnabled() const { return removeComponentWhenObjectiveReached; }

    // Choices for laying out (choices.cpp).

    void getCurrentMapManager();
    void getMapObjectInformation();
    void getBuildingList();
    void getFloorList();
    void getMapPartList();
    void getMapIconTypeList();
    void updateComponent() {} ///< An editor's refresh; nothing to refresh here.
    void drawGizmos() const;

    void onStart() override;
    void onFrame() override;

private:
    bool findMapCreator();
    bool findScreenObjectives();
    /// On every map through the model, with this type, ID, part and floor choice.
    void registerOnMaps(const std::string& iconTypeName, bool calculateFloor, int iconID, int partIndex);
    void addScreenMarker(const std::string& markerName, float iconOffset);
    /// The part check of its first frame.
    void checkOwningMapPart();
};

} // namespace game
