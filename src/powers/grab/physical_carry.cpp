/*
 * Chooses which nearby object can be picked up, marks it with an icon, and runs the carry from
 * pick-up to put-down. Candidates wait in physicalObjectToGrabFoundList; each step selects the
 * best of them until a carry begins. Pick-up and put-down are sequences that wait partway, so an
 * object can be destroyed or picked up again while one is suspended. They share
 * currentPhysicalObjectGrabbed, currentReferencePosition and grabeObjectColliderList, which the
 * pick-up fills and the put-down empties. Between the two, updatePhysicalCarry tends the carry and
 * checkPhysicalObjectGrabbedPosition places the object anew for a given view.
 */
#include "camera/rig/player_camera.h"
#include "foundation/input/key_labels.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/gravity/room/zero_gravity_room_system.h"
#include "movement/ik/ik_system.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "powers/controller/other_powers.h"
#include "powers/grab/grab_objects.h"
#include "powers/grab/grab_physical_object_system.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

// grab::CarrySettings, and the carry in the hands.
CONCERN(grabObjects,
        FIELDS(grabObjectsPhysicallyEnabled, placeToCarryPhysicalObjectsThirdPerson,
               placeToCarryPhysicalObjectsFirstPerson, (translatePhysicalObjectSpeed, "m/s", 0), keyText,
               showGrabObjectIconEnabled, grabObjectIcon, iconRectTransform, getClosestDeviceToCameraCenter,
               useMaxDistanceToCameraCenter, (maxDistanceToCameraCenter, "px", 0), grabObjectActionName,
               grabbedObjectClonnedColliderTransform, grabbedObjectClonnedCollider, handInfoList),
        STATE(carryingPhysicalObject, currentPhysicalObjectGrabbed, currentPhysicalObjectToGrabFound,
              currentPhysicsObjectElement, physicalObjectToGrabFoundList, grabeObjectColliderList,
              currentReferencePosition, currentIconPosition, currentPhysicalObjectIndex, minDistanceToTarget,
              currentPosition, objectPosition, currentDistanceToTarget, screenPoint, deviceCloseEnoughToScreenCenter,
              iconPosition2d, targetOnScreen),
        CODE_ONLY(droppingRoutine, translateGrabbedPhysicalObject, grabbingRoutine),
        METHODS(isCarryingPhysicalObject, physicalObjectToGrabFound, getClosesPhysicalObjectToGrab,
                enableOrDisableIconButton, objectInphysicalObjectToGrabFoundList, addCurrentPhysicalObjectToGrabFound,
                removeCurrentPhysicalObjectToGrabFound, setKeyText, dropPhysicalObject, stopTranslatePhysicalObject,
                checkPhysicalObjectGrabbedPosition));

namespace {

constexpr float thirdPersonPickPause = 0.22f; // s for the pick-up animation before the object reaches the hands
constexpr float dropRefusedTime = 0.2f;       // s after a pick-up during which a drop does nothing
constexpr float collisionsBackDelay = 0.5f;   // s after a drop before the character meets the object again

} // namespace

// The icon over the nearest candidate.

void grabObjects::onStep() {
    if (!usedByAI) updateCandidateIcon();
}

