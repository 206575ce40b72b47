/*
 * Clones a menu, an icon per attachment place and a slot per choice from scene templates, then
 * keeps each clone's widgets reachable through `attachmentIconManager` and `attachmentSlotManager`
 * on the place and choice records. Refreshing, placing and labelling go through those pointers, so
 * creation has to run first. Creation leaves the menu hidden; `activateAttachmentUIPanels` shows
 * it, picks `currentCamera`, and only then projects weapon points through that camera onto the
 * canvas. Hover handling works the other way, from a screen position to the slot button hit and
 * back to its choice, with `currentHoverAttachmentInfo` remembering the last one shown.
 */
#include "weapons/attachments/weapon_attachment_system.h"

#include "common/showing.h"
#include "foundation/touch/touch_joystick.h"
#include "platform/render/camera.h"
#include "platform/render/debug_draw.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"
#include "platform/ui/widget.h"
#include "weapons/firing/player_weapon_system.h"

// The editor's icons: made at the first opening, refreshed at later ones, placed beside the weapon parts once the
// view has settled, and the hover text of the button under a finger. Names and hover texts are written as the weapon's
// data has them and shown in the chosen language; a choice's name is a key in capitals, as its slot shows it.

namespace game {

namespace {

std::string upperCase(std::string text) {
    // The lambda takes `unsigned char` because `std::toupper` is undefined for negative values,
    // which a plain `char` outside ASCII can hold. It works byte by byte: "Red Dot" becomes "RED
    // DOT".
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

/// A copy of a template under `parent`, shown, at the parent's origin at scale 1.
Ref<SceneObject> placeCopy(const Ref<SceneObject>& original, const Ref<SceneObject>& parent, const std::string& name) {
    const Ref<SceneObject> copy = clone(original, parent);
    copy->setActive(true);
    copy->setName(name);
    copy->setLocalScale(Vec3::one);
    copy->setLocalPosition(Vec3::zero);
    return copy;
}

// Looks at `attachmentActive` alone, whether or not the choice is enabled. A place with no choices
// counts as having nothing selected.
bool anySelected(const weaponAttachmentSystem::attachmentPlace& place) {
    return place.attachmentPlaceInfoList.any([](const Shared<attachmentInfo>& c) { return c->attachmentActive; });
}

// False for a place with no choices, so creation hides the icon of such a place.
bool anyEnabled(const weaponAttachmentSystem::attachmentPlace& place) {
    return place.attachmentPlaceInfoList.any([](const Shared<attachmentInfo>& c) { return c->attachmentEnabled; });
}

// An empty text leaves the label that the template came with. The place needs its
// `attachmentIconManager` before this is called.
void labelNoAttachmentButton(const weaponAttachmentSystem::attachmentPlace& place) {
    if (!place.noAttachmentText.empty())
        place.attachmentIconManager->notAttachmentButton.attachmentNameText->setText(
            Translation::of(place.noAttachmentText));
}

} // namespace

// An empty icon list is the sign that nothing has been built yet. Once it holds icons, the same
// clones are reused at each opening, so pointers into them stay valid.
void weaponAttachmentSystem::instantiateAttachmentIcons() {
    if (attachmentIconSceneObjectList.empty())
        createAttachmentIcons();
    else
        refreshAttachmentIcons();
}

void weaponAttachmentSystem::createAttachmentIcons() {
    currentWeaponAttachmentsMenu = placeCopy(weaponAttachmentsMenu, weaponAttachmentsMenu->parent(),
                                             "Weapon Attachments Menu (" + weaponSystem->getWeaponSystemName() + ")");
    for (int placeIndex = 0; placeIndex < attachmentInfoList.size(); ++placeIndex) {
        const Shared<attachmentPlace> place = attachmentInfoList[placeIndex];
        const Ref<SceneObject> iconObject =
            placeCopy(attachmentInfoSceneObject, currentWeaponAttachmentsMenu, "Attachment Info (" + place->Name + ")");
        attachmentIconSceneObjectList.add(iconObject);
        // Stored on the place so that refreshing and placing can find this icon again without
        // searching the menu.
        place->attachmentIconManager = iconObject->get<attachmentIconInfo>()->attachmentIconManager;
        const attachmentIcon& icon = *place->attachmentIconManager;
        icon.attachmentNameText->setText(Translation::of(place->Name));
        // Numbers shown to the player start at 1, so the place at index 0 is labelled "1".
        icon.attachmentNumberText->setText(std::to_string(placeIndex + 1));
        // One column more than there are choices: three choices give four columns.
        icon.attachmentContent->get<GridLayout>()->columns = place->attachmentPlaceInfoList.size() + 1;

        for (const Shared<attachmentInfo>& choice : List(place->attachmentPlaceInfoList)) {
            const Ref<SceneObject> slotObject =
                placeCopy(attachmentSlotSceneObject, icon.attachmentContent, "Attachment Slot (" + choice->Name + ")");
            // Hover detection skips a choice while this pointer is null, so a slot can react only
            // after this assignment.
            choice->attachmentSlotManager = slotObject->get<attachmentSlotInfo>()->attachmentSlotManager;
            const attachmentSlot& slot = *choice->attachmentSlotManager;
            slot.attachmentNameText->setText(Translation::of(upperCase(choice->Name)));
            slot.attachmentSelectedIcon->setActive(choice->attachmentActive);
            if (!choice->attachmentEnabled) slotObject->setActive(false);
        }
        // The mark on the no-attachment button is the opposite of a selection: it shows exactly
        // when no choice of the place is active.
        icon.notAttachmentButton.attachmentSelectedIcon->setActive(!anySelected(*place));
        labelNoAttachmentButton(*place);
        if (!place->attachmentPlaceEnabled || !anyEnabled(*place)) iconObject->setActive(false);
    }
    // The icons have no useful position yet. The menu stays hidden until
    // `activateAttachmentUIPanels` has been reached with the view at rest.
    currentWeaponAttachmentsMenu->setActive(false);
    currentAmountAttachments = attachmentInfoList.size();
}

/// Pickups may have changed what is owned and selected since the last opening.
void weaponAttachmentSystem::refreshAttachmentIcons() {
    for (const Shared<attachmentPlace>& place : List(attachmentInfoList)) {
        if (!place->attachmentPlaceEnabled) continue;
        const attachmentIcon& icon = *place->attachmentIconManager;
        labelNoAttachmentButton(*place);
        // Brings back an icon that creation hid, now that its place is enabled.
        icon.iconRectTransform->object->setActive(true);
        for (const Shared<attachmentInfo>& choice : List(place->attachmentPlaceInfoList)) {
            const attachmentSlot& slot = *choice->attachmentSlotManager;
            if (choice->attachmentActive) slot.slotButton->object->setActive(true);
            slot.attachmentSelectedIcon->setActive(choice->attachmentActive);
        }
        const bool selected = anySelected(*place);
        if (!selected) icon.notAttachmentButton.attachmentSelectedIcon->setActive(true);
        // Accumulates over the places: one place with a selection sets the flag, and later places
        // without one do not clear it.
        attachmentsActiveInWeapon = attachmentsActiveInWeapon || selected;
    }
}

// Visibility follows `editingAttachments`, so a call that arrives after closing keeps the menu
// hidden. The camera must be chosen before the loop, because `placeWidgetAt` projects through
// `currentCamera`.
void weaponAttachmentSystem::activateAttachmentUIPanels() {
    currentWeaponAttachmentsMenu->setActive(editingAttachments);
    const bool firstPersonView = currentlyOnFirstPerson || setFirstPersonForAttachmentEditor;
    // Without a camera of its own for weapons, the main camera draws them in first person too.
    currentCamera = firstPersonView && weaponsCamera ? weaponsCamera : mainCamera;
    for (int placeIndex = 0; placeIndex < attachmentInfoList.size(); ++placeIndex) {
        currentAttachmentPlace = placeIndex;
        const Shared<attachmentPlace> place = attachmentInfoList[placeIndex];
        if (place->attachmentPlaceEnabled) placeIcon(*place);
    }
}

// Without offset panels the icon sits right on the weapon part, and its point and line are hidden.
// With them, the icon goes to an offset place and a line joins it to the point, so the point, the
// line and the offset transforms must all be set.
void weaponAttachmentSystem::placeIcon(attachmentPlace& place) {
    const attachmentIcon& icon = *place.attachmentIconManager;
    const float scale = usingDualWeapon ? dualWeaponOffsetScale : 1;
    icon.iconRectTransform->object->setLocalScale(Vec3::one * scale);
    const Ref<SceneObject> point = icon.attachmentPointTransform ? icon.attachmentPointTransform->object : nullptr;
    const Ref<SceneObject> line = icon.attachmentLineTransform ? icon.attachmentLineTransform->object : nullptr;
    setActiveIfPresent(point, useOffsetPanels);
    setActiveIfPresent(line, useOffsetPanels);
    if (!useOffsetPanels) {
        placeWidgetAt(icon.iconRectTransform, place.attachmentPlaceTransform->position());
        return;
    }

    currentOffsetAttachmentPlaceTransform =
        usingDualWeapon ? place.dualWeaponOffsetAttachmentPlaceTransform : place.offsetAttachmentPlaceTransform;
    placeWidgetAt(icon.iconRectTransform, currentOffsetAttachmentPlaceTransform->position());
    placeWidgetAt(icon.attachmentPointTransform, place.offsetAttachmentPointTransform->position());

    // The line hangs from its own place down to the point, so its length is along its local y.
    const Vec3 toPoint = point->position() - line->position();
    // The angle turns the line's local down direction towards the point: a point straight below
    // needs no turn, one straight to the right a quarter turn. With a multiplier of 0.01, a
    // distance of 200 gives a y scale of 2.
    const float angle = signedAngle(Vec3::down, toPoint, Vec3::forward);
    line->setRotation(Quat::euler(0, 0, angle));
    line->setLocalScale(Vec3{1, toPoint.length() * UILinesScaleMultiplier, 1});
}

/// On a canvas drawn by a camera the viewport point becomes an anchored position; on an overlay the screen point is
/// the widget's position.
void weaponAttachmentSystem::placeWidgetAt(const Ref<Widget>& widget, Vec3 worldPoint) {
    if (usingScreenSpaceCamera) {
        const Vec3 viewportPoint = currentCamera->worldToViewport(worldPoint);
        const Ref<SceneObject> owner = widget->object->parent();
        // The offset is set while the widget hangs one level higher, then the widget goes back to
        // its owner. It therefore counts from the owner's parent, not from the owner, and the
        // widget needs both a parent and a grandparent.
        widget->object->setParent(owner->parent());
        // Viewport coordinates run from 0 to 1 from a corner, while the offset counts from the
        // centre. On a 1920 by 1080 canvas, (0.75, 0.5) becomes (1440, 540) minus (960, 540),
        // which is (480, 0).
        iconPosition2d = scaled(viewportPoint.xy(), mainCanvasSizeDelta) - halfMainCanvasSizeDelta;
        widget->setOffset(iconPosition2d);
        widget->object->setParent(owner);
    } else {
        // The screen point's z is its depth, which the canvas's plane does not take.
        screenPoint = currentCamera->worldToScreen(worldPoint);
        widget->object->setPosition({screenPoint.x, screenPoint.y, widget->object->position().z});
    }
}

/// The hover text follows the button under any finger, or under the mouse off touch platforms.
void weaponAttachmentSystem::checkHoverInfo() {
    for (const Touch& finger : touchJoystick::touchesAndMouse()) {
        currentTouch = finger;
        // A finger that has just landed or lifted is ignored; only one that rests or moves on the
        // screen counts as hovering.
        if (finger.phase != TouchPhase::moved && finger.phase != TouchPhase::stationary) continue;
        captureRaycastResults = hitTest(finger.position);
        Shared<attachmentInfo> hovered;
        for (const Shared<attachmentPlace>& place : List(attachmentInfoList)) {
            if (!place->attachmentPlaceEnabled) continue;
            for (const Shared<attachmentInfo>& choice : List(place->attachmentPlaceInfoList)) {
                if (!choice->attachmentEnabled || !choice->attachmentSlotManager) continue;
                const Ref<SceneObject> button = choice->attachmentSlotManager->slotButton->object;
                // The hit must be the button's own object; a hit on one of its children does not
                // match. If several buttons are hit, the last one in list order wins.
                if (captureRaycastResults.any([&](const PointerHit& hit) { return hit.object == button; }))
                    hovered = choice;
            }
        }
        if (hovered) {
            // Comparing with the remembered choice avoids setting the panel up again while the
            // finger stays on the same button.
            if (hovered != currentHoverAttachmentInfo) showHoverInfo(hovered);
        } else if (attachmentHoverInfoPanelSceneObject && attachmentHoverInfoPanelSceneObject->isActiveSelf()) {
            hideHoverInfo();
        }
    }
}

void weaponAttachmentSystem::showHoverInfo(const Shared<attachmentInfo>& choice) {
    // Remembered even when the choice has no hover text, so that resting on its button does not
    // bring the code back here each time.
    currentHoverAttachmentInfo = choice;
    if (!choice->useAttachmentHoverInfo) {
        attachmentHoverInfoPanelSceneObject->setActive(false);
        return;
    }
    const Ref<SceneObject> panel = attachmentHoverInfoPanelSceneObject;
    panel->setActive(true);
    panel->setSiblingIndex(std::numeric_limits<int>::max()); // Drawn over the buttons.
    panel->setPosition(choice->attachmentSlotManager->attachmentHoverInfoPanelPosition->object->position());
    attachmentHoverInfoText->setText(Translation::of(choice->attachmentHoverInfo));
}

// Works without a panel in the scene. Clearing the remembered choice matters as much as hiding:
// otherwise returning to the same button would look like no change and the text would stay hidden.
void weaponAttachmentSystem::hideHoverInfo() {
    setActiveIfPresent(attachmentHoverInfoPanelSceneObject, false);
    currentHoverAttachmentInfo = nullptr;
}

// Draws a green sphere at each place that has a transform, and a yellow line to its offset, ending
// in a gray sphere for dual weapons or a red one otherwise. A place without that offset gets the
// green sphere alone.
void weaponAttachmentSystem::drawGizmo() const {
    constexpr float radius = 0.01f;
    for (const Shared<attachmentPlace>& place : attachmentInfoList) {
        if (!place->attachmentPlaceTransform) continue;
        const Ref<Transform> offset = showDualWeaponsGizmo ? place->dualWeaponOffsetAttachmentPlaceTransform
                                                           : place->offsetAttachmentPointTransform;
        DebugDraw::sphere(place->attachmentPlaceTransform->position(), radius, Color::green);
        if (!offset) continue;
        DebugDraw::line(place->attachmentPlaceTransform->position(), offset->position(), Color::yellow);
        DebugDraw::sphere(offset->position(), radius, showDualWeaponsGizmo ? Color::gray : Color::red);
    }
}

} // namespace game
