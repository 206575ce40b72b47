#pragma once

#include "game.h"
#include "map/map_icon_type.h"
#include "platform/input/input.h"
#include "platform/math/matrix.h"
#include "platform/math/shapes.h"
#include "platform/ui/pointer.h"

namespace platform {
class Camera;
class Image;
class ScrollBar;
class Slider;
class Text;
} // namespace platform

namespace game {

class gameManager;
class mapCreator;
class mapObjectInformation;
class menuPause;
class playerController;
class playerInputManager;
class screenObjectivesSystem;

/// One player's map: a minimap in the HUD while the player moves, and the full map in the player menu. A camera of
/// its own draws the level's map tiles into the window; closed, it follows the player in one of three planes, and open,
/// the player pans, zooms, browses buildings and floors and may turn to a 3D view of the building. The view keeps a
/// copy of the model's buildings and floors, a record per object registered on the map, and draws their icons, the
/// compass and the player's marks.
///
/// Lengths on the window are canvas units; the camera size is the orthographic half height in metres in the flat view
/// and the vertical field of view in degrees in the 3D view.
class mapSystem : public Component {
public:
    /// The plane that the camera follows in.
    enum class mapCameraMovement {
        XY = 0, ///< A side view across z.
        XZ = 1, ///< From above.
        YZ = 2  ///< A side view across x.
    };

    /// The view's copy of a floor of the model.
    struct floorInfo {
        std::string Name;
        int floorNumber = 0;
        Ref<Transform> floor; ///< The model's floor object; its height is the floor's.
    };

    /// The view's copy of a building of the model, at the model's index.
    struct buildingInfo {
        std::string Name;
        List<Shared<floorInfo>> floors;
        bool isCurrentMap = false; ///< Current when the level starts.
        bool isInterior = false;
        bool useCameraPositionOnMapMenu = false;
        Ref<Transform> cameraPositionOnMapMenu; ///< Where the full map's camera goes for this building.
        Ref<Transform> buildingFloorsParent;
        bool useCameraOffset = false; ///< Raise that place by the rig's height.
    };

    /// An icon on the compass strip: a direction letter or an object's icon.
    struct compassIconInfo {
        std::string Name; ///< Of what it points to.
        Ref<SceneObject> iconSceneObject;
        Ref<Widget> iconRectTransform;
        Ref<Transform> iconTargetTransform;
        float verticalOffset = 0;
        bool useCompassClamp = false; ///< Held between the strip's limits: objects' icons, never the letters.
    };

    /// One object registered on this map.
    struct mapObjectInfo {
        std::string name;
        std::string typeName; ///< Of the present icon; empty when the kind was not found.
        Ref<SceneObject> mapObject;
        Ref<Widget> mapIcon; ///< A child of the window.
        int buildingIndex = 0;
        int floorIndex = 0;
        int floorNumber = 0;
        int mapPartIndex = 0; ///< -1 for none.
        Vec3 offset;          ///< m, added to the object's position.
        bool isActivated = false;
        Ref<Widget> textName; ///< The name label, a child of the icon.
        int ID = 0;
        bool mapPartOwnerFound = false; ///< Its part is revealed.
        bool canBeShowTemporaly = false; ///< Shown on any floor while the 3D view shows the whole building.
        bool visibleAllFloors = false;
        bool hasFloorAssigned = false;
        bool visibleAllBuildings = false;
        bool hasMapObjectInformation = false;
        bool useEventsOnChangeFloor = false;
        Ref<mapObjectInformation> mapObjectInformationManager;
        float extraIconSizeOnMap = 0;
        bool followCameraRotation = false;
        Shared<compassIconInfo> compassIcon; ///< May be empty.
    };

    /// A row of the icon legend, held by its `glossaryElement`.
    struct glossaryElementInfo {
        Ref<Text> textName;
        std::string typeName;
        Ref<Slider> slider; ///< 1 shows the kind's icons, 0 hides them.
    };

    /// A mark that the player dropped on the map.
    struct markInfo {
        std::string name;
        int index = 0; ///< Its number.
        Ref<SceneObject> mapObject;
    };