void grabObjects::updateCandidateIcon() {
    if (physicalObjectToGrabFoundList.empty()) {
        enableOrDisableIconButton(false);
        return;
    }
    // Runs before the icon settings are looked at, because the selection also updates the
    // highlight shader and the key text, which are wanted even with the icon switched off.
    const int chosen = getClosesPhysicalObjectToGrab();
    if (chosen < 0) {
        enableOrDisableIconButton(false);
        return;
    }
    currentPhysicsObjectElement = physicalObjectToGrabFoundList[chosen];
    if (!showGrabObjectIconEnabled || !grabObjectIcon || !mainCamera) {
        enableOrDisableIconButton(false);
        return;
    }
    currentIconPosition = currentPhysicsObjectElement->position();
    // The two branches use different units. The viewport runs from 0 to 1 and is turned into an
    // offset from the canvas centre: on a 1920 by 1080 canvas with halves of 960 and 540, a
    // viewport point of (0.75, 0.5) gives 1440 - 960 = 480 and 540 - 540 = 0. The other branch
    // works in screen pixels throughout.
    if (usingScreenSpaceCamera) {
        screenPoint = mainCamera->worldToViewport(currentIconPosition);
        // The test on z rejects points behind the camera, whose x and y could otherwise still fall
        // inside the view.
        targetOnScreen = screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < 1 && screenPoint.y > 0 &&
                         screenPoint.y < 1;
        iconPosition2d = Vec2(screenPoint.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                              screenPoint.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y);
        if (iconRectTransform) iconRectTransform->setOffset(iconPosition2d);
    } else {
        screenPoint = mainCamera->worldToScreen(currentIconPosition);
        targetOnScreen = screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < appSettings().screenWidth &&
                         screenPoint.y > 0 && screenPoint.y < appSettings().screenHeight;
        grabObjectIcon->setPosition(screenPoint.withZ(0));
    }
    enableOrDisableIconButton(targetOnScreen);
}

/// The candidate nearest the screen's centre, or the character, whichever the settings ask for.
int grabObjects::getClosesPhysicalObjectToGrab() {
    // During a carry there is no choice to make, so the icon hides and the remembered candidate is
    // left as it is.
    if (carryingPhysicalObject) return -1;
    currentPhysicalObjectIndex = -1;
    minDistanceToTarget = infinity;
    currentPosition = object->position();
    // Measuring from the screen's centre needs the setting, a free camera and a main camera; if
    // one is absent, the distance from the character decides instead.
    const bool byScreenCentre = getClosestDeviceToCameraCenter && playerCameraManager &&
                                playerCameraManager->isCameraTypeFree() && mainCamera;
    // Destroyed candidates go first, since the loop asks each entry for its position. The index
    // returned refers to the list after this clean-up, so a caller must use it before the list
    // changes again.
    physicalObjectToGrabFoundList.removeWhere([](const Ref<SceneObject>& candidate) { return !candidate; });
    for (int i = 0; i < physicalObjectToGrabFoundList.size(); ++i) {
        objectPosition = physicalObjectToGrabFoundList[i]->position();
        if (byScreenCentre) {
            screenPoint = mainCamera->worldToScreen(objectPosition);
            // Depth is dropped, which leaves a distance in pixels: a far object near the centre
            // beats a close one at the edge.
            currentDistanceToTarget = distance(screenPoint.withZ(0), centerScreen);
            // An object exactly at the limit is out: with a limit of 100 px, 99 qualifies and 100
            // does not.
            if (useMaxDistanceToCameraCenter && currentDistanceToTarget >= maxDistanceToCameraCenter) continue;
            deviceCloseEnoughToScreenCenter = true;
        } else {
            currentDistanceToTarget = distance(objectPosition, currentPosition);
        }
        // The strict comparison lets the earlier entry in the list win a tie.
        if (currentDistanceToTarget < minDistanceToTarget) {
            minDistanceToTarget = currentDistanceToTarget;
            currentPhysicalObjectIndex = i;
        }
    }
    if (currentPhysicalObjectIndex < 0) {
        // With a pixel limit the list can hold candidates of which none qualifies. The highlight
        // is then taken off here, because removeCurrentPhysicalObjectToGrabFound does so only when
        // the list runs empty.
        if (getClosestDeviceToCameraCenter && useMaxDistanceToCameraCenter && currentPhysicalObjectToGrabFound) {
            checkIfSetOriginalShaderToPreviousObjectToGrabFound();
            currentPhysicalObjectToGrabFound = nullptr;
        }
        return -1;
    }
    const Ref<SceneObject> choice = physicalObjectToGrabFoundList[currentPhysicalObjectIndex];
    // Shader and key text change only when the choice does, not on each step. The old candidate's
    // shader is restored before the field moves on to the new one.
    if (choice != currentPhysicalObjectToGrabFound) {
        checkIfSetOriginalShaderToPreviousObjectToGrabFound();
        currentPhysicalObjectToGrabFound = choice;
        setKeyText(true);
        checkIfSetNewShaderToObjectToGrabFound(choice);
    }
    return currentPhysicalObjectIndex;
}

