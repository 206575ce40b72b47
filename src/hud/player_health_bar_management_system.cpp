/*
 * Keeps one bar widget for each character the hub announces and places it on the HUD every step.
 * The hub's calls reach a bar by ID through `barWithID`, and an ID without a record changes
 * nothing. `onStep` first settles whether a locked view hides all bars, then the sight mask, then
 * each bar, then the order of the widgets, and each stage relies on the ones before it.
 * `iconCurrentlyEnabled` mirrors whether a widget is active, so that `placeBar` switches it only
 * on a change.
 */
#include "hud/player_health_bar_management_system.h"

#include "camera/rig/player_camera.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "hud/screen_placement.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "platform/ui/widget.h"

namespace game {

ENUM(playerHealthBarManagementSystem::checkBarTypes, raycast, distance, always_visible);
ENUM(playerHealthBarManagementSystem::showSliderModeFirstTime, raycast, distance, inScreen);
COMPONENT(playerHealthBarManagementSystem,
          FIELDS(showSlidersActive, disableHealthBarsOnLockedCamera, playerSceneObject, playerControllerManager,
                 playerCameraManager, healtSlidersParent, pauseManager, healthBarManager, layer, layerForFirstPerson,
                 (distanceToShowSlider, "m"), mainCamera, mainCameraTransform, checkBarType, showSliderFirstTimeMode),
          STATE(showSlidersPaused, healthSliderInfoList, currentLayer, layerForThirdPersonAssigned,
                layerForFirstPersonAssigned, isLockedCameraActive, checkDisableHealthBars, targetOnScreen,
                mainCanvasSizeDelta, halfMainCanvasSizeDelta, usingScreenSpaceCamera),
          METHODS(enableHealhtBars, disableHealhtBars, enableOrDisableHealhtBars, pauseOrResumeShowHealthSliders));

// Joining the hub.

void playerHealthBarManagementSystem::onCreate() {
    if (!healthBarManager) healthBarManager = findComponent<healthBarManagementSystem>();
    // Without a hub in the scene the player stays unregistered.
    if (healthBarManager) healthBarManager->addNewPlayer(Ref<playerHealthBarManagementSystem>(this));
}

// Needs `pauseManager` to be set. The canvas size and the way it is drawn are taken once here and
// used for every later placement.
void playerHealthBarManagementSystem::onStart() {
    mainCanvasSizeDelta = pauseManager->getMainCanvasSizeDelta();
    halfMainCanvasSizeDelta = mainCanvasSizeDelta / 2;
    usingScreenSpaceCamera = pauseManager->getMainCanvas()->isDrawnByCamera();
}

// What the hub tells this player.

void playerHealthBarManagementSystem::addNewTargetSlider(Ref<SceneObject> sliderOwner, Ref<SceneObject> sliderTemplate,
                                                         Vec3 sliderOffset, float healthAmount,
                                                         const std::string& ownerName, Color textColor,
                                                         Color sliderColor, int objectID) {
    // The clone takes its place under the parent, and its local pose is then reset, so the
    // template's own scale and offset do not carry over.
    const Ref<SceneObject> widget = clone(sliderTemplate, Vec3::zero, Quat::identity, healtSlidersParent);
    widget->setLocalScale(Vec3::one);
    widget->setLocalPosition(Vec3::zero);
    widget->setLocalRotation(Quat::identity);

    auto bar = Shared<healthSliderInfo>::make();
    bar->Name = ownerName;
    bar->sliderOwner = sliderOwner;
    bar->sliderSceneObject = widget;
    bar->sliderRectTransform = widget->get<Widget>();
    bar->sliderInfo = widget->get<AIHealtSliderInfo>();
    bar->sliderOffset = sliderOffset;
    bar->healthSlider = bar->sliderInfo ? bar->sliderInfo->healthSlider : Ref<Slider>();
    // Counted as shown from the start, so that the first `placeBar` hides it if its owner is off
    // screen or not yet sighted.
    bar->iconCurrentlyEnabled = true;
    bar->ID = objectID;
    if (bar->healthSlider) {
        // The maximum goes in before the value, so that the bar starts full against its own range.
        bar->healthSlider->maxValue = healthAmount;
        bar->healthSlider->setValue(healthAmount);
    }
    healthSliderInfoList.add(bar);
    // Comes after the record is in the list, because the name and colours are applied by looking
    // the bar up by its ID.
    udpateSliderInfo(objectID, ownerName, textColor, sliderColor);
}

// Gives an empty pointer when no bar has the ID, which the callers test before they use it.
Shared<healthSliderInfo> playerHealthBarManagementSystem::barWithID(int objectID) const {
    return healthSliderInfoList.find([&](const Shared<healthSliderInfo>& each) { return each->ID == objectID; });
}

void playerHealthBarManagementSystem::udpateSliderInfo(int objectID, const std::string& newName, Color textColor,
                                                       Color backgroundColor) {
    setSliderInfo(objectID, newName, textColor, backgroundColor);
}

void playerHealthBarManagementSystem::setSliderInfo(int objectID, const std::string& newName, Color textColor,
                                                    Color backgroundColor) {
    const auto bar = barWithID(objectID);
    if (!bar || !bar->sliderInfo) return;
    if (const Ref<Text> name = bar->sliderInfo->nameText) {
        name->setText(Translation::of(newName)); // The record keeps the name as written; the bar shows it translated.
        name->setColor(textColor);
    }
    if (const Ref<Image> background = bar->sliderInfo->sliderBackground) background->setColor(backgroundColor);
}

void playerHealthBarManagementSystem::updateSliderAmount(int objectID, float value) { setSliderAmount(objectID, value); }

void playerHealthBarManagementSystem::setSliderAmount(int objectID, float sliderValue) {
    const auto bar = barWithID(objectID);
    if (bar && bar->healthSlider) bar->healthSlider->setValue(sliderValue);
}

// Only notes the wish; the next `placeBar` hides the widget, or shows it again if the other tests
// pass.
void playerHealthBarManagementSystem::setSliderVisibleState(int ID, bool state) {
    if (const auto bar = barWithID(ID)) bar->sliderCanBeShown = state;
}

// Drops the bar for this player alone and does not report back to the hub, unlike
// `removeElementFromListByPlayer`.
void playerHealthBarManagementSystem::removeTargetSlider(int objectID) {
    const auto bar = barWithID(objectID);
    if (!bar) return;
    if (bar->sliderSceneObject) destroy(bar->sliderSceneObject);
    healthSliderInfoList.remove(bar);
}

void playerHealthBarManagementSystem::removeElementFromListByPlayer(int objectID) {
    // This shared pointer keeps the record alive until the method ends, even once the list has let
    // go of it.
    const auto bar = barWithID(objectID);
    if (!bar) return;
    if (bar->sliderSceneObject) destroy(bar->sliderSceneObject);
    // The player's object goes along so that the hub can tell which player reported the loss.
    healthBarManager->removeElementFromObjectiveListCalledByPlayer(objectID, playerSceneObject);
    healthSliderInfoList.remove(bar);
}

// Sets widget and flag together, so that `placeBar` still sees the true state afterwards. Enabling
// is provisional: the next step hides again each bar that fails its tests.
void playerHealthBarManagementSystem::enableOrDisableHealhtBars(bool state) {
    for (const auto& bar : healthSliderInfoList) {
        if (!bar->sliderSceneObject || !bar->sliderOwner) continue;
        bar->sliderSceneObject->setActive(state);
        bar->iconCurrentlyEnabled = state;
    }
}

// True pauses. Only the parent is switched, so each bar keeps its own state and comes back as it
// was on resuming.
void playerHealthBarManagementSystem::pauseOrResumeShowHealthSliders(bool state) {
    showSlidersPaused = state;
    if (healtSlidersParent) healtSlidersParent->setActive(!state);
}

// Placing, every step.

void playerHealthBarManagementSystem::onStep() {
    // While paused or switched off, bars are neither moved nor sighted, and those of vanished
    // owners stay in the list until steps run again.
    if (!showSlidersActive || showSlidersPaused) return;
    if (!checkLockedCamera()) return;
    checkLineOfSightMask();
    // The index advances only when the bar stayed. If the bar at place 1 of three goes, the one
    // from place 2 moves to place 1 and is looked at next.
    for (int i = 0; i < healthSliderInfoList.size();)
        if (placeBar(healthSliderInfoList[i])) ++i;
    putNearestFirst();
}

void playerHealthBarManagementSystem::putNearestFirst() {
    // Sorting works on a copy of the list, so the order of the records themselves does not change.
    List<Shared<healthSliderInfo>> shown = healthSliderInfoList;
    // A bar whose widget went while it showed is kept, as `placeBar` keeps it, but has no place to take.
    shown.removeWhere(
        [](const Shared<healthSliderInfo>& bar) { return !bar->iconCurrentlyEnabled || !bar->sliderSceneObject; });
    const Vec3 eye = mainCameraTransform->position();
    // Each bar left here has an owner, since `placeBar` has just dropped those with a widget but
    // no owner. Squared distances sort like plain ones: 3 m and 5 m compare as 9 and 25.
    shown.sortBy(
        [&](const Shared<healthSliderInfo>& bar) { return (bar->sliderOwner->position() - eye).squaredLength(); });
    for (int index = 0; index < shown.size(); ++index) {
        const Ref<SceneObject> widget = shown[index]->sliderSceneObject;
        // Places are filled from the front, so a later move leaves the earlier ones settled. With
        // siblings A, B, C and C, A wanted, C moves to 0, A is then already at 1, and the hidden B
        // ends up last.
        if (widget->siblingIndex() != index) widget->setSiblingIndex(index);
    }
}

bool playerHealthBarManagementSystem::checkLockedCamera() {
    isLockedCameraActive = playerCameraManager && !playerCameraManager->isCameraTypeFree();
    if (!isLockedCameraActive || !disableHealthBarsOnLockedCamera) {
        // Cleared whenever bars may show, so that the next locked view hides them anew. Nothing is
        // switched on here: `placeBar` finds the bars marked hidden and shows those that pass.
        checkDisableHealthBars = false;
        return true;
    }
    // Hides the bars once on entering the locked view, not on every step of it.
    if (!checkDisableHealthBars) {
        enableOrDisableHealhtBars(false);
        checkDisableHealthBars = true;
    }
    return false;
}

// Has to run before the bars are placed, because their rays are cast against `currentLayer`.
void playerHealthBarManagementSystem::checkLineOfSightMask() {
    ViewSightMask{layer, layerForFirstPerson, currentLayer, layerForThirdPersonAssigned, layerForFirstPersonAssigned}
        .follow(playerControllerManager && playerControllerManager->isPlayerOnFirstPerson());
}

bool playerHealthBarManagementSystem::placeBar(const Shared<healthSliderInfo>& shared) {
    healthSliderInfo& bar = *shared;
    if (!bar.sliderSceneObject) return true;
    if (!bar.sliderOwner) {
        removeElementFromListByPlayer(bar.ID);
        return false;
    }
    if (!bar.sliderCanBeShown) {
        if (bar.iconCurrentlyEnabled) setBarShown(bar, false);
        return true;
    }

    const Vec3 ownerPoint = bar.sliderOwner->position();
    // In a locked view, distance and line of sight are measured from that view's camera, or from
    // the main one if it has no transform.
    const Ref<Transform> cameraTransform =
        isLockedCameraActive ? playerCameraManager->getCurrentLockedCameraTransform() : mainCameraTransform;
    const Vec3 cameraPoint = cameraTransform ? cameraTransform->position() : mainCameraTransform->position();
    const Vec3 barPoint = ownerPoint + bar.sliderOffset;

    const Vec3 projected = projectToHud(*mainCamera, barPoint, usingScreenSpaceCamera);
    // Kept in a member because `checkFirstSighting` reads it; it holds for the bar being placed
    // and is overwritten by the next.
    targetOnScreen = insideHud(projected, usingScreenSpaceCamera);
    if (!targetOnScreen || !bar.sliderOwnerLocated) {
        if (bar.iconCurrentlyEnabled) setBarShown(bar, false);
    } else {
        placeOnHud(*bar.sliderRectTransform, projected, usingScreenSpaceCamera, mainCanvasSizeDelta,
                   halfMainCanvasSizeDelta);
        const bool visible = barVisible(bar, ownerPoint, cameraPoint);
        if (visible != bar.iconCurrentlyEnabled) setBarShown(bar, visible);
    }
    // Runs after the showing, so a bar whose owner is sighted in this step appears in the next one
    // at the earliest. Once sighted, an owner is not tested again.
    if (!bar.sliderOwnerLocated) checkFirstSighting(bar, ownerPoint, cameraPoint);
    return true;
}

bool playerHealthBarManagementSystem::barVisible(const healthSliderInfo& bar, Vec3 ownerPoint,
                                                 Vec3 cameraPoint) const {
    const float range = distance(ownerPoint, cameraPoint);
    switch (checkBarType) {
    case checkBarTypes::always_visible: return true;
    case checkBarTypes::distance: return range < distanceToShowSlider;
    case checkBarTypes::raycast: break;
    }
    // The limit itself is out of range: at 200 m, a bar 199 m away goes on to the ray and one at
    // exactly 200 m is hidden.
    if (range >= distanceToShowSlider) return false;
    // From a metre above the owner's feet, so that the ground it stands on does not block the view.
    const Vec3 raised = ownerPoint + bar.sliderOwner->up();
    const RayHit hit = Physics::castRay(raised, (cameraPoint - raised).normalized(), range, currentLayer);
    // The view is clear when the ray meets nothing on its way to the camera, or meets the owner
    // itself.
    return !hit || hit.object == bar.sliderOwner;
}

void playerHealthBarManagementSystem::checkFirstSighting(healthSliderInfo& bar, Vec3 ownerPoint,
                                                         Vec3 cameraPoint) const {
    // In a locked view being on screen is enough, whichever mode is set.
    if (isLockedCameraActive || showSliderFirstTimeMode == showSliderModeFirstTime::inScreen) {
        bar.sliderOwnerLocated = targetOnScreen;
    } else if (showSliderFirstTimeMode == showSliderModeFirstTime::distance) {
        bar.sliderOwnerLocated = distance(ownerPoint, cameraPoint) < distanceToShowSlider;
    } else {
        // Along the player's own view: a locked view was dealt with above.
        const RayHit hit =
            Physics::castRay(cameraPoint, mainCameraTransform->forward(), distanceToShowSlider, currentLayer);
        // A miss leaves the owner unsighted, and the ray is cast again in the next step.
        bar.sliderOwnerLocated = hit && hit.object->isInside(bar.sliderOwner);
    }
}

// Needs a living widget, which `placeBar` has checked before it calls this.
void playerHealthBarManagementSystem::setBarShown(healthSliderInfo& bar, bool state) {
    bar.sliderSceneObject->setActive(state);
    bar.iconCurrentlyEnabled = state;
}

} // namespace game
