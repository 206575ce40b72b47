#pragma once

#include "game.h"
#include "platform/input/input.h"
#include "platform/ui/pointer.h"
#include "weapons/attachments/attachment_info.h"
#include "weapons/manager/saved_weapons.h"

namespace platform {
class Button;
class Camera;
class SoundSource;
class Text;
class Widget;
struct SoundClip;
} // namespace platform

namespace game {

class grabObjects;
class IKWeaponSystem;
class menuPause;
class otherPowers;
class playerCamera;
class playerController;
class playerWeaponSystem;
class playerWeaponsManager;

/// A weapon's attachment places, each with its choices, and the editor in the world where the player picks them.
/// Choosing runs the choice's event lists, which call the weapons manager's setters; this component only points those
/// setters at its own weapon first and runs the lists in a fixed order, so that the chosen choice writes last.
class weaponAttachmentSystem : public Component {
public:
    /// One place on the weapon (sight, barrel, magazine...) and its choices.
    struct attachmentPlace {
        std::string Name; ///< Shown on the place's icon.
        bool attachmentPlaceEnabled = true;
        std::string noAttachmentText; ///< Label of the no-attachment button, when not empty.
        List<Shared<attachmentInfo>> attachmentPlaceInfoList;
        Ref<Transform> attachmentPlaceTransform;
        Ref<Transform> offsetAttachmentPlaceTransform;           ///< Where the icon goes with offset panels.
        Ref<Transform> offsetAttachmentPointTransform;           ///< The end of the icon's line.
        Ref<Transform> dualWeaponOffsetAttachmentPlaceTransform; ///< The icon's place while a pair is edited.
        List<Ref<SceneObject>> objectToReplace;       ///< Parts of the bare weapon, shown only while nothing is chosen.
        Shared<attachmentIcon> attachmentIconManager; ///< Set when the editor makes the icons.
        int currentAttachmentSelectedIndex = 0;       ///< Counted from 1; 0 is no attachment.
    };

    // Collaborators; those that the scene leaves out are the carrying character's.

    Ref<SceneObject> playerControllerSceneObject; ///< The character: its motor, powers and grab are found there.
    Ref<playerCamera> playerCameraManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<playerWeaponSystem> weaponSystem; ///< The weapon that the attachments change.
    Ref<IKWeaponSystem> IKWeaponManager;
    Ref<menuPause> pauseManager;

    // The editor's look and sounds.

    Ref<SceneObject> attachmentInfoSceneObject;    ///< Template of a place's icon, with an `attachmentIconInfo`.
    Ref<SceneObject> attachmentSlotSceneObject;    ///< Template of a choice's button, with an `attachmentSlotInfo`.
    Ref<SceneObject> weaponAttachmentsMenu;        ///< Template of the panel; its copy goes under the same parent.
    Ref<Camera> weaponsCamera;                     ///< Projects the icons in first person.
    float thirdPersonCameraMovementSpeed = 10;     ///< Of the camera's move to the weapon, as a fraction a second.
    bool canChangeAttachmentWithNumberKeys = true; ///< The key of a place's number cycles its choices.
    Ref<SoundSource> mainAudioSource;
    Asset<SoundClip> removeAttachmentSound;
    bool useSmoothTransitionFreeCamera = true;
    bool useSmoothTransitionLockedCamera = true;
    bool useOffsetPanels = false; ///< Icons at offset points, with a line to the weapon part.
    bool canEditWeaponWithoutAttchments = true;
    bool setPickedAttachments = true; ///< A picked-up choice is also selected at once.
    Asset<SoundClip> startEditWeaponSound;
    Asset<SoundClip> stopEditWeaponSound;
    List<Shared<attachmentPlace>> attachmentInfoList; ///< In display order.
    float UILinesScaleMultiplier = 0.1f;              ///< Line length per pixel of screen distance.
    float dualWeaponOffsetScale = 0.5f;               ///< Icon scale while a pair is edited.
    bool showElementSettings = false;
    bool showGizmo = false;
    bool showDualWeaponsGizmo = false;
    bool disableHUDWhenEditingAttachments = false;
    bool showCurrentAttachmentHoverInfo = false;
    Ref<Transform> attachmentHoverInfoPanelSceneObject;
    Ref<Text> attachmentHoverInfoText;

    // State.

    bool editingAttachments = false;
    bool attachmentChecked = false;         ///< The first frame's pass has run.
    bool attachmentsActiveInWeapon = false; ///< Some place has a choice in force.
    bool chechAttachmentPlaces = false;     ///< The icons are placed once the view has settled.
    int currentAmountAttachments = 0;       ///< Places when the icons were made.
    List<Ref<SceneObject>> attachmentIconSceneObjectList;
    Ref<SceneObject> currentWeaponAttachmentsMenu;
    bool previouslyOnFirstPerson = false;
    bool currentlyOnFirstPerson = false;
    bool movingToFirstPerson = false;               ///< The first-person edit pose has started, after a switch of view.
    bool setFirstPersonForAttachmentEditor = false; ///< Copied from the manager at each opening.
    Shared<attachmentInfo> currentAttachmentInfo;
    Shared<attachmentInfo> currentHoverAttachmentInfo;
    Vec3 mainCameraTargetPosition;
    Quat mainCameraTargetRotation;
    bool movingCamera = false;
    Ref<Transform> cameraParentTransform; ///< The main camera's parent when the editor opened.
    Vec2 mainCanvasSizeDelta;             ///< Canvas units.
    Vec2 halfMainCanvasSizeDelta;
    Vec2 iconPosition2d;
    bool usingScreenSpaceCamera = false;
    Vec3 screenPoint;
    bool usingDualWeapon = false;
    Ref<weaponAttachmentSystem> secondaryWeaponAttachmentSystem; ///< The left weapon's, when a pair is edited.
    bool adjustThirdPersonCameraActive = true; ///< This one moves the camera; off for the left weapon of a pair.
    bool touchPlatform = false;
    int currentAttachmentPlace = 0; ///< The place being placed or pressed, from 0.
    Ref<Transform> currentOffsetAttachmentPlaceTransform;
    Touch currentTouch;                     ///< The finger whose hover is being tested.
    List<PointerHit> captureRaycastResults; ///< Reused for each finger.