void grabObjects::enableOrDisableIconButton(bool state) {
    if (grabObjectIcon && grabObjectIcon->isActiveSelf() != state) grabObjectIcon->setActive(state);
}

bool grabObjects::objectInphysicalObjectToGrabFoundList(Ref<SceneObject> objectToCheck) const {
    return physicalObjectToGrabFoundList.contains(objectToCheck);
}

// Keeps the list free of duplicates, so that a single removal is enough to take an object out.
void grabObjects::addCurrentPhysicalObjectToGrabFound(Ref<SceneObject> objectToGrab) {
    if (!objectInphysicalObjectToGrabFoundList(objectToGrab)) physicalObjectToGrabFoundList.add(objectToGrab);
}

// Accepts an object that is not in the list. The highlight is reset only once no candidate is
// left; while others remain, the next selection moves it to one of them.
void grabObjects::removeCurrentPhysicalObjectToGrabFound(Ref<SceneObject> objectToGrab) {
    if (objectInphysicalObjectToGrabFoundList(objectToGrab)) {
        physicalObjectToGrabFoundList.remove(objectToGrab);
        if (objectToGrab == currentObjectToGrabFound) currentObjectToGrabFound = nullptr;
    }
    if (!physicalObjectToGrabFoundList.empty()) return;
    checkIfSetOriginalShaderToPreviousObjectToGrabFound();
    currentPhysicalObjectToGrabFound = nullptr;
}

// Clears the text when state is false or when there is no player input to ask for the key.
void grabObjects::setKeyText(bool state) {
    if (!keyText) return;
    keyText->setText(state && playerInput ? promptCaption(playerInput->getShownKey(grabObjectActionName)) : "");
}

// The carry.

void grabObjects::grabPhysicalObject(bool IKSystemEnabled, Ref<SceneObject> objectToGrab,
                                     Ref<Transform> rightHandPosition, Ref<Transform> lefHandPosition,
                                     Ref<Transform> referencePosition, bool useRightHand, bool useLeftHand,
                                     float animationSpeed, bool useRightElbow, bool useLeftElbow,
                                     Ref<Transform> rightElbowPosition, Ref<Transform> lefElbowPosition) {
    // Only an earlier pick-up is stopped. A put-down still waiting to restore contacts keeps
    // running, and it checks for colliders that this pick-up has taken again.
    grabbingRoutine.stop();
    const CarriedHands hands{rightHandPosition, lefHandPosition, rightElbowPosition, lefElbowPosition,
                             useRightHand,      useLeftHand,     useRightElbow,      useLeftElbow};
    grabbingRoutine = startSequence(pickUpSteps(IKSystemEnabled, objectToGrab, referencePosition, animationSpeed, hands));
}