    // The map's own parts.

    bool mapEnabled = false; ///< Also off when the set-up finds no model or floors.
    Ref<SceneObject> mapContent;
    Ref<SceneObject> mapCamera; ///< The rig: moved here, turned in the 3D view.
    Ref<Transform> mapSystemPivotTransform; ///< 3D view: turns about the vertical.
    Ref<Transform> mapSystemCameraTransform; ///< 3D view: the arm under the pivot, which tilts.
    Ref<SceneObject> player; ///< What the map follows.
    Ref<SceneObject> mapMenu;
    Ref<Widget> mapWindowTargetPosition; ///< Place and size of the window while the map is open.
    Ref<Widget> mapRender; ///< Shows the camera's picture; a press on it drags the map.
    Ref<Widget> mapWindow; ///< Parent of the render and of every icon.
    bool playerUseMapObjectInformation = false; ///< The player is drawn through its own map object.
    Ref<Widget> playerMapIcon;
    Ref<Widget> playerIconChild;
    Ref<Image> removeMarkButtonImage;
    Ref<Image> quickTravelButtonImage;
    Ref<Text> mapObjectNameField;
    Ref<Text> mapObjectInfoField;
    Ref<Text> currentFloorNumberText;
    bool useMapIndexWindow = false; ///< The icon legend.
    Ref<SceneObject> mapIndexWindow;
    Ref<SceneObject> mapIndexWindowContent; ///< Its first child is the row template.
    Ref<ScrollBar> mapIndexWindowScroller;
    Ref<Text> currentMapZoneText; ///< The building's and floor's names.
    Ref<SceneObject> mapCreatorTemplate; ///< For the authoring call that makes a model.

    // Collaborators.

    Ref<playerInputManager> playerInput;
    Ref<menuPause> pauseManager;
    Ref<gameManager> mainGameManager;
    Ref<screenObjectivesSystem> screenObjectivesManager; ///< May be absent.
    Ref<playerController> playerControllerManager;
    Ref<mapCreator> mapCreatorManager; ///< Found in the scene when left empty.
    Ref<mapObjectInformation> playerMapObjectInformation; ///< May be absent.
    Ref<Camera> mainMapCamera;

    // Following the player while closed.

    float playerIconMovementSpeed = 0; ///< Share of the way a second.
    float openMapSpeed = 0;            ///< Kept, unused.
    bool rotateMap = false;            ///< Turn the closed map with the player.
    bool smoothRotationMap = false;
    float rotationSpeed = 0; ///< Share of the turn a second.
    mapCameraMovement mapCameraMovementType = mapCameraMovement::XZ;
    bool getClosestFloorToPlayerByDistance = false; ///< Track the floor by the player's height.
    Vec3 cameraOffset; ///< The rig's local position at set-up: its distance in the follow plane.
    Vec3 mapCameraRotation; ///< Degrees: what the rig, or the player icon, was turned to.
    Vec3 newCameraPosition;

    // The window.

    bool miniMapWindowEnabledInGame = true;
    bool miniMapWindowSmoothOpening = true; ///< The window moves between minimap and full map over a second.
    bool miniMapWindowWithMask = false;
    Ref<Widget> mapWindowMask;
    bool useBlurUIPanel = true;
    bool usingCircleMap = false;
    float circleMapRadius = 0; ///< Canvas units; icons farther out sit on the rim.
    Ref<Transform> mapCircleTransform; ///< The render's parent while closed.
    Vec3 originalMapPosition;
    Vec3 targetMapPosition;
    Vec2 originalMapScale;
    Vec2 targetScale;
    SequenceHandle moveMapRoutine;

    // Buildings and floors.

