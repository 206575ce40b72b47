// While attachments are edited: the weapon at its edit pose with its mesh at rest, and its visible left hand off the
// weapon so that the places are free. A weapon that hangs from the drawing hand comes under IK for the edit.

#include "movement/ik/ik_system.h"
#include "weapons/attachments/weapon_attachment_system.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

// Moves the weapon and its left hand mesh into the edit pose and back, either over several frames
// with one routine for each or at once, and places the hand on its first or second grip.
// editingAttachments ties these together: the weapon routine sets it, the hand routine is started
// with its value, and the second-grip setters leave the hand alone while it is true. The remaining
// methods pass requests on to mainWeaponAttachmentSystem and do nothing without one.
CONCERN(IKWeaponSystem, STATE(editingAttachments, mainWeaponAttachmentSystem), CODE_ONLY(handAttachmentRoutine),
        METHODS(enableOrDisableEditAttachment, quickEnableOrDisableEditAttachment, stopEditAttachment,
                moveHandForAttachment, checkIfIKHandsIsActive, setUsingSecondPositionHandState,
                setNewSecondPositionHandTransformFirstPerson, setNewSecondPositionHandTransformThirdPerson,
                checkHandsPosition, getThirdPersonAttachmentCameraPosition, setWeaponAttachmentSystem,
                getWeaponAttachmentSystem, pickupAttachment, checkAttachmentsHUD, enableAllAttachments));

// A third-person weapon with deactivateIKIfNotAiming answers true only during an edit. The answer
// therefore changes as soon as editingAttachments does.
bool IKWeaponSystem::checkIfIKHandsIsActive() const {
    return firstPersonActive() || !thirdPersonWeaponInfo->deactivateIKIfNotAiming || editingAttachments;
}

bool IKWeaponSystem::hangsWithoutIK(bool firstPerson) const {
    return !firstPerson && thirdPersonWeaponInfo->deactivateIKIfNotAiming;
}

void IKWeaponSystem::enableOrDisableEditAttachment(bool state) {
    // The order matters: moveHandForAttachment reads editingAttachments, which the weapon routine
    // sets in its first step.
    stopWeaponMovement();
    restart(weaponMovement, editAttachmentRoutine(state));
    if (!hangsWithoutIK(firstPersonActive())) moveHandForAttachment();
    setLastTimeMoved();
}

Sequence IKWeaponSystem::editAttachmentRoutine(bool state) {
    // Set before the check below, which lets a hanging weapon move on the way in. On the way out
    // the check fails for it, so it skips both glides and goes straight back to the hand.
    editingAttachments = state;
    const bool firstPerson = firstPersonActive();
    if (hangsWithoutIK(firstPerson) && state) takeWeaponFromHand();
    if (checkIfIKHandsIsActive()) {
        moving = true;
        const IKWeaponInfo& view = viewInfo(firstPerson);
        const float speed = view.editAttachmentMovementSpeed;
        currentEditAttachmentPositionTransform = editMarker(state, firstPerson);
        // The goal is kept in local space, so the weapon still arrives if the character moves
        // meanwhile. The world position serves only to work out how long each glide takes.
        const Vec3 position = currentEditAttachmentPositionTransform->localPosition();
        const Quat rotation = currentEditAttachmentPositionTransform->localRotation();
        const Vec3 worldTarget = currentEditAttachmentPositionTransform->position();

        float t = 0;
        const float duration = travelTime(distance(weaponTransform->position(), worldTarget), speed);
        while (weaponTransform->localPosition() != position && weaponTransform->localRotation() != rotation && t < 1) {
            t += stride(duration);
            weaponTransform->setLocalPose(slerp(weaponTransform->localPosition(), position, t),
                                          slerp(weaponTransform->localRotation(), rotation, t));
            co_await nextFrame();
        }

        // The mesh returns to its rest pose under the weapon object.
        const Ref<Transform> mesh = weaponSystemManager->weaponSettings.weaponMesh;
        // The first glide may have left t at 1, which would end the second before it began.
        t = 0;
        const float meshDuration = travelTime(distance(mesh->position(), worldTarget), speed);
        while (mesh->localPosition() != Vec3::zero && mesh->localRotation() != Quat::identity && t < 1) {
            t += stride(meshDuration);
            // Each step blends from the current pose with a growing t, so the mesh closes in
            // faster than a straight blend. With a stride of 0.25, an offset of 0.4 shrinks to
            // 0.3, 0.15, 0.0375 and then 0.
            mesh->setLocalPose(lerp(mesh->localPosition(), Vec3::zero, t), slerp(mesh->localRotation(), Quat::identity, t));
            co_await nextFrame();
        }
        moving = false;
    }
    if (hangsWithoutIK(firstPerson) && !editingAttachments) giveWeaponToHand();
}