Sequence grabObjects::pickUpSteps(bool IKSystemEnabled, Ref<SceneObject> objectToGrab, Ref<Transform> referencePosition,
                                  float animationSpeed, CarriedHands hands) {
    // Set before the first wait, so that candidate selection pauses and updatePhysicalCarry
    // watches the object from the start, including during the pick-up pause.
    carryingPhysicalObject = true;
    // Restarts the count that updatePhysicalCarry uses for the short refusal of a drop.
    timer = 0;
    if (weaponsManager) {
        weaponsManager->setCarryingPhysicalObjectState(true);
        weaponsManager->checkIfDisableCurrentWeapon();
    }
    currentPhysicalObjectGrabbed = objectToGrab;
    // The removal below restores the shader only if the list becomes empty, so with other
    // candidates nearby the picked object would keep its highlight without this call.
    checkIfSetOriginalShaderToPreviousObjectToGrabFound();
    removeCurrentPhysicalObjectToGrabFound(objectToGrab);

    const bool firstPerson = firstPersonActive();
    if (!firstPerson) {
        if (powersManager && powersManager->isAimingPower()) powersManager->useAimMode();
        if (grabbedObjectCursor) grabbedObjectCursor->setActive(false);
    }
    // The colliders are remembered so that putDownSteps can give back their contacts with the
    // character. They ignore the proxy box too, which is laid over the object and would otherwise
    // collide with it.
    for (const Ref<Collider>& collider : objectToGrab->getAllInChildren<Collider>()) {
        grabeObjectColliderList.add(collider);
        if (mainCollider) collider->ignore(mainCollider);
        if (grabbedObjectClonnedCollider) collider->ignore(grabbedObjectClonnedCollider);
    }
    if (!firstPerson) co_await seconds(thirdPersonPickPause);
    if (!objectToGrab) co_return; // destroyed during the pause: the frame's check lets go

    // The carry settings may sit on a hidden child, and an object may have none; the proxy then
    // keeps its size and the reference position passed in is used.
    const auto offer = objectToGrab->getInChildren<grabPhysicalObjectSystem>(Search::includeHidden);
    if (grabbedObjectClonnedCollider) {
        grabbedObjectClonnedCollider->object->setActive(true);
        if (offer) {
            grabbedObjectClonnedCollider->setSize(offer->colliderScale);
            grabbedObjectClonnedCollider->setCenter(offer->colliderOffset);
        }
    }
    if (referencePosition) {
        currentReferencePosition = referencePosition;
        // The per-view positions replace the one passed in, and only when one was passed in.
        // Without a reference position the object sits at the origin of its carry place.
        if (offer && offer->useReferencePositionForEveryView)
            currentReferencePosition =
                firstPerson ? offer->referencePositionFirstPerson : offer->referencePositionThirdPerson;
    }
    Ref<Transform> carryPlace =
        firstPerson ? placeToCarryPhysicalObjectsFirstPerson : placeToCarryPhysicalObjectsThirdPerson;
    if (IKSystemEnabled) {
        for (handInfo& hand : handInfoList) {
            // An entry whose goal is not the right hand takes the left hand's values.
            const bool right = hand.IKGoal == IKGoal::RightHand;
            hand.handTransform = right ? hands.rightHand : hands.leftHand;
            hand.useHand = right ? hands.useRightHand : hands.useLeftHand;
            hand.elbowTransform = right ? hands.rightElbow : hands.leftElbow;
            hand.useElbow = right ? hands.useRightElbow : hands.useLeftElbow;
        }
    } else if (!firstPerson && playerControllerManager) {
        // Without IK the hands do not reach for the object, so in third person it hangs from a
        // hand bone: the right one if a right-hand transform was given, otherwise the left.
        carryPlace = handBone(bool(hands.rightHand));
    }
    // Must follow the loop above, since it passes on the hand list filled there.
    if (IKManager) IKManager->setGrabedObjectState(true, IKSystemEnabled, handInfoList);

    // The parent comes before the pose, because the pose is local to the parent.
    objectToGrab->setParent(carryPlace);
    if (!firstPerson) placeInCarryPlace(objectToGrab);
    if (playerControllerManager) playerControllerManager->setWalkSpeedValue(animationSpeed);
    // A kinematic body is not moved by forces or gravity, so it stays with its parent. The
    // put-down reverses this.
    if (const Ref<RigidBody> body = objectToGrab->get<RigidBody>()) body->setKinematic(true);
    // In first person the object was not placed above; it slides in from where it lies.
    if (firstPerson && carryPlace) translatePhysicalObject(carryPlace->position());
    if (gravityManager && gravityManager->isPlayerInsiderGravityRoom())
        if (const auto room = gravityManager->getCurrentZeroGravityRoom()) room->removeObjectFromRoom(objectToGrab);
}

