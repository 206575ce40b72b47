#pragma once

#include "game.h"
#include "map/map_system.h"
#include "platform/render/material.h"

namespace game {

class mapTileBuilder;

/// The level's one map model: its buildings, each building's floors and each floor's map parts. It binds every
/// player's map, hands out the numbers of map objects, passes each registration on to every bound map, and makes a
/// building and floor current when the player walks through their trigger boxes or travels. Its content is laid out
/// with the building tools below while the level is made, and stored with the scene.
class mapCreator : public Component {
public:
    /// One floor of a building. Its index is its place in the building's list; `floorNumber` is given once.
    struct floorInfo {
        std::string Name;
        int floorNumber = 0;             ///< Shown by the maps; the floor count when the floor was made.
        Ref<SceneObject> floor;          ///< Its children are the floor's map parts; the floor trigger sends it.
        bool floorEnabled = false;       ///< Off: all its parts start unrevealed.
        Ref<Transform> currentFloorParent; ///< Parent of its change-floor triggers.
        Ref<Transform> mapPart3dMeshesParent; ///< Parent of its parts' 3D blocks, made when the first is filed.
        List<Ref<SceneObject>> triggerToChangeFloorList;
        List<Ref<SceneObject>> mapPartsList;
        List<Ref<mapTileBuilder>> mapTileBuilderList; ///< Index-parallel to `mapPartsList`.
    };

    /// One building. Its index is its place in `buildingList`.
    struct buildingInfo {
        std::string Name;
        Ref<Transform> buildingMapParent;    ///< Root of its map objects; the building trigger sends it.
        Ref<Transform> buildingFloorsParent; ///< Shown only while the building is current.
        List<Shared<floorInfo>> buildingFloorsList;
        List<Ref<SceneObject>> triggerToChangeBuildingList;
        Ref<Transform> triggerToChangeBuildingParent;
        bool useCameraPositionOnMapMenu = false;
        Ref<Transform> cameraPositionOnMapMenu; ///< Where the full map's camera goes for it.
        bool useCameraOffset = true;
        bool isCurrentMap = false; ///< Current at level start.
        bool isInterior = false;
        bool buildingMapEnabled = false;
        List<Ref<SceneObject>> triggerForDynamicObjectsList;
        Ref<Transform> triggerToChangeDynamicObjectsParent;
    };

    /// A player bound to the model, and that player's map.
    struct mapSystemInfo {
        std::string Name; ///< "Player " and its 1-based place when it was added.
        Ref<SceneObject> playerSceneObject;
        Ref<mapSystem> mainMapSystem;
    };

    /// Where a building tool acts, for the authoring calls, which pass one value: building, floor, then a part or
    /// trigger index, and the state for the tools that set one.
    struct toolPlace {
        int building = 0;
        int floor = 0;
        int index = 0;
        bool state = false;
    };

    // The model.

    List<Shared<buildingInfo>> buildingList;

    // Laying out: placing, materials, templates and the map layer.

    LayerMask layerToPlaceElements;
    bool useRaycastToPlaceElements = false; ///< Off: a new reveal trigger sits at its part's origin.
    Vec3 mapPartEnabledTriggerScale; ///< Of new reveal, building, floor and dynamic-object triggers; zero keeps theirs.
    Color enabledTriggerGizmoColor;
    Asset<Material> floorMaterial; ///< Copied into each flat tile's renderer.
    Ref<SceneObject> triggerToChangeBuildingTemplate;
    Ref<SceneObject> triggerToChangeFloorTemplate;
    Ref<SceneObject> triggerToChangeDynamicObjectTemplate;
    std::string mapLayer; ///< The layer of tiles and 3D blocks, which only the map cameras see.

    // Drawing the layout (authoring).

