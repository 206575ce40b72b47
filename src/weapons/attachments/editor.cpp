#include "weapons/attachments/weapon_attachment_system.h"

#include "camera/rig/player_camera.h"
#include "common/references.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "foundation/touch/touch_joystick.h"
#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"
#include "powers/controller/other_powers.h"
#include "powers/grab/grab_objects.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

// Opening and closing the editor: the weapon's edit pose, the camera's move to the weapon (or the switch to first
// person), and the character, HUD and cursors around it.

namespace game {

/// Collaborators that the scene leaves out are those of the character that carries the weapon.
void weaponAttachmentSystem::findCollaborators() {
    fillFrom(object, IKWeaponManager);
    // The firing side's set-up may have taken its object out of this one's tree; the placement still names it.
    const Ref<SceneObject> firingObject =
        IKWeaponManager->weaponSceneObject ? IKWeaponManager->weaponSceneObject : object;
    fillFromTree(firingObject, weaponSystem, mainAudioSource);
    if (!weaponsManager) weaponsManager = object->getInParents<playerWeaponsManager>();
    if (!playerControllerSceneObject) playerControllerSceneObject = weaponsManager->object;
    const Ref<SceneObject> player = playerControllerSceneObject->parent();
    if (player) fillFromTree(player, pauseManager, playerCameraManager);
    if (!weaponsCamera) weaponsCamera = weaponsManager->weaponsCamera;
}

void weaponAttachmentSystem::onStart() {
    findCollaborators();
    playerControllerManager = playerControllerSceneObject->get<playerController>();
    powersManager = playerControllerSceneObject->get<otherPowers>();
    grabObjectsManager = playerControllerSceneObject->get<grabObjects>();
    mainCamera = playerCameraManager->getMainCamera();
    mainCameraTransform = playerCameraManager->getCameraTransform();
    IKWeaponManager->setWeaponAttachmentSystem(this);
    mainCanvasSizeDelta = pauseManager->getMainCanvasSizeDelta();
    halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
    usingScreenSpaceCamera = playerCameraManager->isUsingScreenSpaceCamera();
    touchPlatform = touchJoystick::checkTouchPlatform();
}

void weaponAttachmentSystem::openOrCloseWeaponAttachmentEditor(bool state) {
    editingAttachments = state;
    hideHoverInfo();
    if (state) {
        currentlyOnFirstPerson = weaponsManager->isFirstPersonActive();
        previouslyOnFirstPerson = currentlyOnFirstPerson;
        setFirstPersonForAttachmentEditor = weaponsManager->setFirstPersonForAttachmentEditor;
    }
    openOrCloseView(state);
    setEditorStateAround(state);
}

/// In first person the weapon alone moves. From third person the view may switch to first person, and the weapon's
/// pose waits for the camera; otherwise the camera moves to the weapon's camera point while the weapon moves.
void weaponAttachmentSystem::openOrCloseView(bool state) {
    if (currentlyOnFirstPerson) {
        IKWeaponManager->enableOrDisableEditAttachment(state);
    } else if (setFirstPersonForAttachmentEditor) {
        if (!state) IKWeaponManager->stopEditAttachment();
        powersManager->changeTypeView();
    } else {
        if (canUseSmoothTransition())
            IKWeaponManager->enableOrDisableEditAttachment(state);
        else
            IKWeaponManager->quickEnableOrDisableEditAttachment(state);
        if (state) {
            pauseManager->changeCameraState(false);
            cameraParentTransform = mainCamera->object->parent();
        }
        adjustThirdPersonCamera();
    }
    if (!state) {
        pauseManager->changeCameraState(true);
        movingToFirstPerson = false;
    }
    playEditorSound(state ? startEditWeaponSound : stopEditWeaponSound);
}

void weaponAttachmentSystem::setEditorStateAround(bool state) {
    pauseManager->showOrHideCursor(state);
    playerCameraManager->playOrPauseHeadBob(!state);
    if (disableHUDWhenEditingAttachments) pauseManager->enableOrDisablePlayerHUD(!state);
    weaponSystem->enableHUD(!state);
    if (grabObjectsManager) grabObjectsManager->enableOrDisableGeneralCursor(!state);
    weaponsManager->enableOrDisableGeneralWeaponCursor(!state);
    playerControllerManager->changeScriptState(!state);
    if (state) {
        instantiateAttachmentIcons();
        chechAttachmentPlaces = true;
    } else if (currentWeaponAttachmentsMenu) {
        currentWeaponAttachmentsMenu->setActive(false);
    }
    pauseManager->openOrClosePlayerMenu(state, nullptr, false);
    pauseManager->enableOrDisableDynamicElementsOnScreen(!state);
}

/// Leaves the editor from the scene (a back button) rather than through the weapons manager. Besides putting the
/// weapon and the camera back, it has the manager undo what opening did to it and to the character, so that nothing
/// stays frozen or marked open.
void weaponAttachmentSystem::cancelWeaponAttachmentEditor() {
    if (!editingAttachments) return;
    editingAttachments = false;
    IKWeaponManager->stopEditAttachment();
    pauseManager->showOrHideCursor(false);
    pauseManager->changeCameraState(true);
    playerCameraManager->playOrPauseHeadBob(true);
    pauseManager->enableOrDisableDynamicElementsOnScreen(true);
    if (disableHUDWhenEditingAttachments) pauseManager->enableOrDisablePlayerHUD(true);
    if (currentWeaponAttachmentsMenu) currentWeaponAttachmentsMenu->setActive(false);
    mainCameraMovement.stop();
    movingCamera = false;
    mainCamera->object->setParent(mainCameraTransform);
    mainCamera->object->setLocalPose(Vec3::zero, Quat::identity);

    // A pair is edited as one, whichever of its weapons the scene wired the cancel to: the other's editor must not
    // stay on screen with its weapon in the edit pose.
    if (usingDualWeapon)
        for (const Ref<weaponAttachmentSystem>& other :
             {weaponsManager->currentRightWeaponAttachmentSystem, weaponsManager->currentLeftWeaponAttachmentSystem})
            if (other && other.get() != this) other->cancelWeaponAttachmentEditor();
    weaponsManager->cancelWeaponAttachmentsEdit();
}

bool weaponAttachmentSystem::canUseSmoothTransition() const {
    const bool freeCamera = playerCameraManager->isCameraTypeFree();
    return (useSmoothTransitionFreeCamera && freeCamera) || (useSmoothTransitionLockedCamera && !freeCamera);
}

/// Only one system of a dual pair moves the camera; the other is marked moving with it.
void weaponAttachmentSystem::adjustThirdPersonCamera() {
    if (!adjustThirdPersonCameraActive) return;
    restart(mainCameraMovement, adjustThirdPersonCameraRoutine(editingAttachments));
}

Sequence weaponAttachmentSystem::adjustThirdPersonCameraRoutine(bool editing) {
    const Ref<weaponAttachmentSystem> secondary = usingDualWeapon ? secondaryWeaponAttachmentSystem : nullptr;
    movingCamera = true;
    if (secondary) secondary->setMovingCameraState(true);
    // A weapon without a camera point is edited from where the camera stands.
    const Ref<Transform> parent =
        editing ? IKWeaponManager->getThirdPersonAttachmentCameraPosition() : cameraParentTransform;
    if (parent) co_await moveCameraInto(parent);
    movingCamera = false;
    if (secondary) secondary->setMovingCameraState(false);
}

/// From where it is in the world to the parent's origin, at `thirdPersonCameraMovementSpeed`.
Sequence weaponAttachmentSystem::moveCameraInto(Ref<Transform> parent) {
    mainCameraTargetPosition = Vec3::zero;
    mainCameraTargetRotation = Quat::identity;
    const Ref<SceneObject> camera = mainCamera->object;
    camera->setParent(parent);
    if (!canUseSmoothTransition()) {
        camera->setLocalPose(mainCameraTargetPosition, mainCameraTargetRotation);
        co_return;
    }
    const Vec3 startPosition = camera->localPosition();
    const Quat startRotation = camera->localRotation();
    co_await ease(thirdPersonCameraMovementSpeed, [&](float progress) {
        camera->setLocalPose(lerp(startPosition, mainCameraTargetPosition, progress),
                             lerp(startRotation, mainCameraTargetRotation, progress));
    });
}

/// The icons go beside the weapon parts only once the weapon and the camera stand still, or they would be placed
/// where the parts were.
void weaponAttachmentSystem::checkIconsOnceSettled() {
    if (IKWeaponManager->isWeaponMoving()) return;
    if (currentlyOnFirstPerson || setFirstPersonForAttachmentEditor) {
        if (!playerCameraManager->isCameraPlacedInFirstPerson()) return;
        if (!currentlyOnFirstPerson && !movingToFirstPerson) {
            IKWeaponManager->enableOrDisableEditAttachment(editingAttachments);
            weaponSystem->enableHUD(!editingAttachments);
            movingToFirstPerson = true;
            return;
        }
        activateAttachmentUIPanels();
        chechAttachmentPlaces = false;
        pauseManager->changeCameraState(!editingAttachments);
    } else if (!movingCamera) {
        activateAttachmentUIPanels();
        chechAttachmentPlaces = false;
    }
}

} // namespace game
