#pragma once

#include "camera/locked/camera_axis.h"
#include "camera/zones/camera_zone.h"
#include "game.h"

namespace game {

/// A level's set of locked cameras, in groups. A camera's trigger boxes send `getPlayerSceneObject` with whoever
/// entered, then `setCameraTransform` with the camera's position node.
class lockedCameraSystem : public CameraZone {
public:
    using cameraAxis = game::cameraAxis;

    struct cameraElement {
        std::string name;
        Ref<Transform> parentList;
        List<Shared<cameraAxis>> cameraTransformList;
        bool isCurrentCameraTransform = false;
        bool setCameraToFree = false; ///< Its cameras give the view back to the free rig, facing as they do.
        bool showGizmo = true;
    };

    List<cameraElement> lockedCameraList;

    // For adding cameras.
    Ref<SceneObject> cameraTransformTemplate;
    Ref<SceneObject> cameraTriggerTemplate;
    bool useRaycastToPlaceCameras = false; ///< A new one goes where the set stands, not onto the last.
    Vec3 eventTriggerScale;

    // Debug lines.
    bool showGizmo = false;
    bool showGizmoOnPlaying = false;
    Color gizmoColor = Color::clear;
    float gizmoRadius = 0;
    float gizmoArrowLenght = 0;
    float gizmoArrowLineLenght = 0;
    float gizmoArrowAngle = 0;
    Color gizmoArrowColor = Color::clear;
    Color boundColor = Color::red;
    bool showFloorTriggersCubes = false;
    Color floorTriggersCubesColor = Color::clear;
    bool showWaypointList = false;
    Color waypointListColor = Color::clear;

    bool checkCamerasConfiguration = false; ///< A start view has been applied.

    void getPlayerSceneObject(Ref<SceneObject> player) { rememberPlayer(player); }
    void setCameraTransform(Ref<SceneObject> cameraPosition);

    // Authoring: settings of all cameras at once.

    void updateTriggers();
    void setAllCamerasAsPointAndClickOrFree(bool state);
    void setAllCamerasAsTankControlsOrRegular(bool state);
    void setAllCamerasAsRelativeMovementsOrRegular(bool state);
    void setAllCamerasAsChangeRootMotionEnabledOrDisabled(bool state);
    void setAllCamerasAsUseRootMotionEnabledOrDisabled(bool state);
    void setAllCamerasAsUseClampAimDirectionEnabledOrDisabled(bool state);
    void setGizmosState(bool state);

    // Authoring: nodes. The arguments are indices; a removal takes the list entry too with `updateInspector`.

    void addNewCameraZone();
    void removeCameraZone(int group, bool updateInspector);
    void removeAllCameraZones();
    void setCameraParentListName(const std::string& name, int group);
    void addNewCameraTransformElememnt(int group);
    void duplicateLockedCamera(int group, int axis);
    void removeNewCameraTransformElememnt(int group, int axis, bool updateInspector);
    void removeAllCameraTransformElements(int group);
    void addCameraTrigger(int group, int axis);
    void removeCameraTrigger(int group, int axis, int trigger, bool updateInspector);
    void removeAllCameraTriggers(int group, int axis);
    void addWaypoint(int group, int axis);
    void removeWaypoint(int group, int axis, int waypoint, bool updateInspector);
    void removeAllWaypoints(int group, int axis);
    void addLockedCameraPivot(int group, int axis);
    void addLockedCameraPivot2_5d(int group, int axis);
    void addLockedCameraPivotTopDown(int group, int axis);

    void onStart() override;
    void onFrame() override;

private:
    Shared<cameraAxis> axisAt(int group, int axis) const { return lockedCameraList[group].cameraTransformList[axis]; }
    List<Shared<cameraAxis>> allAxes() const;
    void setOnAllAxes(bool cameraAxis::*setting, bool state);
    void applyStartView(Shared<cameraAxis> view);
    void drawAxis(const cameraAxis& view) const;
};

} // namespace game