    bool changeFloorWithTriggers = true; ///< Take the start building by name on the first frame.
    bool floorsConfiguredByTriggers = false; ///< That is done.
    Shared<buildingInfo> currenttBuilding;
    List<Shared<floorInfo>> floors; ///< The current building's.
    List<Shared<buildingInfo>> buildingList;
    std::string currentBuildingName;
    int currentBuildingIndex = 0;
    int currentMapPartIndex = 0; ///< The part last revealed; the model sets it.
    int previousBuildingIndex = 0; ///< The building to go back to when the map closes.
    int currentFloorIndex = 0;
    int previousCurrentFloorIndex = -1;
    int currentFloorNumber = 0;
    bool mapOpened = false;

    // Icons.

    List<mapIconType> mapIconTypes; ///< Replaced by the model's at set-up.
    List<Shared<mapObjectInfo>> mapObjects;
    bool showOffScreenIcons = false; ///< Hold icons at the window's border.
    float borderOffScreen = 0;
    float iconSize = 0;
    float maxIconSize = 0; ///< Labels' offsets are given for an icon of this size.
    float offScreenIconSize = 0;
    float openMapIconSizeMultiplier = 0;
    float changeIconSizeSpeed = 0; ///< Share of the way a second.
    bool showIconsByFloor = false;
    bool showIconsOn3dView = false;
    bool hideOffscreenIconsOn3dView = false;
    Vec3 playerIconOffset;
    float currenIconSize = 0;
    float currentIconSizeMultiplier = 1;
    Vec2 originalPlayerMapIconSize;
    float zoomToActivateIconsValue = 0;
    float zoomToActivateTextIconsValue = 0;
    bool canEnableCurrentIcon = false;

    // Name labels.

    bool useTextInIcons = false;
    Ref<SceneObject> mapObjectTextIcon;
    Color mapObjectTextIconColor = Color::white;
    int mapObjectTextSize = 20;
    Vec2 textIconsOffset;

    // The info panel, the cursor and the pressed-icon marker.

    Color disabledRemoveMarkColor;
    Color disabledQuickTravelColor;
    Color originalRemoveMarkColor;
    Color originalQuickTravelColor;
    bool useMapCursor = false;
    Ref<SceneObject> mapCursor;
    bool showInfoIconInsideCursor = false;
    int maxDistanceToMapIcon = 0; ///< Canvas units.
    Ref<Widget> mapCursorRectTransform;
    Ref<Widget> currentIconOnMapCursor;
    Ref<Widget> previousIconOnMapCursor;
    int currentMapObjectIndexOnMapCursor = 0;
    float currentDistanceToMapCursor = 0;
    bool useCurrentMapIconPressed = false;
    Ref<Widget> currenMapIconPressed;
    Ref<SceneObject> currentQuickTravelStation; ///< The beacon last selected.

    // The legend.

    bool mapIndexEnabled = false;
    List<Shared<glossaryElementInfo>> glossaryList;

    // Marks.

    Ref<SceneObject> markTemplate; ///< Carries a map object of the kind "Mark".
    bool setMarkOnCurrenBuilding = false;
    bool setMartOnCurrentFloor = false;
    List<Shared<markInfo>> markList;
    Shared<mapObjectInfo> currentMark; ///< The mark last selected.

    // The compass.

    Ref<Widget> compassWindow;
    Ref<Widget> compassElementsParent;
    Ref<Widget> north;
    Ref<Widget> south;
    Ref<Widget> east;
    Ref<Widget> west;
    Ref<Widget> northEast;
    Ref<Widget> southWest;
    Ref<Widget> southEast;
    Ref<Widget> northWest;
    Ref<Transform> compassDirections; ///< Parent of the direction objects, kept on the followed object unturned.
    Ref<SceneObject> northSceneObject;
    Ref<SceneObject> southSceneObject;
    Ref<SceneObject> eastSceneObject;
    Ref<SceneObject> westSceneObject;
    Ref<SceneObject> northEastSceneObject;
    Ref<SceneObject> southWestSceneObject;
    Ref<SceneObject> southEastSceneObject;
    Ref<SceneObject> northwestSceneObject;
    float compassScale = 1; ///< Strip units a degree of bearing.
    float compassOffset = 0; ///< Height of the letters on the strip.
    float maximumLeftDistance = 0;
    float maximumRightDistance = 0;
    bool compassEnabled = false;
    bool showIntermediateDirections = false;
    List<Shared<compassIconInfo>> compassIconList;
    int reverseCurrentCompassRotation = 0; ///< Kept, unused.
    int currentCompassRotation = 0;        ///< Kept, unused.
    // The last entry placed.
    Vec3 compassDirection;
    Vec3 playerCompassPosition;
    Vec3 compassTargetPosition;
    Vec3 currentCompassOrientation;
    float compassTargetRotation = 0; ///< Degrees.
    float reversedCompassTargetRotation = 0;
    float currentCompassTargetRotation = 0;

