#pragma once

#include "game.h"

namespace platform {
class Camera;
struct Texture;
class Widget;
} // namespace platform

namespace game {

class menuPause;
class pickUpManager;
class playerController;

/// One pickup's icon: the hub keeps one a pickup, and each player's manager the one inside its widget.
struct pickUpIconInfo {
    int ID = 0;
    std::string name;
    Ref<SceneObject> iconObject; ///< What is placed and shown.
    Ref<SceneObject> texture;    ///< The part of the widget that shows the pickup's picture.
    Ref<SceneObject> target;     ///< The pickup.
    bool paused = false;         ///< Held hidden.
    Ref<Widget> iconRectTransform; ///< Moved on a canvas drawn by a camera.
};

/// Carried by the icon's widget template, which fills its record's widget parts.
class pickUpIcon : public Component {
public:
    pickUpIconInfo pickUpElementInfo;
};

/// One player's pickup icons: one over each pickup that is in view and near, or in sight, as the mode says. The
/// pickup registry hands them out; this places them every step.
class playerPickupIconManager : public Component {
public:
    /// When an icon over a pickup in view shows.
    enum class checkIconType { raycast, distance, always_visible, nothing };

    // Settings.
    bool showIconsActive = true; ///< Off, new icons start hidden and none is placed.
    Ref<SceneObject> pickUpIconObject; ///< The widget template, carrying a `pickUpIcon`.
    Ref<Transform> pickupObjectIconParent;
    LayerMask layer;                ///< What blocks the sight of a pickup in third person.
    LayerMask layerForFirstPerson;  ///< The same in first person.
    checkIconType checkIcontype = checkIconType::raycast;
    float maxDistanceIconEnabled = 0; ///< m: range of the distance and line-of-sight modes.
    Ref<Camera> mainCamera;
    Ref<pickUpManager> mainPickupManager; ///< The hub, found in the scene when left empty.
    Ref<menuPause> pauseManager;          ///< Source of the main canvas.
    Ref<playerController> playerControllerManager; ///< Says whether the view is first person.

    // Kept by the code.
    bool showIconsPaused = false; ///< Set by the pause switch.
    List<pickUpIconInfo> pickUpIconList;

    // Working state of a step.
    Ref<Transform> mainCameraTransform;
    Vec3 targetPosition;
    Vec3 cameraPosition;
    Ref<SceneObject> currentIconObject;
    Vec3 screenPoint;
    Vec3 direction;
    float distance = 0; ///< m
    LayerMask currentLayer;
    bool layerForThirdPersonAssigned = false;
    bool layerForFirstPersonAssigned = false;
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    bool usingScreenSpaceCamera = false;
    bool targetOnScreen = false;

    // What the hub tells this player.

    /// Gives the target an icon with the hub's ID and, when there is one, its picture. Nothing in mode `nothing`.
    void setPickUpIcon(Ref<SceneObject> target, Asset<Texture> targetTexture, int objectID);
    void removeAtTargetByID(int objectID);
    /// The icon at that place in the list; a place the list does not hold is ignored.
    void setPauseState(bool state, int index);

    // This player's own.

    void pauseOrResumeShowIcons(bool state);
    /// Drops the icon at that place here and at the hub; a place outside the list warns and changes nothing.
    void removeAtTarget(int index);
    void enableOrDisableIcon(bool state, int index);

    void onCreate() override;
    void onStart() override;
    void onStep() override;

private:
    void chooseSightMask();
    /// False when the icon's pickup is gone, which ends the step.
    bool placeIcon(int index);
    bool iconShows(Vec3 target, Vec3 camera);
};

} // namespace game
