#pragma once

#include "game.h"
#include "hud/health_bar_management_system.h"

namespace platform {
class Camera;
} // namespace platform

namespace game {

class menuPause;
class playerCamera;
class playerController;

/// One player's health bars: a widget over each character that has one, placed every step, shown once the player has
/// sighted its owner and then by distance or line of sight. All are hidden while the player's menus are open.
class playerHealthBarManagementSystem : public Component {
public:
    /// When a sighted owner's bar shows.
    enum class checkBarTypes { raycast, distance, always_visible };
    /// How an owner is sighted the first time.
    enum class showSliderModeFirstTime { raycast, distance, inScreen };

    // Settings.
    bool showSlidersActive = true;
    bool disableHealthBarsOnLockedCamera = false;
    Ref<SceneObject> playerSceneObject; ///< The player served; the hub compares it.
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<Transform> healtSlidersParent;
    Ref<menuPause> pauseManager;                   ///< Source of the main canvas.
    Ref<healthBarManagementSystem> healthBarManager; ///< Found in the scene when left empty.
    LayerMask layer;                               ///< What blocks the line of sight in third person.
    LayerMask layerForFirstPerson;
    float distanceToShowSlider = 200; ///< m, for the distance and line-of-sight tests.
    Ref<Camera> mainCamera;
    Ref<Transform> mainCameraTransform;
    checkBarTypes checkBarType = checkBarTypes::raycast;
    showSliderModeFirstTime showSliderFirstTimeMode = showSliderModeFirstTime::raycast;

    // Kept by the code.
    bool showSlidersPaused = false; ///< Set by the pause switch.
    List<Shared<healthSliderInfo>> healthSliderInfoList;

    // Working state between steps.
    LayerMask currentLayer;
    bool layerForThirdPersonAssigned = false;
    bool layerForFirstPersonAssigned = false;
    bool isLockedCameraActive = false;
    bool checkDisableHealthBars = false; ///< The bars are already hidden for this locked view.
    bool targetOnScreen = false;
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    bool usingScreenSpaceCamera = false;

    // What the hub tells this player.

    void addNewTargetSlider(Ref<SceneObject> sliderOwner, Ref<SceneObject> sliderTemplate, Vec3 sliderOffset,
                            float healthAmount, const std::string& ownerName, Color textColor, Color sliderColor,
                            int objectID);
    void udpateSliderInfo(int objectID, const std::string& newName, Color textColor, Color backgroundColor);
    void setSliderInfo(int objectID, const std::string& newName, Color textColor, Color backgroundColor);
    void updateSliderAmount(int objectID, float value);
    void setSliderAmount(int objectID, float sliderValue);
    void setSliderVisibleState(int ID, bool state);
    void removeTargetSlider(int objectID);
    /// This player saw the owner go: the bar goes here, at the hub and at every other player.
    void removeElementFromListByPlayer(int objectID);
    void enableOrDisableHealhtBars(bool state);
    void enableHealhtBars() { enableOrDisableHealhtBars(true); }
    void disableHealhtBars() { enableOrDisableHealhtBars(false); }
    void pauseOrResumeShowHealthSliders(bool state);
    Ref<SceneObject> getPlayerSceneObject() const { return playerSceneObject; }

    void onCreate() override;
    void onStart() override;
    void onStep() override;

private:
    /// False while a locked view keeps the bars hidden.
    bool checkLockedCamera();
    void checkLineOfSightMask();
    /// False when the bar went, so that the one taking its place is looked at next.
    bool placeBar(const Shared<healthSliderInfo>& shared);
    /// Orders the shown bars among their siblings by their owners' distance from the camera, the nearest first, so that
    /// where two would lie over each other the farther one gives way (`KeepClear` on their parent).
    void putNearestFirst();
    bool barVisible(const healthSliderInfo& bar, Vec3 ownerPoint, Vec3 cameraPoint) const;
    void checkFirstSighting(healthSliderInfo& bar, Vec3 ownerPoint, Vec3 cameraPoint) const;
    static void setBarShown(healthSliderInfo& bar, bool state);
    Shared<healthSliderInfo> barWithID(int objectID) const;
};

} // namespace game