    // Zoom.

    Ref<ScrollBar> zoomScrollbar;
    float zoomWhenOpen = 0;
    float zoomWhenClose = 0;
    float openCloseZoomSpeed = 0; ///< Kept, unused.
    float zoomSpeed = 0;          ///< A second.
    float maxZoom = 0;
    float minZoom = 0;
    float zoomToActivateIcons = 0; ///< Largest size at which objects' icons show.
    float zoomToActivateTextIcons = 100;
    float zoomWhenOpen3d = 0;
    float zoomWhenClose3d = 0;      ///< Kept, unused.
    float openCloseZoomSpeed3d = 0; ///< Kept, unused.
    float zoomSpeed3d = 0;
    float maxZoom3d = 0;
    float minZoom3d = 0;
    float zoomToActivateIcons3d = 0;
    float zoomToActivateTextIcons3d = 100;
    float currentCameraSize = 0; ///< Wanted size of the present view.
    float currentOrthographicSize = 0;
    float currentFieldOfView = 0;
    bool changingCameraSize = false; ///< A size or projection sequence runs.
    float zoomAmountMultiplier = 0;
    bool zoomingIn = false;
    bool zoomingOut = false;
    bool usingMouseWheelZoomIn = false;
    bool usingMouseWheelZoomOut = false;
    bool usingMouseWheelZoomPreviouosly = false;
    bool currentMouseWheelPositiveValue = false;
    bool currentMouseWheelNegativeValue = false;
    bool usingScrollbarZoom = false;
    SequenceHandle cameraSizeRoutine;

    // Panning.

    float mouseDragMapSpeed = 4;
    float keysDragMapSpeed = 1; ///< A frame.
    float recenterCameraSpeed = 2;
    bool movingMap = false;
    Vec3 beginTouchPosition; ///< Pixels.
    Touch currentTouch;
    List<PointerHit> captureRaycastResults;
    float horizontalInput = 0;
    float verticalInput = 0;
    Vec2 axisValues;
    Vec2 mouseValues;
    bool touchPlatform = false;
    SequenceHandle resetCameraPositionRoutine;

    // The projections and the 3D view.

    Mat4 ortho;
    Mat4 perspective;
    float near = 0.3f; ///< m
    float far = 1000;  ///< m
    float aspect = 0;  ///< The camera's width over height, taken at set-up.
    bool viewTo3dHasBeenActive = false; ///< The projection has been set as a matrix.
    bool mapViewIn2dActive = true;
    bool map3dEnabled = false;
    float map3dPositionSpeed = 30; ///< m a frame, for a full key.
    float map3dRotationSpeed = 10; ///< Share of the turn a second.
    Vec2 rangeAngleX; ///< Degrees: least and most tilt.
    Vec2 rangeAngleY; ///< Degrees: least and most turn.
    float transtionTo3dSpeed = 0.5f;
    float maxTimeBetweenTransition = 0.5f; ///< Length of a projection blend.
    float reset3dCameraSpeed = 20;
    Vec2 inital3dCameraRotation; ///< Degrees: tilt, turn.
    bool use3dMeshForPlayer = false;
    Ref<SceneObject> player3dMesh;
    bool setColorOnCurrent3dMapPart = false;
    Color colorOnCurrent3dMapPart = Color::blue;
    Vec2 currentLookAngle; ///< Degrees: turn, tilt.
    Quat currentCameraRotation;
    Quat currentPivotRotation;
    bool resetingCameraPosition = false;
    SequenceHandle cameraProjectionChangeRoutine;
    SequenceHandle cameraPivotResetRotationRoutine;