Ref<Transform> grabObjects::handBone(bool rightHand) const {
    return playerControllerManager->getCharacterHumanBone(rightHand ? HumanBone::RightHand : HumanBone::LeftHand);
}

/// The pose that the carried object gave for the carry place, or the place itself.
void grabObjects::placeInCarryPlace(Ref<SceneObject> carried) const {
    if (currentReferencePosition)
        carried->setLocalPose(currentReferencePosition->localPosition(), currentReferencePosition->localRotation());
    else
        carried->setLocalPose({}, {});
}

/// The frame's part of a carry: the short refusal of a drop, the proxy box that follows, and the end of a carry
/// whose object was destroyed, which would otherwise keep the walk speed, the hands and the weapon lock.
void grabObjects::updatePhysicalCarry() {
    if (!carryingPhysicalObject) return;
    // The carried object is gone. Marking the pick-up as complete skips what is left of the drop
    // refusal, and dropPhysicalObject then undoes the rest of the carry.
    if (!currentPhysicalObjectGrabbed) {
        grabbed = true;
        dropObject();
        dropPhysicalObject();
        return;
    }
    if (!grabbed) {
        // Counts frame time until it exceeds the limit: with frames of 0.06 s the sum is 0.06,
        // 0.12, 0.18, 0.24, so grabbed becomes true on the fourth frame.
        timer += Clock::frameTime();
        if (timer > dropRefusedTime) {
            grabbed = true;
            timer = 0;
        }
    }
    // The proxy is not parented to the object, so its world pose is copied each frame. It stays
    // inactive until the pick-up pause is over.
    if (grabbedObjectClonnedCollider && grabbedObjectClonnedCollider->object->isActiveSelf())
        grabbedObjectClonnedCollider->object->setPose(currentPhysicalObjectGrabbed->position(),
                                                      currentPhysicalObjectGrabbed->rotation());
}

// The world position serves only to work out how long the slide takes; where it ends is the local
// pose from currentReferencePosition.
void grabObjects::translatePhysicalObject(Vec3 worldPosition) {
    stopTranslatePhysicalObject();
    translateGrabbedPhysicalObject = startSequence(settleSteps(worldPosition));
}

void grabObjects::stopTranslatePhysicalObject() { translateGrabbedPhysicalObject.stop(); }

/// The first-person carry slides into its pose. No speed, or no way to go, gives no duration: it is put there.
Sequence grabObjects::settleSteps(Vec3 worldPosition) {
    // Keeps its own reference, so the slide does not end by itself when
    // currentPhysicalObjectGrabbed is cleared; it has to be stopped.
    const Ref<SceneObject> carried = currentPhysicalObjectGrabbed;
    if (!carried) co_return;
    const float way = distance(carried->position(), worldPosition);
    const float duration = translatePhysicalObjectSpeed > 0 ? way / translatePhysicalObjectSpeed : 0;
    const Vec3 targetPosition = currentReferencePosition ? currentReferencePosition->localPosition() : Vec3{};
    const Quat targetRotation = currentReferencePosition ? currentReferencePosition->localRotation() : Quat{};
    if (duration <= 0) {
        carried->setLocalPose(targetPosition, targetRotation);
        co_return;
    }
    float t = 0;
    while (carried && t < 1 &&
           (carried->localPosition() != targetPosition || carried->localRotation() != targetRotation)) {
        // Each frame covers the fraction t of what is left, not of the whole way, so the slide
        // gathers pace. For 2 m at 4 m/s the duration is 0.5 s; with frames of 0.1 s, t goes 0.2,
        // 0.4, 0.6, 0.8, 1 and the remaining way 1.6, 0.96, 0.38, 0.08, 0 m.
        t += Clock::frameTime() / duration;
        carried->setLocalPose(lerp(carried->localPosition(), targetPosition, t),
                              lerp(carried->localRotation(), targetRotation, t));
        co_await nextFrame();
    }
}