/// The pose while editing (`entering`), or the carry pose to return to.
Ref<Transform> IKWeaponSystem::editMarker(bool entering, bool firstPerson) const {
    if (entering) return layout(firstPerson, [](auto& l) { return l.editAttachmentPosition; });
    return carryPose(firstPerson);
}

// Both views need a left hand mesh, although only the active view's hand is moved.
void IKWeaponSystem::moveHandForAttachment() {
    if (!thirdPersonWeaponInfo->leftHandMesh || !firstPersonWeaponInfo->leftHandMesh) return;
    restart(handAttachmentRoutine, moveHandForAttachmentRoutine(editingAttachments));
}

Sequence IKWeaponSystem::moveHandForAttachmentRoutine(bool entering) {
    const bool firstPerson = firstPersonActive();
    const IKWeaponInfo& view = viewInfo(firstPerson);
    const Ref<Transform> hand = view.leftHandMesh;
    const float speed = view.editAttachmentHandSpeed;
    Vec3 position = Vec3::zero;
    Vec3 worldTarget;

    const bool secondGrip = view.usingSecondPositionForHand;
    if (entering) {
        // In first person the hand keeps its parent, so the edit marker's local position is a
        // valid goal only while both hang from the same parent. In third person the hand is put
        // under the marker, and the goal stays zero.
        if (firstPerson) position = view.leftHandEditPosition->localPosition();
        worldTarget = view.leftHandEditPosition->position();
        if (!firstPerson) {
            setElbowsIKTargetValue(0, 0);
            // The elbow targets are held in this component and in the character's IK system, so
            // both are released here and both restored on leaving.
            weaponsManager->getIKSystem()->setElbowsIKTargetValue(0, 0);
            hand->setParent(view.leftHandEditPosition);
        }
    } else if (!firstPerson) {
        // On leaving, the goal is the second grip if that is in use, and otherwise the origin of
        // the hand's usual parent.
        if (secondGrip) position = view.secondPositionForHand->localPosition();
        worldTarget = secondGrip ? view.secondPositionForHand->position() : view.leftHandParent->position();
        setElbowsIKTargetValue(1, 1);
        weaponsManager->getIKSystem()->setElbowsIKTargetValue(1, 1);
        hand->setParent(view.leftHandParent);
    } else {
        if (secondGrip) position = view.secondPositionForHand->localPosition();
        worldTarget =
            secondGrip ? view.secondPositionForHand->position() : view.leftHandEditPosition->parent()->position();
    }

    const float duration = travelTime(distance(hand->position(), worldTarget), speed);
    float t = 0;
    // First person changes the position alone, while third person also turns the hand to match its
    // new parent.
    if (firstPerson) {
        while (hand->localPosition() != position && t < 1) {
            t += stride(duration);
            hand->setLocalPosition(slerp(hand->localPosition(), position, t));
            co_await nextFrame();
        }
    } else {
        while (hand->localPosition() != position && hand->localRotation() != Quat::identity && t < 1) {
            t += stride(duration);
            hand->setLocalPose(slerp(hand->localPosition(), position, t), slerp(hand->localRotation(), Quat::identity, t));
            co_await nextFrame();
        }
    }
}