    // What the authoring tools show.

    bool showMapComponents = false;
    bool showMapSettings = false;
    bool showCompassComponents = false;
    bool showCompassSettings = false;
    bool showMapFloorAndIcons = false;
    bool showMarkSettings = false;
    bool updateMapInfoEveryFrame = false;
    List<std::string> buildingListString;
    List<std::string> floorListString;
    std::string currentFloorName;
    List<std::string> mapPartListString;
    std::string currentMapPartName;

    // Working values of the icon pass.

    Ref<Transform> mainMapCameraTransform;
    Vec3 mapObjectPosition;
    float mapWindowSizeDeltaX = 0;
    float mapWindowSizeDeltaY = 0;
    Ref<Widget> mapWindowBorder; ///< What icons stay within: the mask while open with one, else the window.
    float mapWindowBorderSizeDeltaX = 0;
    float mapWindowBorderSizeDeltaY = 0;
    Ref<Widget> currentMapIcon;
    Shared<mapObjectInfo> currentMapObjectInfo;
    Vec3 playerPosition;
    float playerIconPositionX = 0;
    float playerIconPositionY = 0;
    Vec3 fromOriginToObject;
    float currentMapObjectDistance = 0;
    std::vector<Rect> labelsPlaced; ///< Screen pixels of the names shown so far in this pass, the parts' among them.

    // Buildings and floors (view/buildings.cpp).

    /// Copies the model's buildings and binds the player to it: an authoring call.
    void searchBuildingList();
    void checkNextFloor();
    void checkPrevoiusFloor();
    void checkNextBuilding();
    void checkPrevoiusBuilding();
    /// Out of range only warns.
    void updateCurrentBuilding(int buildingIndex);
    /// Applies `currentFloorIndex`: the model's floors, the number, the zone text and the objects' floor events.
    void updateCurrentFloorNumber();
    void setCurrentFloorIndex(int value) { currentFloorIndex = value; }
    void setCurrentFloorNumber(int value) { currentFloorNumber = value; }
    void setCurrentBuildingName(const std::string& value) { currentBuildingName = value; }
    void setCurrentMapPartIndex(int value) { currentMapPartIndex = value; }
    /// The floor of the current building nearest in height to the followed object; it also sets the floor number.
    int getClosestFloorToPlayer();
    /// -1 when no node is given.
    int getClosestFloorToMapObject(Ref<Transform> objectToCheck);
    void updateCurrentFloorEnabledState();
    void updateCurrentBuildingEnabledState();
    void inputNextFloor();
    void inputPreviousFloor();

    // Opening, closing and the window (view/opening.cpp; the two switches in map_system.cpp).

    void openOrCloseMap(bool state);
    void inputOpenOrCloseMapMenu();
    void openOrCLoseMapFromTouch();
    void enableOrDisableMiniMap(bool state);
    void enableOrDisableCompass(bool state);

    // Following (view/follow.cpp).

    void setNewObjectToFollow(Ref<SceneObject> objectToFollow);
    void enableOrDisableMapRotation(Ref<Slider> slider);
    /// Where the rig goes for the followed object in the present plane.
    Vec3 getCameraPosition() const;
    void setMapOrientation(int mapOrientation, Ref<Transform> orientationTransform);

    // Authoring (view/authoring.cpp).

    void addNewMapCreator();
    void addPlayerMapSystemToMapCreator();
    void updateEditorMapInfo();
    void getEditorBuildingList();
    void getEditorFloorList();
    void getEditorMapPartList();
    void assignMapWindowBorder();
    void updateComponent() {} ///< An editor's refresh; nothing to refresh here.

    // Registered objects (view/registry.cpp).

