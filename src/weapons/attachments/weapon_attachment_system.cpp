/*
 * Registers the attachment component and its place record with the engine by listing their members
 * by name, in groups. The settings that a scene fills stand apart from the state kept while the
 * editor is used, and `CODE_ONLY` holds working values and the objects found at start. The lists
 * repeat the names declared in the header, so a member renamed there has to be renamed here too.
 * The includes bring in the full types of classes that the header only declares ahead.
 */
#include "weapons/attachments/weapon_attachment_system.h"

#include "camera/rig/player_camera.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "platform/audio/sound_clip.h"
#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "powers/controller/other_powers.h"
#include "powers/grab/grab_objects.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

// The settings and what the code keeps; each concern's .cpp holds its steps.
COMPONENT(weaponAttachmentSystem,
          FIELDS(playerControllerSceneObject, playerCameraManager, weaponsManager, weaponSystem, IKWeaponManager,
                 pauseManager, attachmentInfoSceneObject, attachmentSlotSceneObject, weaponAttachmentsMenu,
                 weaponsCamera, (thirdPersonCameraMovementSpeed, "1/s", 0), canChangeAttachmentWithNumberKeys,
                 mainAudioSource, removeAttachmentSound, useSmoothTransitionFreeCamera, useSmoothTransitionLockedCamera,
                 useOffsetPanels, canEditWeaponWithoutAttchments, setPickedAttachments, startEditWeaponSound,
                 stopEditWeaponSound, attachmentInfoList, (UILinesScaleMultiplier, "1/px", 0),
                 (dualWeaponOffsetScale, "", 0), showElementSettings, showGizmo, showDualWeaponsGizmo,
                 disableHUDWhenEditingAttachments, showCurrentAttachmentHoverInfo, attachmentHoverInfoPanelSceneObject,
                 attachmentHoverInfoText),
          STATE(editingAttachments, attachmentChecked, attachmentsActiveInWeapon, chechAttachmentPlaces,
                currentAmountAttachments, attachmentIconSceneObjectList, currentWeaponAttachmentsMenu,
                previouslyOnFirstPerson, currentlyOnFirstPerson, movingToFirstPerson, setFirstPersonForAttachmentEditor,
                mainCameraTargetPosition, mainCameraTargetRotation, movingCamera, cameraParentTransform,
                mainCanvasSizeDelta, halfMainCanvasSizeDelta, usingScreenSpaceCamera, usingDualWeapon,
                secondaryWeaponAttachmentSystem, adjustThirdPersonCameraActive, touchPlatform, currentAttachmentPlace),
          CODE_ONLY(currentAttachmentInfo, currentHoverAttachmentInfo, iconPosition2d, screenPoint,
                    currentOffsetAttachmentPlaceTransform, currentTouch, captureRaycastResults, playerControllerManager,
                    powersManager, grabObjectsManager, mainCameraTransform, mainCamera, currentCamera),
          METHODS(openOrCloseWeaponAttachmentEditor, cancelWeaponAttachmentEditor, checkPressedAttachmentButton,
                  checkAttachmentsOnDrawWeapon, checkAttachmentsOnKeepWeapon, checkAttachmentsHUD, enableAllAttachments,
                  enableOrDisableAllAttachmentPlaces, useEventOnPress, useEventOnPressDown, useEventOnPressUp,
                  setUsingDualWeaponState, setAdjustThirdPersonCameraActiveState, updateComponent));
// The icon manager is `CODE_ONLY` because the editor makes it together with the icons.
// `currentAttachmentSelectedIndex` counts from 1, so 2 means the entry at position 1 of
// `attachmentPlaceInfoList`. A saved game does not use this record but `SavedAttachmentPlace`,
// filled by hand in `getSavedAttachments`; a field added here reaches a save only if it is added
// there, and read back in `applySavedAttachments`, as well.
RECORD(weaponAttachmentSystem::attachmentPlace,
       FIELDS(Name, attachmentPlaceEnabled, noAttachmentText, attachmentPlaceInfoList, attachmentPlaceTransform,
              offsetAttachmentPlaceTransform, offsetAttachmentPointTransform, dualWeaponOffsetAttachmentPlaceTransform,
              objectToReplace, (currentAttachmentSelectedIndex, "", 0)),
       CODE_ONLY(attachmentIconManager));

} // namespace game