    bool showGizmo = false;
    bool showMapPartsGizmo = false;
    bool showMapPartsTextGizmo = false;
    bool showMapPartEnabledTrigger = false;
    bool useSameLineColor = false;
    Color mapLinesColor;
    bool showBuildingTriggersLine = false;
    Color buildingTriggersLineColor;
    bool showBuildingTriggers = false;
    Color buildingTriggersColor;
    bool showBuildingTriggersCubes = false;
    Color buildingTriggersCubesColor;
    bool showFloorTriggersLine = false;
    Color floorTriggersLineColor;
    bool showFloorTriggers = false;
    Color floorTriggersColor;
    bool showFloorTriggersCubes = false;
    Color floorTriggersCubesColor;
    Color gizmoLabelColor;
    bool useHandleForVertex = false;
    float handleRadius = 0; ///< m
    bool showVertexHandles = false;

    // 3D blocks.

    bool generate3dMeshesActive = false;  ///< Master switch: no block is built while it is off.
    bool generate3dMeshesShowGizmo = false;
    bool generateFull3dMapMeshes = false; ///< Every part gets a block, not only those that ask for one.
    Asset<Material> mapPart3dMeshMaterial;
    Color mapPart3dMaterialColor = Color::white;
    Vec3 mapPart3dOffset;        ///< m from a part's centre, for the batch repositioning.
    float mapPart3dHeight = 1;   ///< m, for the batch build.

    // Players' maps.

    List<Ref<mapSystem>> mapSystemList;      ///< Receives the registrations; filled from the bindings when created.
    List<mapSystemInfo> mapSystemInfoList;   ///< The stored bindings.
    List<mapIconType> mapIconTypes;          ///< A copy of one map's icon types, which every map uses.
    bool floorsConfiguredByTriggers = false; ///< Stored only.
    bool updateAllMapTilesEveryFrame = false; ///< Stored only.
    bool generate3dMapPartMesh = false;      ///< Flipped by the tool that switches every part's block.
    int lastMapObjectInformationIDAssigned = 1;

    // Kept by the code.

    Shared<buildingInfo> currentBuildingInfoToUse; ///< Cursors of the batch tile tools.
    Shared<floorInfo> currentFloorInfoToUse;
    Ref<SceneObject> currentCharacterToUse; ///< Whose map learns the part last revealed.
    Ref<SceneObject> currentPlayerDetected; ///< Last reported by a building or floor trigger.

    // Object numbers.

    int getAndIncreaselastMapObjectInformationIDAssigned() { return ++lastMapObjectInformationIDAssigned; }
    void setlastMapObjectInformationIDAssignedValue(int value) { lastMapObjectInformationIDAssigned = value; }

    // Registrations, passed on to every player's map (fan_out.cpp).

    void addMapObject(bool visibleInAllBuildings, bool visibleInAllFloors, bool calculateFloorAtStart,
                      Ref<SceneObject> obj, const std::string& typeName, int ID, int mapPartIndex, float offsetX,
                      float offsetY, float offsetZ, float extraIconSizeOnMap, float verticalOffset, int buildingIndex,
                      bool followCameraRotation, bool setCustomCompassSettings, bool useCompassIcon,
                      Ref<SceneObject> compassIconTemplate);
    void removeMapObject(Ref<SceneObject> obj, bool isPathElement);
    void enableOrDisableSingleMapIconByID(int ID, bool state);
    void changeMapObjectIconFloor(Ref<SceneObject> obj, int floorNumber);
    void changeMapObjectIconFloorByPosition(Ref<SceneObject> obj);
    void setnewBuilingAndFloorIndexToMapObject(Shared<mapSystem::mapObjectInfo> mapObjectInfo, int buildingIndex,
                                               int floorIndex);
    void enableOrDisableSingleMapIconByMapPartIndex(int buildingIndex, int mapPartIndex, int floorIndex, bool state);
    /// Makes the part current on the map of `currentCharacterToUse`.
    void setCurrentMapPartIndex(int mapPartIndex);
    void setCurrentObjectToChangeBuildingInfo(Ref<SceneObject> character) { currentCharacterToUse = character; }
    const List<mapIconType>& getMapIconTypes() const { return mapIconTypes; }