    void addMapObject(bool visibleInAllBuildings, bool visibleInAllFloors, bool calculateFloorAtStart,
                      Ref<SceneObject> obj, const std::string& typeName, int ID, int mapPartIndex, float offsetX,
                      float offsetY, float offsetZ, float extraIconSizeOnMap, float verticalOffset, int buildingIndex,
                      bool followCameraRotation, bool setCustomCompassSettings, bool useCompassIcon,
                      Ref<SceneObject> compassIconTemplate);
    void removeMapObject(Ref<SceneObject> obj, bool isPathElement);
    void enableOrDisableSingleMapIconByID(int ID, bool state);
    void enableOrDisableSingleMapIconByMapPartIndex(int buildingIndex, int mapPartIndex, int floorIndex, bool state);
    void changeMapObjectIconFloor(Ref<SceneObject> obj, int floorNumber);
    void changeMapObjectIconFloorByPosition(Ref<SceneObject> obj);
    void setnewBuilingAndFloorIndexToMapObject(Shared<mapObjectInfo> record, int buildingIndex, int floorIndex);
    /// -1 when no kind has that name.
    int getIconTypeIndexByName(const std::string& typeName) const;
    void checkEventOnChangeFloorForMapObjectInformation();

    // Icons, labels and selection (icons/icon_pass.cpp, icons/selection.cpp).

    Ref<SceneObject> addMapTextIcon(Shared<mapObjectInfo> record);
    /// The screen pixels that a name label's letters cover: its box is larger, and the letters stand at its bottom.
    static Rect lettersOf(const Ref<Widget>& label);
    /// The screen pixels of the parts' own labels, such as a building's name, that the map camera draws.
    std::vector<Rect> partLabelsShown() const;
    void getMapObjectInfo(int index);
    void removeMapObjectInfo();
    void checkCurrentIconPressed(bool state, Ref<Transform> iconTransform);
    void checkCurrentMapIconPressedParent();
    void setMapSceneObjectState(Ref<SceneObject> sceneObject, bool state);
    void disableButtons();
    void enableOrDisableTextInIcons(Ref<Slider> slider);

    // The legend (icons/legend.cpp).

    void showOrHideMapIndexWindow(bool state);
    void changeMapIndexWindowState();
    void enableOrDisableAllMapIconType(Ref<Slider> slider);
    void enableOrDisableMapIconType(Ref<Slider> slider);
    void enableOrDisableMapIconTypeByName(bool state, const std::string& typeName);

    // The compass (icons/compass.cpp).

    Shared<compassIconInfo> addCompassIcon(Ref<SceneObject> objectToFollow, Ref<SceneObject> iconSceneObject,
                                           float verticalOffset, bool useCompassClamp);
    void checkCompassIcon(int index);
    void setCompassInitialState();
    void updateCompassIcons();

    // Marks (icons/marks.cpp).

    void placeMark();
    void removeMark();

    // Zoom (camera/zoom.cpp).

    void zoomInEnabled() { zoomingIn = true; }
    void zoomOutEnabled() { zoomingOut = true; }
    void zoomInDisabled() { zoomingIn = false; }
    void zoomOutDisabled() { zoomingOut = false; }
    void inputZoomIn();
    void inputZoomOut();
    void setUsingScrollbarZoomState(bool state) { usingScrollbarZoom = state; }
    void setZoomByScrollBar(Ref<ScrollBar> scrollBar);
    void setCameraSize(float cameraSize);
    void assignMapCameraOrthographicValue(float value);
    void assignMapCameraFovValue(float value);

    // Panning and recentring (camera/panning.cpp).

    void recenterCameraPosition();

    // The 3D view and the projections (camera/view_3d.cpp).

    void set2dOr3ddMapView(bool state);
    void setQuick2dMap();
    void BlendToMatrix(Mat4 targetMatrix, float duration);
    void resetCameraPivotRotation(Vec3 pivotEuler, Vec3 cameraEuler, bool resetValues);
    void resetMapCamera3dValues();
    void enableOrDisableAllFloorsFoundMapIcon(bool state);
    /// Each element blended, with the factor clamped to 0..1.
    static Mat4 MatrixLerp(const Mat4& from, const Mat4& to, float time);

    // Quick travel (travel/quick_travel.cpp).

    void activateQuickTravel();

