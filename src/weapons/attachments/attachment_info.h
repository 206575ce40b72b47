#pragma once

#include "game.h"

namespace platform {
class Button;
class Text;
class Widget;
struct SoundClip;
} // namespace platform

namespace game {

/// The editor's button of one choice, made from the slot template.
struct attachmentSlot {
    Ref<Button> slotButton;
    Ref<Text> attachmentNameText;
    Ref<SceneObject> attachmentSelectedIcon;      ///< Shown while the choice is selected.
    Ref<Widget> attachmentHoverInfoPanelPosition; ///< Where the hover text goes for this button.
};

/// The editor's icon of one place, made from the icon template: its number, name and a row of buttons.
struct attachmentIcon {
    Ref<Widget> iconRectTransform;
    Ref<Text> attachmentNumberText;
    Ref<Text> attachmentNameText;
    Ref<Transform> attachmentContent; ///< Holds the buttons, in a grid of one column per choice and one more.
    attachmentSlot notAttachmentButton;
    Ref<Widget> attachmentPointTransform; ///< With offset panels, the end of the line at the weapon part.
    Ref<Widget> attachmentLineTransform;
};

/// Carries the record of an icon template, so that a copy's parts are found.
class attachmentIconInfo : public Component {
public:
    Shared<attachmentIcon> attachmentIconManager;
};

/// Carries the record of a button template.
class attachmentSlotInfo : public Component {
public:
    Shared<attachmentSlot> attachmentSlotManager;
};

/// One choice of an attachment place. It changes the weapon only through its event lists, which call the weapons
/// manager's attachment setters.
struct attachmentInfo {
    std::string Name;                       ///< Pickups name it; its button shows it in upper case.
    bool attachmentEnabled = true;          ///< Owned; a choice that is not is hidden and skipped.
    bool attachmentActive = false;          ///< Selected on its place.
    bool currentlyActive = false;           ///< Its activation list is in force now.
    bool attachmentUseHUD = false;          ///< Its object carries a mounted weapon with a panel of its own.
    bool onlyEnabledWhileCarrying = false;  ///< In force only while the weapon is drawn.
    Ref<SceneObject> attachmentSceneObject; ///< What shows on the weapon while selected.
    EventList activateEvent;
    EventList deactivateEvent;
    Shared<attachmentSlot> attachmentSlotManager; ///< Its button, once the editor has made it.
    Asset<SoundClip> selectAttachmentSound;

    // What the weapon's fire input does while the choice is in force.
    bool useEventOnPress = false; ///< While held.
    EventList eventOnPress;
    bool useEventOnPressDown = false;
    EventList eventOnPressDown;
    bool useEventOnPressUp = false;
    EventList eventOnPressUp;

    /// Moves the supporting hand for this choice.
    bool useEventHandPosition = false;
    EventList activateEventHandPosition;
    EventList deactivateEventHandPosition;

    bool useAttachmentHoverInfo = false;
    std::string attachmentHoverInfo;
};

} // namespace game