    // Binding players (current_place.cpp).

    /// Binds the player to that map, replacing an older binding of the same player.
    void addNewPlayer(Ref<mapSystem> map, Ref<SceneObject> player);

    // The current building and floor (current_place.cpp).

    /// -1 when no building has exactly that name.
    int getBuldingIndexByName(const std::string& name) const;
    /// Shows that building's floors and hides every other building's.
    void setCurrentBuildingByBuildingIndex(int buildingIndex);
    /// Shows the floors of that number, and hides the others, in that building.
    void setCurrentFloorByFloorNumber(int buildingIndex, int floorNumber);
    void setCurrentFloorByFloorIndex(int buildingIndex, int floorIndex);
    void setFloorActiveState(int buildingIndex, int floorIndex, bool state);
    void enableOrDisabled3dMap(bool state, int buildingIndex);
    void enableOrDisabled2dMap(bool state, int buildingIndex);
    void set3dMapPartMeshColor(Color color, bool setOriginalColor, int buildingIndex, int floorIndex, int mapPartIndex);
    /// A trigger's first message: the player that it detected.
    void getPlayerSceneObject(Ref<SceneObject> player) { currentPlayerDetected = player; }
    /// A building trigger's message, with the building's map parent.
    void changeCurrentBuilding(Ref<SceneObject> buildingMapParent);
    /// After a travel: that building becomes current on the character's map.
    void changeCurrentBuilding(int buildingIndex, Ref<SceneObject> character);
    /// A floor trigger's message, with the floor object.
    void changeCurrentFloor(Ref<SceneObject> floor);
    /// A dynamic-object trigger's request: the object's map entry moves to that building and floor.
    void setBuildingAndFloorInfoToObject(Ref<SceneObject> obj, Ref<Transform> buildingMapParent,
                                         Ref<Transform> floorParent);
    /// Files a part's 3D block under its floor's block parent; that parent starts hidden, for the 3D view shows it.
    void addMapPart3dMeshToFloorParent(Ref<SceneObject> mapPart, Ref<SceneObject> mapPart3dMesh);

    // Building tools (authoring/building_tools.cpp). They destroy at once and keep lists and indices in step.

    void addNewBuilding();
    void addNewFloor(int buildingIndex);
    /// A new part under a floor object of the model; indices -1 under any other parent.
    Ref<SceneObject> addNewMapPart(Ref<Transform> mapPartParent);
    Ref<SceneObject> addNewMapPartFromMapCreator(int buildingIndex, int floorIndex);
    Ref<SceneObject> duplicateMapPart(Ref<Transform> mapPartParent, Ref<SceneObject> mapPart);
    void removeMapPart(int buildingIndex, int floorIndex, int mapPartIndex);
    void removeMapPart(Ref<Transform> mapPartParent, Ref<SceneObject> mapPart);
    void removeAllMapParts(int buildingIndex, int floorIndex);
    void removeFloor(int buildingIndex, int floorIndex);
    void removeAllFloors(int buildingIndex);
    void renameFloor(int buildingIndex, int floorIndex);
    void renameBuilding(int buildingIndex);
    void removeBuilding(int buildingIndex);
    void removeAllBuildings();
    void addCameraPositionOnMapMenu(int buildingIndex);
    void getAllBuildings();
    /// Re-reads a floor from its object's children, renaming and renumbering its parts.
    void GetAllFloorParts(int buildingIndex, int floorIndex);

    // Trigger tools (authoring/trigger_tools.cpp).

    void addTriggerToChangeFloor(int buildingIndex, int floorIndex);
    void addTriggerToChangeBuilding(int buildingIndex);
    void addTriggerToDynamicObject(int buildingIndex, int floorIndex);
    void removeTriggerToChangeFloor(int buildingIndex, int floorIndex, int triggerIndex);
    void removeTriggerToChangeBuilding(int buildingIndex, int triggerIndex);
    void removeTriggerToDynamicObject(int buildingIndex, int triggerIndex);
    void removeTriggerToChangeFloorList(int buildingIndex, int floorIndex);
    void removeTriggerToChangeBuildingList(int buildingIndex);
    void removeTriggerToDynamicObjectList(int buildingIndex);
    // Buttons that select a trigger in an editor; with none to select in, they do nothing.
    void selectChangeBuildingTrigger() {}
    void selectDynamicObjectsTrigger() {}
    void selectCurrentFloorTrigger() {}