void grabObjects::dropPhysicalObject() {
    // A pick-up still in its pause must not go on to attach the object after the drop.
    grabbingRoutine.stop();
    droppingRoutine.stop();
    droppingRoutine = startSequence(putDownSteps());
}

/// Everything the carry changed comes back; the character's contacts with the object a moment later, so that it
/// does not kick the object it has just let go of. Colliders carried again by then stay apart.
Sequence grabObjects::putDownSteps() {
    // Makes a drop without a carry harmless to the walk speed, the weapons and the hands.
    if (!carryingPhysicalObject) co_return;
    if (playerControllerManager) playerControllerManager->setOriginalWalkSpeed();
    // Comes before the object loses its parent: a slide still running would go on writing local
    // poses, which would then be taken as world poses.
    stopTranslatePhysicalObject();
    // The object may already be destroyed; the steps after this block still have to run.
    if (const Ref<SceneObject> carried = currentPhysicalObjectGrabbed) {
        if (const Ref<RigidBody> body = carried->get<RigidBody>()) body->setKinematic(false);
        carried->setParent(nullptr);
    }
    carryingPhysicalObject = false;
    if (weaponsManager) {
        weaponsManager->setCarryingPhysicalObjectState(false);
        weaponsManager->checkIfDisableCurrentWeapon();
    }
    if (IKManager) IKManager->setGrabedObjectState(false, false, {});
    currentPhysicalObjectGrabbed = nullptr;
    currentReferencePosition = nullptr;
    if (grabbedObjectClonnedCollider) grabbedObjectClonnedCollider->object->setActive(false);

    // Takes the list over and leaves the member empty, so a pick-up during the wait collects its
    // own colliders without mixing them with these.
    const List<Ref<Collider>> released = std::exchange(grabeObjectColliderList, {});
    co_await seconds(collisionsBackDelay);
    // An object dropped at 0 s and picked up again at 0.3 s has its colliders back in the member
    // list at 0.5 s, so they are skipped here and go on ignoring the character.
    for (const Ref<Collider>& collider : released)
        if (collider && mainCollider && !grabeObjectColliderList.contains(collider)) collider->ignore(mainCollider, false);
}

// Moves the carried object to the place for the given view, at once and without the slide. The
// parameter hides the method of the same name, so the caller's value decides, not the current
// view.
void grabObjects::checkPhysicalObjectGrabbedPosition(bool firstPersonActive) {
    const Ref<SceneObject> carried = currentPhysicalObjectGrabbed;
    if (!carryingPhysicalObject || !carried) return;
    const auto offer = carried->getInChildren<grabPhysicalObjectSystem>(Search::includeHidden);
    Ref<Transform> carryPlace = placeToCarryPhysicalObjectsFirstPerson;
    if (!firstPersonActive) {
        // The hand bone is used only when the object's own settings switch IK off. Without such
        // settings there is nothing to tell which hand, so the general third-person place serves.
        if (!offer || offer->IKSystemEnabled || !playerControllerManager)
            carryPlace = placeToCarryPhysicalObjectsThirdPerson;
        else
            carryPlace = handBone(bool(offer->rightHandPosition));
    }
    carried->setParent(carryPlace);
    // Must be updated before placeInCarryPlace reads it, or the object would take the pose meant
    // for the other view.
    if (currentReferencePosition && offer && offer->useReferencePositionForEveryView)
        currentReferencePosition =
            firstPersonActive ? offer->getReferencePositionFirstPerson() : offer->getReferencePositionThirdPerson();
    placeInCarryPlace(carried);
}

} // namespace game