    // Found at start.

    Ref<playerController> playerControllerManager;
    Ref<otherPowers> powersManager;
    Ref<grabObjects> grabObjectsManager;
    Ref<Transform> mainCameraTransform;
    Ref<Camera> mainCamera;
    Ref<Camera> currentCamera; ///< Projects the icons now.

    // Choosing.

    void setAttachmentState(bool state, int placeIndex, int attachmentIndex, const std::string& attachmentName);
    void checkPressedAttachmentButton(Ref<Button> pressedButton);
    /// For drawing (true, false) and keeping (false, false): carry-only choices come into force or go out of it.
    void setAttachmentsState(bool state, bool changeCurrentState);
    void checkAttachmentsOnDrawWeapon() { setAttachmentsState(true, false); }
    void checkAttachmentsOnKeepWeapon() { setAttachmentsState(false, false); }
    /// Shows the manager's attachment panel while a choice with a mounted weapon is in force.
    void checkAttachmentsHUD();
    /// Owns the named choice; false if there is none of that name that is not owned yet.
    bool pickupAttachment(const std::string& attachmentName);
    void enableAllAttachments();
    void enableOrDisableAllAttachmentPlaces(bool state);
    void enableOrDisableAllAttachment(bool state, int placeIndex);

    // Saved games (saved_choices.cpp). Choices are matched by name and by place in their lists.

    /// Which choices are owned and selected, place by place.
    SavedWeaponAttachments getSavedAttachments() const;
    /// What keeps a saved record from fitting these places (a name or a count that differs); empty when it fits.
    std::string savedAttachmentsMismatch(const SavedWeaponAttachments& saved) const;
    /// Takes owning and selection from a record that fits; they come into force in the next frame's pass.
    void applySavedAttachments(const SavedWeaponAttachments& saved);

    // The weapon's fire input, for the choices in force.

    void useEventOnPress();
    void useEventOnPressDown();
    void useEventOnPressUp();

    // The editor.

    void openOrCloseWeaponAttachmentEditor(bool state);
    /// Leaves the editor without the manager: the character is freed and the weapon and camera go back.
    void cancelWeaponAttachmentEditor();
    bool canBeOpened() const { return canEditWeaponWithoutAttchments || attachmentsActiveInWeapon; }
    bool isEditingAttachments() const { return editingAttachments; }
    void setSecondaryWeaponAttachmentSystem(Ref<weaponAttachmentSystem> system) {
        secondaryWeaponAttachmentSystem = system;
    }
    void setUsingDualWeaponState(bool state) { usingDualWeapon = state; }
    void setAdjustThirdPersonCameraActiveState(bool state) { adjustThirdPersonCameraActive = state; }
    void setMovingCameraState(bool state) { movingCamera = state; }
    void updateComponent() {}

    void onStart() override;
    void onFrame() override;

private:
    // choices.cpp
    void checkPlaceAtStart(const Shared<attachmentPlace>& place, Shared<attachmentInfo>& remembered);
    void setChoiceInForce(const Shared<attachmentInfo>& choice, bool inForce);
    void pointSettersAtWeapon();
    void showChoiceObject(const Shared<attachmentInfo>& choice, bool state);
    void showReplacedParts(const attachmentPlace& place, bool state);
    bool weaponCarried() const;
    bool canComeIntoForce(const attachmentInfo& choice) const;
    void playEditorSound(const Asset<SoundClip>& clip);
    void runPressLists(bool attachmentInfo::*use, EventList attachmentInfo::*list);

    // choice_buttons.cpp
    void checkNumberKeys();
    bool isRepeatedPress(const Ref<Button>& pressedButton) const;
    void markSelection(const attachmentPlace& place, bool cleared, const Shared<attachmentInfo>& chosen);

    // editor.cpp
    void findCollaborators();
    void openOrCloseView(bool state);
    void setEditorStateAround(bool state);
    bool canUseSmoothTransition() const;
    void adjustThirdPersonCamera();
    Sequence adjustThirdPersonCameraRoutine(bool editing);
    Sequence moveCameraInto(Ref<Transform> parent);
    void checkIconsOnceSettled();

    // editor_icons.cpp
    void instantiateAttachmentIcons();
    void createAttachmentIcons();
    void refreshAttachmentIcons();
    void activateAttachmentUIPanels();
    void placeIcon(attachmentPlace& place);
    void placeWidgetAt(const Ref<Widget>& widget, Vec3 worldPoint);
    void checkHoverInfo();
    void showHoverInfo(const Shared<attachmentInfo>& choice);
    void hideHoverInfo();
    void drawGizmo() const;

    SequenceHandle mainCameraMovement;
};

} // namespace game