    // Part tools over many parts (authoring/part_batch_tools.cpp).

    void enableOrDisableAllBuildings(bool state);
    void enableOrDisableBuilding(bool state, int buildingIndex);
    void enableOrDisableAllFloorParts(bool state, int buildingIndex, int floorIndex);
    void enableOrDisableFloorPart(bool state, int buildingIndex, int floorIndex, int mapPartIndex);
    // These four act on the parts of floors whose `floorEnabled` is off.
    void updateMapPart3dMeshPosition();
    void enableOrDisableMapPart3dMesh(bool state);
    void removeMapPart3dMesh();
    void generateMapPart3dMesh();
    void setGenerate3dMapPartMeshState();
    void setGenerate3dMapPartMeshStateToFloor(bool value, int buildingIndex, int floorIndex);
    void calculateAllMapTileMesh();
    void removeAllMapTileMesh();

    // Map objects of the scene (authoring/object_tools.cpp).

    /// Numbers every map object of the scene 1, 2 ... and leaves the counter at the next number.
    void setMapObjectInformationID();
    void updateMapObjectInformationMapSystem();
    /// Copies the icon types of that binding's map.
    void setMapIconTypes(int bindingIndex);
    void updateComponent() {} ///< An editor's refresh; nothing to refresh here.

    // The one-value forms of the tools above, for authoring calls.

    void addNewMapPartFromMapCreator(const toolPlace& place) { addNewMapPartFromMapCreator(place.building, place.floor); }
    void removeMapPart(const toolPlace& place) { removeMapPart(place.building, place.floor, place.index); }
    void removeAllMapParts(const toolPlace& place) { removeAllMapParts(place.building, place.floor); }
    void removeFloor(const toolPlace& place) { removeFloor(place.building, place.floor); }
    void renameFloor(const toolPlace& place) { renameFloor(place.building, place.floor); }
    void GetAllFloorParts(const toolPlace& place) { GetAllFloorParts(place.building, place.floor); }
    void addTriggerToChangeFloor(const toolPlace& place) { addTriggerToChangeFloor(place.building, place.floor); }
    void addTriggerToDynamicObject(const toolPlace& place) { addTriggerToDynamicObject(place.building, place.floor); }
    void enableOrDisableBuilding(const toolPlace& place) { enableOrDisableBuilding(place.state, place.building); }
    void enableOrDisableAllFloorParts(const toolPlace& place) {
        enableOrDisableAllFloorParts(place.state, place.building, place.floor);
    }
    void setGenerate3dMapPartMeshStateToFloor(const toolPlace& place) {
        setGenerate3dMapPartMeshStateToFloor(place.state, place.building, place.floor);
    }

    // Drawing the layout (authoring/gizmos.cpp).

    /// Draws floors, triggers and parts, and works out each part's `center`, which play reads.
    void drawGizmos();

    void onCreate() override;
    void onStart() override;

private:
    void forEachMap(const std::function<void(mapSystem&)>& call, bool warnOfMissing) const;
    void forEachMapOf(Ref<SceneObject> player, const std::function<void(mapSystem&)>& call) const;
    /// Of every floor, or only of the floors whose `floorEnabled` is off.
    void forEachPart(const std::function<void(mapTileBuilder&)>& call, bool onlyFloorsOff = false) const;
    void destroyFloorContent(floorInfo& floor);
    Ref<SceneObject> triggerFromTemplate(Ref<SceneObject> templateObject, Ref<Transform> parent,
                                         Ref<SceneObject> argument, const std::string& name);
};

} // namespace game
