/*
 * Runs a phone's camera: power, zoom, screen turning and the steps of taking a photo. Each way of
 * switching goes through setSmartphoneState, which shows or hides the screen and its camera
 * together and stops any zoom. takePhoto hands the camera to the photo store, then to the spot
 * that last registered itself, which may clear that registration during the call. The aim ray and
 * the event list come last.
 */
#include "devices/photo/smartphone_device.h"

#include "devices/photo/camera_capture_system.h"
#include "devices/photo/camera_perspective_system.h"
#include "foundation/krv_utils.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

COMPONENT(smartphoneDevice,
          FIELDS(smartphoneCamera, smartphoneScreenCanvas, smartphoneMainCamera, playerCameraTransform, weaponManager,
                 mainPlayerWeaponsManager, cameraCaptureManager, mainAudioSource, canMakePhotos, usePhotoSound,
                 photoSound, canUseFlash, (flashDuration, "s", 0), cameraFlash, mainScreenCenter, screenCenter,
                 canUseZoom, (maxZoomAmout, "degrees", 1, 179), (minZoomAmount, "degrees", 1, 179),
                 (zoomSpeed, "degrees/s", 0), checkObjectFoundOnCapture, layerToCheckObjectFound,
                 (rayDistanceToCheckObjectFound, "m", 0), raycastTransform, storeCapturesEnabled, useEventOnCapture,
                 eventOnCapture),
          STATE(isActivated, changingZoom, currentFov, zoomDirection, currentPerspectiveSystem),
          METHODS(turnOn, turnOff, changeSmartphoneState, setSmartphoneState, takePhoto, changeZoom,
                  rotateScreenToRight, rotateScreenToLeft, setCurrentPerspectiveSystem, removeCurrentPerspectiveSystem,
                  setUseEventOnCaptureState, setStoreCapturesEnabledState));

void smartphoneDevice::turnOn() {
    isActivated = true;
    setSmartphoneState(isActivated);
}

void smartphoneDevice::turnOff() {
    isActivated = false;
    setSmartphoneState(isActivated);
}

// Sets the flag itself, so it can be called directly as well as through turnOn, turnOff or the
// toggle.
void smartphoneDevice::setSmartphoneState(bool state) {
    isActivated = state;
    smartphoneScreenCanvas->setActive(state);
    smartphoneCamera->setActive(state);
    changingZoom = false;
    if (state && mainPlayerWeaponsManager) mainPlayerWeaponsManager->setWeaponPartLayer(smartphoneScreenCanvas);
}

/// The view swings between the two limits for as long as zooming is on; a frame's step may pass a limit.
void smartphoneDevice::onFrame() {
    if (!canUseZoom || !changingZoom) return;
    // With limits of 20 and 60, a speed of 40 and frames of 0.1 s, a step is 4 degrees: from 22
    // the view narrows to 18, turns round, and is back at 22 a frame later.
    currentFov = smartphoneMainCamera->fieldOfView + Clock::frameTime() * zoomSpeed * zoomDirection;
    if (zoomDirection > 0 && currentFov > maxZoomAmout) zoomDirection = -1;
    if (zoomDirection < 0 && currentFov < minZoomAmount) zoomDirection = 1;
    smartphoneMainCamera->fieldOfView = currentFov;
}

void smartphoneDevice::rotateScreenToRight() { turnScreen(0); }
void smartphoneDevice::rotateScreenToLeft() { turnScreen(180); }

// Sets an absolute local rotation around z, so repeated calls do not add up.
void smartphoneDevice::turnScreen(float degrees) {
    mainScreenCenter->setLocalRotation(Quat::euler(0, 0, degrees));
    screenCenter->setLocalRotation(Quat::euler(0, 0, degrees));
}

void smartphoneDevice::takePhoto() {
    if (!canMakePhotos) return;
    playSound();
    checkFlash();
    if (storeCapturesEnabled) cameraCaptureManager->takeCapture(smartphoneMainCamera);
    // Three viewpoints are passed: the player's camera for the distance, the weapon camera for the
    // aim and the phone's camera for what is in the picture.
    if (currentPerspectiveSystem)
        currentPerspectiveSystem->checkCurrentPlayerPosition(playerCameraTransform,
                                                             weaponManager->getMainCameraTransform(),
                                                             smartphoneMainCamera);
    if (checkObjectFoundOnCapture) checkObjectFound();
    // Zooming stops only after the picture is stored and judged, so both use the current field of
    // view.
    changingZoom = false;
    if (useEventOnCapture) eventOnCapture();
}

void smartphoneDevice::playSound() {
    if (!usePhotoSound || !mainAudioSource) return;
    KRV_Utils::checkAudioSourcePitch(mainAudioSource);
    mainAudioSource->playOnce(photoSound);
}

void smartphoneDevice::checkFlash() {
    if (canUseFlash) restart(flashRoutine, flashRoutineRoutine());
}

Sequence smartphoneDevice::flashRoutineRoutine() {
    cameraFlash->setActive(true);
    co_await seconds(flashDuration);
    cameraFlash->setActive(false);
    co_await nextFrame();
}

// An object on a checked layer hides what is behind it from the ray. The component is looked for
// on the hit object itself; without one, nothing happens.
void smartphoneDevice::checkObjectFound() {
    const RayHit hit = Physics::castRay(raycastTransform->position(), raycastTransform->forward(),
                                        rayDistanceToCheckObjectFound, layerToCheckObjectFound);
    if (!hit) return;
    if (const auto found = hit.object->get<eventObjectFoundOnCaptureSystem>()) found->callEventOnCapture();
}

} // namespace game