// Reaches the end poses of the weapon, mesh and hand in a single call, without either routine.
void IKWeaponSystem::quickEnableOrDisableEditAttachment(bool state) {
    editingAttachments = state;
    const bool firstPerson = firstPersonActive();
    const Ref<Transform> marker = editMarker(state, firstPerson);
    weaponTransform->setLocalPose(marker->localPosition(), marker->localRotation());
    weaponSystemManager->weaponSettings.weaponMesh->setLocalPose(Vec3::zero, Quat::identity);

    // A weapon without a visible left hand in both views keeps its hands, as the smooth change does.
    if (!thirdPersonWeaponInfo->leftHandMesh || !firstPersonWeaponInfo->leftHandMesh) return;
    const IKWeaponInfo& view = viewInfo(firstPerson);
    const Ref<Transform> hand = view.leftHandMesh;
    const bool secondGrip = view.usingSecondPositionForHand;
    if (firstPerson) {
        if (state)
            hand->setLocalPosition(view.leftHandEditPosition->localPosition());
        else
            hand->setLocalPosition(secondGrip ? view.secondPositionForHand->localPosition() : Vec3::zero);
        // Elbow targets and the hand's parent belong to the third-person change, so first person
        // ends here.
        return;
    }
    const float elbows = state ? 0 : 1;
    setElbowsIKTargetValue(elbows, elbows);
    weaponsManager->getIKSystem()->setElbowsIKTargetValue(elbows, elbows);
    // The parent is changed first because the local pose set below is relative to it. The second
    // grip applies only on leaving; on entering, the hand sits exactly on the edit marker.
    hand->setParent(state ? view.leftHandEditPosition : view.leftHandParent);
    const Vec3 position = !state && secondGrip ? view.secondPositionForHand->localPosition() : Vec3::zero;
    hand->setLocalPose(position, Quat::identity);
}

// Does nothing outside an edit. Both routines are stopped before the hands are reset, since a
// running one would move its hand again on the next frame.
void IKWeaponSystem::stopEditAttachment() {
    if (!editingAttachments) return;
    stopWeaponMovement();
    handAttachmentRoutine.stop();
    moving = false;
    setLastTimeMoved();
    editingAttachments = false;
    for (const Ref<Transform> hand : {thirdPersonWeaponInfo->leftHandMesh, firstPersonWeaponInfo->leftHandMesh})
        if (hand) hand->setLocalPosition(Vec3::zero);
}

// The left hand's second grip, which attachments such as a fore grip bring.

void IKWeaponSystem::setUsingSecondPositionHandState(bool state) {
    thirdPersonWeaponInfo->usingSecondPositionForHand = firstPersonWeaponInfo->usingSecondPositionForHand = state;
}

void IKWeaponSystem::setNewSecondPositionHandTransformFirstPerson(Ref<Transform> newTransform) {
    firstPersonWeaponInfo->secondPositionForHand = newTransform;
    // During an edit the hand is off the weapon, so the new grip is only stored and the hand goes
    // to it when the edit is left.
    if (!editingAttachments) checkHandsPosition();
}

void IKWeaponSystem::setNewSecondPositionHandTransformThirdPerson(Ref<Transform> newTransform) {
    thirdPersonWeaponInfo->secondPositionForHand = newTransform;
    if (!editingAttachments) checkHandsPosition();
}

void IKWeaponSystem::checkHandsPosition() {
    if (!thirdPersonWeaponInfo->leftHandMesh || !firstPersonWeaponInfo->leftHandMesh) return;
    const bool firstPerson = firstPersonActive();
    const IKWeaponInfo& view = viewInfo(firstPerson);
    const Ref<Transform> hand = view.leftHandMesh;
    // The second grip needs both the flag and a transform; with either one absent the hand rests
    // at its parent's origin. The flag and the transform can therefore be set in either order.
    const bool secondGrip = view.usingSecondPositionForHand && view.secondPositionForHand;
    hand->setLocalPosition(secondGrip ? view.secondPositionForHand->localPosition() : Vec3::zero);
    if (!firstPerson) hand->setLocalRotation(Quat::identity);
}

// Reads the third-person layout whichever view is active.
Ref<Transform> IKWeaponSystem::getThirdPersonAttachmentCameraPosition() const {
    return layout(false, [](auto& l) { return l.attachmentCameraPosition; });
}

// What the attachment component answers for the weapon.

bool IKWeaponSystem::pickupAttachment(const std::string& attachmentName) {
    return mainWeaponAttachmentSystem && mainWeaponAttachmentSystem->pickupAttachment(attachmentName);
}

// The result tells whether there is an attachment component, not what its HUD check found.
bool IKWeaponSystem::checkAttachmentsHUD() {
    if (!mainWeaponAttachmentSystem) return false;
    mainWeaponAttachmentSystem->checkAttachmentsHUD();
    return true;
}

void IKWeaponSystem::enableAllAttachments() {
    if (mainWeaponAttachmentSystem) mainWeaponAttachmentSystem->enableAllAttachments();
}

} // namespace game