    void onStart() override;
    void onFrame() override;
    void onStep() override;

private:
    /// Where the icon pass put an object's icon.
    struct IconPlace {
        bool placed = false;
        bool outside = false; ///< On the border or the rim.
        float size = 0;
    };
    /// A place for a name label: its local position and the screen pixels of its letters there.
    struct ClearPlace {
        Vec2 at;
        Rect letters;
    };

    // Set-up and the frame.
    bool findModelAndFloors();
    void takeWindowAndCameraStart();
    void takeZoomStart();
    void takeStartBuilding();
    void followWhileClosed();
    void turnWhileClosed();
    void trackFloorWhileClosed();
    void applyOpenInput();

    // Opening, closing and buildings.
    bool canOpenOrClose(bool state) const;
    void handOverControl(bool state);
    void afterOpening();
    void afterClosing();
    Sequence moveWindow();
    Sequence blendWindow();
    void snapWindow();
    void reparentWindow();
    void placeRenderForCircle();
    void moveToBuilding(int step);
    void placeCameraForBuilding();

    // Registration.
    int recordIndexOf(Ref<SceneObject> obj) const;
    int recordIndexOfIcon(Ref<Widget> widget) const;
    void dropIcons(mapObjectInfo& record);
    void giveIcon(mapObjectInfo& record, const mapIconType& kind, Ref<SceneObject> obj);
    void giveCompassIcon(mapObjectInfo& record, Ref<SceneObject> obj, Ref<SceneObject> customTemplate,
                         float customOffset, const mapIconType& kind);
    void takeComponentSettings(const Shared<mapObjectInfo>& shared, Ref<mapObjectInformation> information,
                               bool calculateFloorAtStart);
    void takeFloorByHeight(mapObjectInfo& record);

    // The icon pass and the compass.
    void placeIcons();
    Vec2 project(Vec3 point) const;
    void placePlayerIcon(float stepTime);
    void dropRecord(int index);
    bool onShownBuildingAndFloor(const mapObjectInfo& record) const;
    bool zoomShowsIcons() const;
    void placeRecord(int index, float stepTime);
    IconPlace placeIcon(int index, float stepTime);
    void placeLabel(const mapObjectInfo& record, IconPlace place);
    /// The screen pixels of the names placed so far in this pass, the player's icon and every object's icon shown but
    /// the record's own.
    std::vector<Rect> shownBesides(const mapObjectInfo& record) const;
    void placeLabelClear(const mapObjectInfo& record, IconPlace place, Vec2 offset, const std::vector<Rect>& inTheWay);
    ClearPlace moveLabelClear(const Ref<Widget>& label, Vec2 from, float direction, const std::vector<Rect>& inTheWay);
    static ClearPlace labelAt(const Ref<Widget>& label, Vec2 at);
    /// Beyond the window's border, on any side.
    bool leavesTheWindow(const Rect& letters) const;
    void chooseIconUnderCursor();
    /// Where the followed object stands and looks, for the bearings of the compass's icons.
    void followOnTheCompass();
    void placeCompassIcon(const compassIconInfo& entry);
    void buildLegend();

    // Zoom, panning and the 3D view.
    float minimumOfView() const;
    float maximumOfView() const;
    float viewSize() const;
    void pressOnMap(const Touch& touch);
    void applyPointerInput();
    void dragMap(const Touch& touch);
    void applyKeyPanning();
    void applyLookInput();
    void applyWheel();
    void applyZoom();
    void giveCameraSize(float size);
    Sequence blendCameraSize(float size);
    Sequence blendProjection(Mat4 targetMatrix, float duration);
    void hangCameraOnArm();
    Sequence resetRotation(Vec3 pivotEuler, Vec3 cameraEuler, bool resetValues);
    Sequence moveToCentre(Vec3 target);
    void tintCurrentPart(bool state);
    Mat4 orthographicFor(float size) const;
    Mat4 perspectiveFor(float fieldOfView) const;

    // Quick travel.
    Ref<SceneObject> traveller() const;
    void arriveInBuilding(int buildingIndex, bool driving);
};

} // namespace game
